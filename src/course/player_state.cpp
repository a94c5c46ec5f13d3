/*
 * Keeps the player's teams and turns their defeat into the signal that suits the fight mode. The
 * owning list is the source; the raw lists for callers and for the tree's walk are rebuilt from it
 * after each change.
 */
#include "course/player_state.h"

#include "fight/base/team_type.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/seams/facilitator_page.h"

namespace course {

namespace {
bool counts(const fight::TeamState& ts) {
  const fight::Team* team = ts.team;
  return team && team->teamType && team->teamType->isQuestOrChallengeOrDemoPlayer() && team->tagNum >= 1;
}
}  // namespace

PlayerState::PlayerState(fight::Fight* fight, std::vector<std::unique_ptr<fight::TeamState>> teamStates)
    : fight(fight), owned_(std::move(teamStates)) {
  relist();
}

PlayerState::~PlayerState() = default;

// Spans handed out earlier view these vectors, so they must be fetched again after a replacement.
void PlayerState::relist() {
  teams_.clear();
  children_.clear();
  for (const std::unique_ptr<fight::TeamState>& ts : owned_) {
    teams_.push_back(ts.get());
    children_.push_back(ts.get());
  }
}

void PlayerState::replaceTeamState(std::size_t i, std::unique_ptr<fight::TeamState> state) {
  if (i < owned_.size()) {
    // Moved out before the slot is filled: assigning over it would destroy the old state.
    replaced_.push_back(std::move(owned_[i]));
    owned_[i] = std::move(state);
  } else {
    owned_.push_back(std::move(state));
  }
  relist();
}

void PlayerState::run() {
  fight::Facilitator* f = fight ? fight->facilitator : nullptr;
  if (alreadyLosed || !f || !f->fightMode || !f->fightMode->isQuestOrChallengeOrTutorial()) return;
  // One counting team still standing ends the check. With the party's team (tag count 1)
  // annihilated and a friend's (0) standing, the loop runs through and the defeat is handled.
  for (const fight::TeamState* ts : teams_)
    if (counts(*ts) && !ts->annihilated()) return;
  if (f->fightMode->isQuest()) {
    if (f->fightPage) f->fightPage->showContinueWindow();
  } else if (f->fightMode == &fight::FightMode::CHALLENGE_MODE) {
    if (f->challengeModeManager) f->challengeModeManager->challengeLoseFlag = true;
  } else if (f->tutorialDemoManager) {
    f->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::LOSE;
    f->tutorialDemoManager->endFlag = true;
  }
  alreadyLosed = true;
}

}  // namespace course
