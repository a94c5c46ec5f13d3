// The steps of the three mode referees (challenge, free battle, tutorial demo).
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/free_battle_manager.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "fight/loop/world_state.h"

namespace fight {

namespace {
// Without a facilitator or its event manager nothing is registered, and the callers still mark
// themselves ended.
void registEnd(Facilitator* facilitator, const WinOrLose& outcome) {
  if (facilitator && facilitator->eventManager)
    facilitator->eventManager->registFightEnd(*facilitator, outcome);
}
}  // namespace

Fight* ChallengeModeManager::fight() const {
  return facilitator ? facilitator->fight.get() : nullptr;
}

void ChallengeModeManager::run() {
  if (ended) return;
  // Running out of time and the lose flag lead to the same outcome; ended then keeps later steps
  // from registering it again.
  if (frame >= TIME_UP_FRAME || challengeLoseFlag) {
    registEnd(facilitator, WinOrLose::CHALLENGE_END);
    ended = true;
  }
}

Fight* FreeBattleManager::fight() const {
  return facilitator ? facilitator->fight.get() : nullptr;
}

void FreeBattleManager::run() {
  // The first look is at frame 100, then 105, 110 and so on.
  if (ended || frame < 100 || frame % 5 != 0) return;
  Fight* f = fight();
  if (f == nullptr || !f->worldState) return;
  std::int32_t onStage = 0;
  std::int32_t firstTeamIndex = 0;
  for (TeamState* ts : f->worldState->playerTeamStates()) {
    if (ts == nullptr) continue;
    // Counts owners, not teams. Rank 1 is provisional for whoever still stands: when one of three
    // standing teams loses its last owner, TeamState::dead overwrites it with 1 + 2 = 3.
    for (std::size_t i = 0; i < ts->stagings.size(); ++i) {
      ts->rankingForFreeBattle = 1;
      if (onStage == 0) firstTeamIndex = ts->teamIndexForFreeBattle;
      ++onStage;
    }
  }
  if (onStage == 0) {
    registEnd(facilitator, WinOrLose::FREE_BATTLE_DRAW_END);
    ended = true;
  } else if (onStage == 1 && firstTeamIndex >= 1) {
    // The index starts at 0, so a lone survivor whose team has no player number ends nothing.
    registEnd(facilitator, WinOrLose::FREE_BATTLE_END);
    ended = true;
  }
}

void TutorialDemoManager::run() {
  if (ended || !endFlag) return;
  registEnd(facilitator, WinOrLose::TUTORIAL_DEMO_END);
  ended = true;
}

}  // namespace fight
