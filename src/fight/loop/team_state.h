#pragma once
// TeamState: one team's run-time state in a fight: who is on stage
// (stagings), who waits (remainings, the first enters next) and who is out
// (deads). An owner passes waiting -> on stage -> out.
//
// Its step keeps a counter of its own (it is not advanced by the tree) and
// acts only in its 9th, 19th, 29th ... step: the first such tick starts the
// team's opening event and music; every tick sends the next waiting owner on
// stage when a place is free (one owner per tick), and once nobody is on stage
// or waiting the team's ending event, rewards and victory music follow, once.
// The fight rebuilds its lists of fighting owners from the stagings at the
// start of every step, so a change made here during frame N takes part from
// frame N + 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "system/tree_runner.h"

namespace render {
class BgmLibraryKey;
}

namespace fight {

class Fight;
class Owner;
class Team;

class TeamState : public Tree::TreeRunner {
 public:
  TeamState(Team* team, Fight* fight);
  // A state that owns its team (the mode set-ups and courses build both).
  static std::unique_ptr<TeamState> of(std::unique_ptr<Team> team);
  ~TeamState() override;

  TeamState& setTeamIndexForFreeBattle(std::int32_t i) {
    teamIndexForFreeBattle = i;
    return *this;
  }

  void run() override;

  // ------------------------------------------------------------ queries
  // Nobody on stage and nobody waiting.
  bool annihilated() const { return stagings.empty() && remainings.empty(); }
  // Stagings, then remainings, then deads.
  std::vector<Owner*> allOwnersStream() const;
  const std::vector<Owner*>& stagingOwnersStream() const { return stagings; }
  std::int32_t memberNum() const;
  // Staging owners without a death state.
  std::int32_t stagingAndAliveCount() const;
  // Every staging owner has been dead for 100 frames or more (true for an
  // empty stage).
  bool allStagingsDeadWaiting() const;
  // Minor enemies count only the living (the dying free their place); any
  // other team counts everybody on stage.
  bool notEnoughStaging() const;

  // ------------------------------------------------------------ changes
  // On stage at the end; a team of persons places the owner at its entry point.
  void staging(Owner* owner);
  void checkAndSupply();
  // Out of the fight (see team_state.cpp for the challenge's minor enemies
  // and the free-battle places).
  void dead(Owner* owner);
  // A tag swap: `from` waits again at the end, `to` enters at the end.
  void change(Owner* from, Owner* to);

  // ------------------------------------------------------------ fields, in declaration order
  Team* team;
  Fight* fight;
  // The free-battle player number (1 and up); 0 in other fights.
  std::int32_t teamIndexForFreeBattle = 0;
  // The final free-battle place (1 = winner); 0 until known.
  std::int32_t rankingForFreeBattle = 0;
  bool openingEventIsEnd = false;
  bool endingEventIsEnd = false;
  bool initBgmChanged = false;
  bool annihilatedBgmChanged = false;
  std::vector<Owner*> stagings;
  std::vector<Owner*> remainings;
  std::vector<Owner*> deads;
  // The team's owners as at the start; never changed.
  std::vector<Owner*> all;
  // The number of steps so far.
  std::int32_t frame = 0;

 private:
  void placeAtEntry(Owner& owner);
  void grantRewards();
  void switchBgm(const render::BgmLibraryKey& key);

  std::unique_ptr<Team> ownedTeam_;
};

}  // namespace fight
