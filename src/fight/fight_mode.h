#pragma once
// FightMode: the four kinds of fight. Each member knows the outcome that the
// player's exit button gives in it; how a mode builds its teams is handed to
// the facilitator by the fight's context (fight_context.h).
#include "core/kelvane_enum.h"
#include "fight/win_or_lose.h"

namespace fight {

#define VOP_FIGHT_MODE_MEMBERS(X)              \
  X(QUEST, &WinOrLose::EXIT)                   \
  X(FREE_BATTLE, &WinOrLose::FREE_BATTLE_EXIT) \
  X(CHALLENGE_MODE, &WinOrLose::CHALLENGE_END) \
  X(TUTORIAL_DEMO, &WinOrLose::TUTORIAL_DEMO_END)

class FightMode final : public core::KelvaneEnum<FightMode> {
  KELVANE_ENUM(FightMode, VOP_FIGHT_MODE_MEMBERS)
 public:
  // The outcome of the exit button: a challenge ends as if its time ran out,
  // the tutorial demo as if it were over.
  const WinOrLose* exitOutcome;

 private:
  constexpr FightMode(core::EnumSeed seed, const WinOrLose* exitOutcome)
      : KelvaneEnum(seed), exitOutcome(exitOutcome) {}
};
#define VOP_FIGHT_MODE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightMode, NAME, __VA_ARGS__)
VOP_FIGHT_MODE_MEMBERS(VOP_FIGHT_MODE_DEFINE)
#undef VOP_FIGHT_MODE_DEFINE

}  // namespace fight
