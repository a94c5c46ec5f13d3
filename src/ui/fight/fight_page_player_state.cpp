/*
 * Keeps the player's teams as owned objects beside two lists of raw pointers to them, one handed
 * out as team states and one as the tree's children. run() goes through the list on each call and
 * reports a defeat once, to the receiver that fits the fight mode.
 */
#include "ui/fight/fight_page_player_state.h"

#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/seams/facilitator_page.h"

namespace Pages {

FightPagePlayerState::FightPagePlayerState(fight::Fight* fight,
                                           std::vector<std::unique_ptr<fight::TeamState>> teamStates)
    : fight_(fight), states_(std::move(teamStates)) {
  relist();
}

FightPagePlayerState::~FightPagePlayerState() = default;

// Must follow every change to states_, or both lists would keep pointers to teams no longer in
// place.
void FightPagePlayerState::relist() {
  list_.clear();
  children_.clear();
  for (auto& s : states_) {
    list_.push_back(s.get());
    children_.push_back(s.get());
  }
}

void FightPagePlayerState::replaceTeamState(std::size_t i, std::unique_ptr<fight::TeamState> state) {
  if (i < states_.size()) {
    // Moved out first: assigning over a slot that still owned the old team would destroy it.
    replaced_.push_back(std::move(states_[i]));
    states_[i] = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
  relist();
}

void FightPagePlayerState::run() {
  fight::Facilitator* f = fight_ ? fight_->facilitator : nullptr;
  if (alreadyLosed || f == nullptr || f->fightMode == nullptr ||
      !f->fightMode->isQuestOrChallengeOrTutorial())
    return;
  // Without this flag, a list with no team above tag count 0 would pass the loop and count as a
  // defeat.
  bool anyMayStand = false;
  for (const fight::TeamState* ts : list_) {
    if (ts->team->tagNum <= 0) continue;
    anyMayStand = true;
    if (!ts->annihilated()) return;
  }
  if (!anyMayStand) return;
  alreadyLosed = true;
  if (f->fightMode->isQuest()) {
    if (f->fightPage) f->fightPage->showContinueWindow();
  } else if (f->challengeModeManager) {
    f->challengeModeManager->challengeLoseFlag = true;
  } else if (f->tutorialDemoManager) {
    f->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::LOSE;
    f->tutorialDemoManager->endFlag = true;
  }
}

}  // namespace Pages
