#pragma once
// PinupPosition: where the character pictures (pin-ups) of a fight conversation appear on the
// fight screen: no picture, one in the centre, or one left and one right. A conversation
// chooses by how many persons it shows; the screen puts the i-th person's picture in the i-th
// slot and hides the slots without one.
#include <cstddef>
#include <vector>

#include "core/kelvane_enum.h"

namespace plat {
class SceneObject;
}

namespace render {

// The picture slots of the fight screen (the objects carrying its pin-up images).
class PinupSlots {
 public:
  virtual ~PinupSlots() = default;
  virtual plat::SceneObject* centerOwnerPinup() const = 0;
  virtual plat::SceneObject* leftOwnerPinup() const = 0;
  virtual plat::SceneObject* rightOwnerPinup() const = 0;
};

class PinupPosition;
namespace detail {
using PinupImages = std::vector<plat::SceneObject*> (*)(const PinupSlots& page);
std::vector<plat::SceneObject*> noPinups(const PinupSlots& page);
std::vector<plat::SceneObject*> centerPinup(const PinupSlots& page);
std::vector<plat::SceneObject*> bothPinups(const PinupSlots& page);
}  // namespace detail

#define VOP_PINUP_POSITION_MEMBERS(X) \
  X(NONE, &detail::noPinups)          \
  X(CENTER, &detail::centerPinup)     \
  X(BOTH, &detail::bothPinups)

class PinupPosition final : public core::KelvaneEnum<PinupPosition> {
  KELVANE_ENUM(PinupPosition, VOP_PINUP_POSITION_MEMBERS)

 public:
  // The member's picture slots on the page, in order.
  detail::PinupImages getImage;

  // None for no person, CENTER for one, BOTH for two or more.
  static const PinupPosition& ofPersonCount(std::size_t persons);

 private:
  constexpr PinupPosition(core::EnumSeed seed, detail::PinupImages images)
      : KelvaneEnum(seed), getImage(images) {}
};
#define VOP_PINUP_POSITION_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PinupPosition, NAME, __VA_ARGS__)
VOP_PINUP_POSITION_MEMBERS(VOP_PINUP_POSITION_DEFINE)
#undef VOP_PINUP_POSITION_DEFINE

}  // namespace render
