#pragma once
// What the fight and the mode set-ups read of a course and of the player side
// (the course subsystem implements both): the player state holding the player
// team states, the course state with the current step's fighting team states,
// its stage and its dropped items, and the course row that makes the state.
#include <array>
#include <memory>
#include <span>

#include "core/dim3.h"
#include "fight/loop/world_state.h"
#include "system/tree_runner.h"

namespace render {
class CameraR;
}

namespace fight {

class Fight;
class Owner;
class TeamState;

// The player side's team states; its step watches for the side's defeat in
// quest, challenge and tutorial-demo fights (the quest's continue offer, the
// challenge referee's lose flag, the demo referee's LOSE and end flag).
class PlayerState : public Tree::TreeRunner {
 public:
  virtual std::span<TeamState* const> playerTeamStates() = 0;
};

class CourseState : public Tree::TreeRunner {
 public:
  virtual std::span<TeamState* const> getCurrentZakoTeamStates() = 0;
  virtual std::span<TeamState* const> getCurrentBossTeamStates() = 0;
  // The current step's zako team states until they are all annihilated, then
  // its boss team states.
  virtual std::span<TeamState* const> currentFighterTeamStates() = 0;
  // The current stage: [left, right] edges, [near, far] edges of the depth
  // lane, and (width, 0, height).
  virtual std::array<double, 2> xRealm() const = 0;
  virtual std::array<double, 2> yRealm() const = 0;
  virtual arithmetic::Dim3 stageSize() const = 0;
  virtual FieldItemStates* fieldItemStates() = 0;
  virtual bool bossCompleted() const = 0;
  virtual void goNextStep(Owner& moveOwner) = 0;
  virtual void goBackStep(TeamState& teamState) = 0;
  virtual void drawStage(render::CameraR* camera) { (void)camera; }
};

// A course row: its state for one fight builds every step's enemy teams at once.
class FightCourse {
 public:
  virtual ~FightCourse() = default;
  virtual std::unique_ptr<CourseState> createState(Fight* fight) const = 0;
};

// The world of a player state and a course state.
class CourseWorldState final : public WorldState {
 public:
  CourseWorldState(std::unique_ptr<PlayerState> playerState, std::unique_ptr<CourseState> courseState,
                   render::CameraR* camera, Fight* fight);

  // Its step is the world's own (the stage, the camera's owner, then last
  // frame's effects join the running ones); its children the player state, the
  // course state and the world's effects.
  Tree::Children ggetChildren() override { return children_; }

  std::span<TeamState* const> playerTeamStates() override { return playerState->playerTeamStates(); }
  std::span<TeamState* const> fighterTeamStates() override;
  std::span<TeamState* const> currentZakoTeamStates() override {
    return courseState->getCurrentZakoTeamStates();
  }
  std::span<TeamState* const> currentBossTeamStates() override {
    return courseState->getCurrentBossTeamStates();
  }
  arithmetic::Dim3 stageSize() const override { return courseState->stageSize(); }
  FieldItemStates* fieldItemStates() override { return courseState->fieldItemStates(); }
  std::array<double, 2> xRealm() const override { return courseState->xRealm(); }
  std::array<double, 2> yRealm() const override { return courseState->yRealm(); }
  void drawStage() override { courseState->drawStage(camera); }
  bool bossCompleted() const override { return courseState->bossCompleted(); }
  void goBackStep(TeamState& ts) override { courseState->goBackStep(ts); }
  void goNextStep(Owner& o) override { courseState->goNextStep(o); }

  std::unique_ptr<PlayerState> playerState;
  std::unique_ptr<CourseState> courseState;
  render::CameraR* camera;

 private:
  // Reused every step, so that a steady frame allocates nothing.
  std::vector<TeamState*> fighters_;
  std::array<Tree::TreeRunner*, 3> children_{};
};

}  // namespace fight
