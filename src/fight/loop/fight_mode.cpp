// The four mode set-ups. Each runs inside the facilitator's prepareFight,
// after the fight and its camera exist and before the facilitator's event
// manager, transaction parameters and referees do: nothing built here may
// reach for them.
#include "fight/loop/fight_mode.h"

#include <string>

#include "core/exceptions.h"
#include "fight/loop/course_state.h"
#include "fight/loop/facilitator.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/owner/owner.h"
#include "fight/loop/team_state.h"

namespace fight::fight_mode_detail {

namespace {

using TeamStates = std::vector<std::unique_ptr<TeamState>>;

// The player state over the team states, the course state of the course, and
// the world of both, handed to the fight.
void buildWorld(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                TeamStates teamStates) {
  Fight* fight = facilitator.fight.get();
  const FightCourse* course = facilitator.fightPage->fightContext().courseOf(courseKey);
  if (course == nullptr) throw core::IllegalArgumentException("no course " + std::string(courseKey));
  std::unique_ptr<PlayerState> player = services.createPlayerState(fight, std::move(teamStates));
  std::unique_ptr<CourseState> courseState = course->createState(fight);
  fight->ssetWorldState(
      std::make_unique<CourseWorldState>(std::move(player), std::move(courseState), fight->camera, fight));
}

}  // namespace

// The player's team, and a friend with a leader beside it on the same side,
// fighting by itself, with nobody allowed on stage until the friend is called.
void prepareQuest(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                  const FightFriend* friend_) {
  Fight* fight = facilitator.fight.get();
  TeamStates states;
  states.push_back(TeamState::of(TeamProviderEx::createTeam(services.user(), fight)));
  if (friend_ && friend_->ups()) {
    auto friendTeam = TeamProviderEx::createTeam(*friend_, fight);
    friendTeam->tagNum = 0;
    friendTeam->teamGroupNo = states.front()->team->teamGroupNo;
    for (Owner* o : friendTeam->owners) {
      if (o) services.setAutoController(*o);
    }
    states.push_back(TeamState::of(std::move(friendTeam)));
  }
  buildWorld(facilitator, services, courseKey, std::move(states));
}

// One team per occupied slot, in slot order.
void prepareFreeBattle(Facilitator& facilitator, FightModeServices& services, std::string_view,
                       const FightFriend*) {
  Fight* fight = facilitator.fight.get();
  TeamStates states;
  for (FreeBattleUpsUnit* unit : services.freeBattleUpsUnits()) {
    if (unit == nullptr) continue;
    if (auto state = unit->toTeamState(fight)) states.push_back(std::move(state));
  }
  buildWorld(facilitator, services, FightMode::FREE_BATTLE_COURSE, std::move(states));
}

void prepareChallenge(Facilitator& facilitator, FightModeServices& services, std::string_view,
                      const FightFriend*) {
  TeamStates states;
  states.push_back(
      TeamState::of(TeamProviderEx::createTeam(services.challengeModeUpsUnit(), facilitator.fight.get())));
  buildWorld(facilitator, services, FightMode::CHALLENGE_MODE_COURSE, std::move(states));
}

void prepareTutorialDemo(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                         const FightFriend*) {
  facilitator.demoUnit = services.tutorialDemoUpsUnit(services.demoPersonKey());
  TeamStates states;
  states.push_back(TeamState::of(TeamProviderEx::createTeam(*facilitator.demoUnit, facilitator.fight.get())));
  buildWorld(facilitator, services, courseKey, std::move(states));
}

}  // namespace fight::fight_mode_detail
