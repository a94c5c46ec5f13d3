// FightFriend is the friend selection's (src/ui/lottery/) and the direct fight's (src/harness/);
// FreeBattleUpsUnit is the free-battle preparation's (src/ui/fight/team_units.h).
#pragma once
// FightModeServices: what the four mode set-ups take from the game around the
// fight (the player's record, the screens' hand-over state, the battle
// preparation units, the course subsystem's player state). The boot's fight
// context implements it.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fight/loop/team.h"

namespace fight {

class Fight;
class Owner;
class PlayerState;
class TeamState;

// A friend chosen for a quest: its leader character (null when it cannot be
// found) as a team of one.
class FightFriend : public FighterTeamProvider {
 public:
  virtual TeamMember* ups() const = 0;
};

// One slot of the free-battle preparation screen.
class FreeBattleUpsUnit {
 public:
  virtual ~FreeBattleUpsUnit() = default;
  // One fighter of the slot's character, team index = the player number (1
  // and up), the slot's controller on every owner; null for an empty slot.
  virtual std::unique_ptr<TeamState> toTeamState(Fight* fight) = 0;
};

class FightModeServices {
 public:
  virtual ~FightModeServices() = default;
  // The player's record: the selected party, its tag count, QUEST_PLAYER.
  virtual FighterTeamProvider& user() = 0;
  // The free-battle slots, in order; a slot may be null.
  virtual std::span<FreeBattleUpsUnit* const> freeBattleUpsUnits() = 0;
  // The challenge character (CHALLENGE_MODE_FIGHTER).
  virtual TeamProvider& challengeModeUpsUnit() = 0;
  // The tutorial demo's character key, and its one-person team (TUTORIAL_DEMO_PLAYER).
  virtual std::string demoPersonKey() = 0;
  virtual std::unique_ptr<TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) = 0;
  // The player side of a fight, holding its team states.
  virtual std::unique_ptr<PlayerState> createPlayerState(
      Fight* fight, std::vector<std::unique_ptr<TeamState>> teamStates) = 0;
  // Hands the owner's keys to the CPU (the quest friend fights by itself).
  virtual void setAutoController(Owner& owner) = 0;
};

}  // namespace fight
