#pragma once
// FightKey: the keys as the fight rules see them. UP, DOWN, A and B are fixed slots of the key
// state; FRONT and BACK follow the fighter's facing at the moment of the read (facing left,
// FRONT is LEFT), so a fighter that turns swaps them at once, without any key update. C has no
// fight key. Every read goes to the owner's effective key state; an owner without one (not yet
// given a controller) reads as a key never held: hold counts 0, release count 9999.
#include <cstdint>

#include "core/kelvane_enum.h"
#include "input/key_owner.h"
#include "input/key_state_view.h"

namespace input {

namespace detail {
using SlotOf = KeyIndex (*)(const KeyOwner&);
constexpr KeyIndex slotUp(const KeyOwner&) {
  return KeyIndex::UP;
}
constexpr KeyIndex slotDown(const KeyOwner&) {
  return KeyIndex::DOWN;
}
inline KeyIndex slotFront(const KeyOwner& o) {
  return o.isLeft() ? KeyIndex::LEFT : KeyIndex::RIGHT;
}
inline KeyIndex slotBack(const KeyOwner& o) {
  return o.isLeft() ? KeyIndex::RIGHT : KeyIndex::LEFT;
}
constexpr KeyIndex slotA(const KeyOwner&) {
  return KeyIndex::A;
}
constexpr KeyIndex slotB(const KeyOwner&) {
  return KeyIndex::B;
}
template <SlotOf Slot>
std::int32_t chargeAt(const KeyOwner& o) {
  const KeyStateView* ks = o.ggetKeyState();
  return ks ? ks->charge(Slot(o)) : 0;
}
template <SlotOf Slot>
std::int32_t chargeFormerAt(const KeyOwner& o) {
  const KeyStateView* ks = o.ggetKeyState();
  return ks ? ks->chargeFormer(Slot(o)) : 0;
}
template <SlotOf Slot>
std::int32_t restAt(const KeyOwner& o) {
  const KeyStateView* ks = o.ggetKeyState();
  return ks ? ks->rest(Slot(o)) : 9999;
}
}  // namespace detail

#define VOP_FIGHT_KEY_READS(SLOT) \
  SLOT, &detail::chargeAt<SLOT>, &detail::chargeFormerAt<SLOT>, &detail::restAt<SLOT>
#define VOP_FIGHT_KEY_MEMBERS(DEF_)                    \
  DEF_(UP, VOP_FIGHT_KEY_READS(&detail::slotUp))       \
  DEF_(DOWN, VOP_FIGHT_KEY_READS(&detail::slotDown))   \
  DEF_(FRONT, VOP_FIGHT_KEY_READS(&detail::slotFront)) \
  DEF_(BACK, VOP_FIGHT_KEY_READS(&detail::slotBack))   \
  DEF_(A, VOP_FIGHT_KEY_READS(&detail::slotA))         \
  DEF_(B, VOP_FIGHT_KEY_READS(&detail::slotB))

class FightKey final : public core::KelvaneEnum<FightKey> {
  KELVANE_ENUM(FightKey, VOP_FIGHT_KEY_MEMBERS)

 public:
  using Read = std::int32_t (*)(const KeyOwner&);

  // The key state's slot the key reads for the owner now.
  detail::SlotOf slotOf;
  Read chargeGetFunction;
  Read chargeFormerGetFunction;
  Read restGetFunction;

  std::int32_t charge(const KeyOwner& control) const { return chargeGetFunction(control); }
  std::int32_t chargeFormer(const KeyOwner& control) const { return chargeFormerGetFunction(control); }
  std::int32_t rest(const KeyOwner& control) const { return restGetFunction(control); }
  KeyIndex slot(const KeyOwner& control) const { return slotOf(control); }
  // Compares the previous hold count: true from the frame after the hold reached chargeFrame,
  // through the frame of the release.
  bool charging(const KeyOwner& control, std::int32_t chargeFrame) const {
    return chargeFormer(control) >= chargeFrame;
  }

 private:
  constexpr FightKey(core::EnumSeed seed, detail::SlotOf slot, Read charge, Read chargeFormer, Read rest)
      : KelvaneEnum(seed),
        slotOf(slot),
        chargeGetFunction(charge),
        chargeFormerGetFunction(chargeFormer),
        restGetFunction(rest) {}
};
#define VOP_FIGHT_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightKey, NAME, __VA_ARGS__)
VOP_FIGHT_KEY_MEMBERS(VOP_FIGHT_KEY_DEFINE)
#undef VOP_FIGHT_KEY_DEFINE
#undef VOP_FIGHT_KEY_READS

}  // namespace input
