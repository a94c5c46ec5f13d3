#pragma once
// WorldState: what the fight reads of its world: the player side's team
// states, the current course step's fighting team states, the stage's size and
// the list of items lying in the field. The world state runs as the fight's
// third child (the player state, the course state with its team states, the
// world's effects); the concrete world comes with the stage limits and the
// course state, and implements these reads.
#include <memory>
#include <span>

#include "core/dim3.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Fight;
class TeamState;

// The items lying in the field of the current course step (run, then dropped
// once dead).
using FieldItemStates = Tree::DTreeRunnerWithFrameList<Tree::DeadableTreeRunnerWithFrame>;

class WorldState : public Tree::TreeRunnerWithFrame {
 public:
  explicit WorldState(Fight* fight) : fight(fight) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // The player state's team states, in order.
  virtual std::span<TeamState* const> playerTeamStates() = 0;
  // The player team states, then the current step's zako team states until
  // they are all annihilated, then its boss team states.
  virtual std::span<TeamState* const> fighterTeamStates() = 0;
  virtual std::span<TeamState* const> currentZakoTeamStates() = 0;
  virtual std::span<TeamState* const> currentBossTeamStates() = 0;
  // (width, 0, height) of the current stage.
  virtual arithmetic::Dim3 stageSize() const = 0;
  // The current course step's dropped items; null when there is no course step.
  virtual FieldItemStates* fieldItemStates() = 0;

  Fight* fight;
};

}  // namespace fight
