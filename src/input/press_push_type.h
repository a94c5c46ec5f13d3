#pragma once
// PressPushType: the press kinds of the fight rules, each a pair of key tests: duplOk must hold
// for every key of a command, keyOk for at least one. For a one-key command:
//   PRESS        the key is down
//   PUSH         the first frame of a press
//   DOUBLE_PUSH  the first frame of a press after an up-gap of 1 to 12 frames
//   RELEASE      the first frame after a release
// For A_B: both down (PRESS), both down with at least one just pushed (PUSH) or just tapped
// a second time (DOUBLE_PUSH), both up with at least one just let go (RELEASE).
// `priority` is the band the kind adds to a transition entry's priority (control_map_group.h).
#include <cstdint>

#include "core/kelvane_enum.h"
#include "input/controllable_ex.h"

namespace input {

class ControlCommand;

namespace detail {
inline bool pushedNow(const FightKey& key, const KeyOwner& owner) {
  return key.charge(owner) == 1;
}
inline bool tappedAgain(const FightKey& key, const KeyOwner& owner) {
  return key.rest(owner) <= 12 && key.charge(owner) == 1;
}
inline bool releasedNow(const FightKey& key, const KeyOwner& owner) {
  return key.charge(owner) == 0 && key.chargeFormer(owner) > 0;
}
}  // namespace detail

#define VOP_PRESS_PUSH_TYPE_MEMBERS(DEF_)                                  \
  DEF_(PRESS, 0, &ControllableEx::pressOn, &ControllableEx::pressOn)       \
  DEF_(PUSH, 10000, &ControllableEx::pressOn, &detail::pushedNow)          \
  DEF_(DOUBLE_PUSH, 20000, &ControllableEx::pressOn, &detail::tappedAgain) \
  DEF_(RELEASE, 30000, &ControllableEx::pressOff, &detail::releasedNow)

class PressPushType final : public core::KelvaneEnum<PressPushType> {
  KELVANE_ENUM(PressPushType, VOP_PRESS_PUSH_TYPE_MEMBERS)

 public:
  std::int32_t priority;
  FightKeyTest duplOk;
  FightKeyTest keyOk;

  // Every key of the command passes duplOk and at least one passes keyOk.
  bool commandOk(const ControlCommand& command, const KeyOwner& owner) const;

 private:
  constexpr PressPushType(core::EnumSeed seed, std::int32_t priority, FightKeyTest duplOk, FightKeyTest keyOk)
      : KelvaneEnum(seed), priority(priority), duplOk(duplOk), keyOk(keyOk) {}
};
#define VOP_PRESS_PUSH_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PressPushType, NAME, __VA_ARGS__)
VOP_PRESS_PUSH_TYPE_MEMBERS(VOP_PRESS_PUSH_TYPE_DEFINE)
#undef VOP_PRESS_PUSH_TYPE_DEFINE

}  // namespace input
