#pragma once
// ControlCommand: what the fight rules bind moves to, one or two fight keys. `priority` is the
// band the command adds to a transition entry's priority: the directions 0, A and B 1000, the
// pair A_B 2000, so that within a press kind a two-key command outranks a one-key one.
#include <array>
#include <cstdint>
#include <span>

#include "core/kelvane_enum.h"
#include "input/fight_key.h"
#include "input/press_push_type.h"

namespace input {

#define VOP_CONTROL_COMMAND_MEMBERS(DEF_)        \
  DEF_(UP, 0, {&FightKey::UP, nullptr}, 1)       \
  DEF_(DOWN, 0, {&FightKey::DOWN, nullptr}, 1)   \
  DEF_(FRONT, 0, {&FightKey::FRONT, nullptr}, 1) \
  DEF_(BACK, 0, {&FightKey::BACK, nullptr}, 1)   \
  DEF_(A, 1000, {&FightKey::A, nullptr}, 1)      \
  DEF_(B, 1000, {&FightKey::B, nullptr}, 1)      \
  DEF_(A_B, 2000, {&FightKey::A, &FightKey::B}, 2)

class ControlCommand final : public core::KelvaneEnum<ControlCommand> {
  KELVANE_ENUM(ControlCommand, VOP_CONTROL_COMMAND_MEMBERS)

 public:
  std::int32_t priority;

  // The fight keys of the command, in order.
  std::span<const FightKey* const> keys() const { return {keys_.data(), count_}; }

  bool commandOK(const PressPushType& pressPushType, const KeyOwner& owner) const {
    return pressPushType.commandOk(*this, owner);
  }

 private:
  constexpr ControlCommand(core::EnumSeed seed, std::int32_t priority, std::array<const FightKey*, 2> keys,
                           std::size_t count)
      : KelvaneEnum(seed), priority(priority), keys_(keys), count_(count) {}

  std::array<const FightKey*, 2> keys_;
  std::size_t count_;
};
#define VOP_CONTROL_COMMAND_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(ControlCommand, NAME, __VA_ARGS__)
VOP_CONTROL_COMMAND_MEMBERS(VOP_CONTROL_COMMAND_DEFINE)
#undef VOP_CONTROL_COMMAND_DEFINE

}  // namespace input
