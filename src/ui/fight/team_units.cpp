/*
 * Turns a chosen character into the one-member team a fight is built from. Both units hand out
 * that character as their only team member and differ in team type; the free-battle unit also
 * builds its own team state, carrying over player number and controller.
 */
#include "ui/fight/team_units.h"

#include "fight/loop/team_state.h"
#include "fight/owner/fighter.h"
#include "player/record/ally_person.h"

namespace Pages {

// ---------------------------------------------------------------- FreeBattleUpsUnit
FreeBattleUpsUnit::FreeBattleUpsUnit(std::int32_t playerNumber, std::shared_ptr<player::UserPerson> ups,
                                     const input::FightControllerType& controllerType,
                                     std::string ownUserText)
    : playerNumber(playerNumber),
      ups(std::move(ups)),
      controllerType(&controllerType),
      ownUserText(std::move(ownUserText)) {}

std::vector<fight::TeamMember*> FreeBattleUpsUnit::providers() const {
  if (!ups) return {};
  // The list is built once from a raw pointer that ups keeps alive, so ups must not be replaced
  // after the first call.
  if (!providers_) providers_ = std::vector<fight::TeamMember*>{ups.get()};
  return *providers_;
}

const fight::TeamType& FreeBattleUpsUnit::teamType() const {
  return fight::TeamType::FREE_BATTLE_FIGHTER;
}

std::unique_ptr<fight::TeamState> FreeBattleUpsUnit::toTeamState(fight::Fight* fight) {
  if (!ups) return nullptr;
  std::unique_ptr<fight::Team> team = fight::TeamProviderEx::createTeam(*this, fight);
  std::unique_ptr<fight::TeamState> state = fight::TeamState::of(std::move(team));
  state->setTeamIndexForFreeBattle(playerNumber);
  // Controllers can be assigned only now, since the owners are reached through the finished state;
  // owners that aren't fighters are skipped.
  for (fight::Owner* owner : state->allOwnersStream())
    if (auto* fighter = dynamic_cast<fight::Fighter*>(owner))
      fighter->ssetFightControllerType(*controllerType);
  return state;
}

// ---------------------------------------------------------------- ChallengeModeUpsUnit
std::vector<fight::TeamMember*> ChallengeModeUpsUnit::providers() const {
  if (!ups) return {};
  // An empty unit returns before this, so emptiness is never cached.
  if (!providers_) providers_ = std::vector<fight::TeamMember*>{ups.get()};
  return *providers_;
}

const fight::TeamType& ChallengeModeUpsUnit::teamType() const {
  return fight::TeamType::CHALLENGE_MODE_FIGHTER;
}

}  // namespace Pages
