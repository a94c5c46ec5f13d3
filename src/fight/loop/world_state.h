#pragma once
// WorldState: what the fight reads of its world: the player side's team
// states, the current course step's fighting team states, the stage's size and
// the list of items lying in the field. The world state runs as the fight's
// third child (the player state, the course state with its team states, the
// world's effects); the concrete world comes with the course state, and
// implements these reads.
//
// The world also holds the stage's playable area and the two rules every
// owner's physics step ends with: the area clamp (areaCheck) and the wall
// rules (areaLimitAction: bounce in the air, stop falling on the ground, and
// for the camera's owner a change of course step by walking against a side
// wall once the step's bosses are beaten).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/dim3.h"
#include "fight/base/field_item_states.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Fight;
class Owner;
class SpaceState;
class TeamState;
class WorldEffects;

class WorldState : public Tree::TreeRunnerWithFrame {
 public:
  explicit WorldState(Fight* fight);
  ~WorldState() override;
  // The stage and the camera's owner (draw()), then the effects fired last frame join the
  // running ones. A concrete world that adds to this calls both in this order.
  void run() override;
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

  // The first player, boss or zako team state of now; null when there is none.
  TeamState* playerNowTeamState();
  TeamState* bossNowTeamState();
  TeamState* zakoNowTeamState();
  // The player team states, then every zako and every boss team state of the
  // current step (a new list).
  std::vector<TeamState*> fighterTeamStatesContainsZakoBoss();
  // (index, owner) of the first player (boss) team state's staging owners, in
  // order from 0: their on-screen slots. Empty without such a team state.
  std::vector<std::pair<std::int32_t, Owner*>> playerMap();
  std::vector<std::pair<std::int32_t, Owner*>> bossMap();

  // ------------------------------------------------------------ the stage and its limits
  // The current stage's [left, right] edges along x and [near, far] edges of
  // the depth lane.
  virtual std::array<double, 2> xRealm() const = 0;
  virtual std::array<double, 2> yRealm() const = 0;
  // The margin between the stage's x edges and the playable area.
  static constexpr double SIDE_LIMIT = 200.0;
  // The height limit of an owner's own clamp.
  static constexpr double OWNER_Z_LIMIT = 1800.0;
  // (left, right): the playable x range, the stage's within its side margins.
  std::array<double, 2> xLimits() const {
    const std::array<double, 2> xs = xRealm();
    return {xs[0] + SIDE_LIMIT, xs[1] - SIDE_LIMIT};
  }
  double leftLimit() const { return xLimits()[0]; }
  double rightLimit() const { return xLimits()[1]; }
  double xCenter() const { return (xRealm()[1] - SIDE_LIMIT) * 0.5; }
  double topLimit() const { return yRealm()[0]; }
  double bottomLimit() const { return yRealm()[1]; }
  // Exact tests: the clamp writes the limit itself into x.
  bool isLeftLimit(const SpaceState& spaceState) const;
  bool isRightLimit(const SpaceState& spaceState) const;

  // The coordinate clamped into the stage and [landing height, zLimit]. With a
  // space state standing on a raised landing height, that height first sinks
  // by 5 (not below 0), and an owner standing on it sinks with it.
  arithmetic::Dim3 areaCheck(arithmetic::Dim3 coord, SpaceState* spaceState, double zLimit) const;
  void areaCheck(Owner& owner) const;
  void areaLimitAction(Owner& owner);

  // ------------------------------------------------------------ the course around the stage
  // Queues the current stage's image on the camera's screen.
  virtual void drawStage() {}
  // Whether the current course step's bosses are beaten.
  virtual bool bossCompleted() const { return false; }
  // The course state's step changes (quest and tutorial demo only; the course
  // state decides).
  virtual void goBackStep(TeamState&) {}
  virtual void goNextStep(Owner&) {}

  // The stage image, then the camera follows the player side's first staging
  // owner, who becomes mainOwner, and keeps every other fighter fighting now
  // in its frame where it can; with nobody on stage the camera catches
  // nobody and mainOwner keeps its last value.
  void draw();

  // ------------------------------------------------------------ the world's effects
  // The effects fired in the world (world_effects.h): those started during this frame and
  // the running ones. A concrete world's run() calls joinEffectStates() after draw(), and
  // lists effectStatesRunner() as its last child (after the player state and the course
  // state), so an effect fired in frame N first runs in frame N + 1 and is dropped at the
  // start of the first frame in which it is dead.
  WorldEffects& effects() { return *effects_; }
  void joinEffectStates();
  Tree::TreeRunner* effectStatesRunner();

  Fight* fight;
  // The owner the camera follows; null until first set.
  Owner* mainOwner = nullptr;

 private:
  std::unique_ptr<WorldEffects> effects_;
};

}  // namespace fight
