#pragma once
// WinOrLose: how a fight ended, as its one fight-end request carries it to the
// settlement. The fight loop produces them (exit, lose, the referees), so they
// sit with it rather than with the events that consume them.
#include "core/kelvane_enum.h"

namespace fight {

#define VOP_WIN_OR_LOSE_MEMBERS(X) \
  X(WIN)                           \
  X(LOSE)                          \
  X(EXIT)                          \
  X(FREE_BATTLE_END)               \
  X(FREE_BATTLE_DRAW_END)          \
  X(FREE_BATTLE_EXIT)              \
  X(CHALLENGE_END)                 \
  X(TUTORIAL_DEMO_END)

class WinOrLose final : public core::KelvaneEnum<WinOrLose> {
  KELVANE_ENUM(WinOrLose, VOP_WIN_OR_LOSE_MEMBERS)
 private:
  constexpr explicit WinOrLose(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_WIN_OR_LOSE_DEFINE(NAME) KELVANE_ENUM_MEMBER(WinOrLose, NAME)
VOP_WIN_OR_LOSE_MEMBERS(VOP_WIN_OR_LOSE_DEFINE)
#undef VOP_WIN_OR_LOSE_DEFINE

}  // namespace fight
