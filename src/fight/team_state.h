#pragma once
// TeamState: one team's run-time state in a fight: who is on stage, who waits,
// who is out. The fight rebuilds its lists of fighting owners from the
// stagings of the team states at the start of every step, so a change made
// here during frame N takes part from frame N + 1. The staging rules (ticks,
// entry points, events, music, rewards) come with the teams.
#include <vector>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Fight;
class Owner;
class Team;

class TeamState : public Tree::TreeRunnerWithFrame {
 public:
  TeamState(Fight* fight, Team* team) : fight(fight), team(team) {}

  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // The owner leaves the stage (and the waiting list) and is out.
  void dead(Owner* owner);
  // Every staging owner has been dead for 100 frames or more; true for an
  // empty stage.
  bool allStagingsDeadWaiting() const;

  Fight* fight;
  Team* team;
  // On stage, in the order they entered.
  std::vector<Owner*> stagings;
  // Waiting for their turn.
  std::vector<Owner*> remainings;
  // Out of the fight.
  std::vector<Owner*> deads;
};

}  // namespace fight
