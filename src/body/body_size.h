#pragma once
// BodySize: the four presets of bone lengths and widths a fighter's body is
// drawn with. The pose solver enforces the lengths; the common poses are
// stretched to each size by its LOWER length against 160.
#include <array>
#include <cstdint>

#include "body/parts_library.h"
#include "core/kelvane_enum.h"
#include "core/map.h"

namespace body {

// head, upper, arm1, arm2, hand, lower, leg1, leg2, foot, shoulderWidth, groinWidth
#define VOP_BODY_SIZE_MEMBERS(X)                                       \
  X(ARIA_SIZE, 180, 252, 200, 122, 62, 170, 252, 300, 112, 120, 60)    \
  X(FLARE_SIZE, 180, 242, 210, 132, 72, 185, 280, 315, 122, 125, 63)   \
  X(WYNTHIA_SIZE, 180, 245, 215, 142, 62, 192, 290, 324, 112, 128, 64) \
  X(FLADE_SIZE, 180, 248, 220, 172, 62, 200, 317, 342, 112, 133, 65)

class BodySize final : public core::KelvaneEnum<BodySize> {
  KELVANE_ENUM(BodySize, VOP_BODY_SIZE_MEMBERS)
 public:
  // The length of a part in world units; 0 for a part without one (the
  // shoulders, boot shafts, skirts and NAN).
  std::int32_t len(const PartsLibrary::Key* parts) const {
    return parts ? lengths_[static_cast<std::size_t>(parts->ordinal())] : 0;
  }
  std::int32_t len(const PartsLibrary::Key& parts) const { return len(&parts); }
  // The same lengths as a map, in the order they were set.
  const core::Map<const PartsLibrary::Key*, std::int32_t>& partsLengthMap() const;

  // The solver places the shoulder points this far either side of their
  // midpoint (the collars at 0.8 of it), the groins and the scapulae likewise.
  std::int32_t shoulderWidth() const { return shoulderWidth_; }
  std::int32_t groinWidth() const { return groinWidth_; }
  std::int32_t scapulaWidth() const { return scapulaWidth_; }

  // LOWER / 160: how far the common poses are stretched for this size.
  double jointStretchComparedWithCommon;

  // Height from a fighter's ground position to its pose origin: LOWER + LEG1 +
  // LEG2, worked out on first use and kept.
  double defaultAdjY() const;

  // Replaces both widths of the preset, for every fighter of this size.
  void setWidths(std::int32_t shoulderWidth, std::int32_t groinWidth) const {
    shoulderWidth_ = shoulderWidth;
    groinWidth_ = groinWidth;
  }

 private:
  using PK = PartsLibrary::Key;
  static constexpr std::size_t index(const PK& k) { return static_cast<std::size_t>(k.ordinal()); }

  constexpr BodySize(core::EnumSeed seed, int head, int upper, int arm1, int arm2, int hand, int lower,
                     int leg1, int leg2, int foot, int shoulderWidth, int groinWidth)
      : KelvaneEnum(seed),
        jointStretchComparedWithCommon(lower / 160.0),
        lengths_{},
        shoulderWidth_(shoulderWidth),
        groinWidth_(groinWidth) {
    lengths_[index(PK::HEAD)] = head;
    lengths_[index(PK::UPPER)] = upper;
    lengths_[index(PK::ARM1_L)] = lengths_[index(PK::ARM1_R)] = arm1;
    lengths_[index(PK::ARM2_L)] = lengths_[index(PK::ARM2_R)] = arm2;
    lengths_[index(PK::HAND_L)] = lengths_[index(PK::HAND_R)] = hand;
    lengths_[index(PK::LOWER)] = lower;
    lengths_[index(PK::LEG1_L)] = lengths_[index(PK::LEG1_R)] = leg1;
    lengths_[index(PK::LEG2_L)] = lengths_[index(PK::LEG2_R)] = leg2;
    lengths_[index(PK::FOOT_L)] = lengths_[index(PK::FOOT_R)] = foot;
    lengths_[index(PK::WEAPON_L)] = lengths_[index(PK::WEAPON_R)] = 150;
    lengths_[index(PK::WING_L)] = lengths_[index(PK::WING_R)] = 150;
  }

  std::array<std::int32_t, PK::memberCount()> lengths_;
  mutable std::int32_t shoulderWidth_;
  mutable std::int32_t groinWidth_;
  std::int32_t scapulaWidth_ = 20;
  mutable double defaultAdjZ_ = -1;  // -1: not worked out yet
};
#define VOP_BODY_SIZE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(BodySize, NAME, __VA_ARGS__)
VOP_BODY_SIZE_MEMBERS(VOP_BODY_SIZE_DEFINE)
#undef VOP_BODY_SIZE_DEFINE

}  // namespace body
