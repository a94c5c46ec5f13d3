/*
 * Turns the reads a concrete world supplies into team lists and slots, the clamp to the playable
 * area, the wall rules and the camera's targets. Each frame draw() takes mainOwner from the player
 * side's first staging owner, and areaLimitAction() lets only that owner change the course step.
 * The clamp must come before the wall rules, because those recognise a wall by x being exactly
 * equal to the limit that the clamp wrote.
 */
#include "fight/loop/world_state.h"

#include <algorithm>

#include "fight/effects/world_effects.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/movement/space_state.h"
#include "fight/owner/owner.h"
#include "input/cpu_brain_controller.h"
#include "input/key_state.h"
#include "render/camera_r.h"

namespace fight {

namespace {
// A raised landing height sinks by this much per clamp.
constexpr double kLandingSink = 5.0;

// max(min(value, upper), lower): when the bounds cross, the lower one wins.
double clampLowWins(double value, double lower, double upper) {
  // std::clamp is undefined for crossed bounds, which a narrow stage gives: edges 0 and 300 make
  // the limits 200 and 100, and every x becomes 200.
  return std::max(std::min(value, upper), lower);
}

// The CPU brain backs off to a wall as it fights: a fighter it steers (the party's next one once
// the player's first is out) never takes the party back a step by that.
bool steeredByTheBrain(const Owner& owner) {
  const auto* keys = dynamic_cast<const input::KeyState*>(owner.keyState.get());
  return keys && dynamic_cast<const input::CpuBrainController*>(keys->controller.get()) != nullptr;
}
}  // namespace

Tree::FrameProceeder* WorldState::ggetFrameProceeder() {
  return fight;
}

namespace {
TeamState* firstOf(std::span<TeamState* const> states) {
  return states.empty() ? nullptr : states.front();
}

std::vector<std::pair<std::int32_t, Owner*>> indexed(const TeamState* ts) {
  std::vector<std::pair<std::int32_t, Owner*>> out;
  if (ts == nullptr) return out;
  std::int32_t i = 0;
  // Slots are positions, not identities: when the first owner leaves, the next call gives 0 to the
  // one behind it.
  for (Owner* o : ts->stagings) out.emplace_back(i++, o);
  return out;
}
}  // namespace

TeamState* WorldState::playerNowTeamState() {
  return firstOf(playerTeamStates());
}

TeamState* WorldState::bossNowTeamState() {
  return firstOf(currentBossTeamStates());
}

TeamState* WorldState::zakoNowTeamState() {
  return firstOf(currentZakoTeamStates());
}

std::vector<TeamState*> WorldState::fighterTeamStatesContainsZakoBoss() {
  std::vector<TeamState*> out;
  // All three spans are taken before the first is copied, so a concrete world must not build them
  // in one shared buffer.
  for (const auto part : {playerTeamStates(), currentZakoTeamStates(), currentBossTeamStates()})
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::pair<std::int32_t, Owner*>> WorldState::playerMap() {
  return indexed(playerNowTeamState());
}

std::vector<std::pair<std::int32_t, Owner*>> WorldState::bossMap() {
  return indexed(bossNowTeamState());
}

bool WorldState::isLeftLimit(const SpaceState& spaceState) const {
  return spaceState.p.x() == leftLimit();
}

bool WorldState::isRightLimit(const SpaceState& spaceState) const {
  return spaceState.p.x() == rightLimit();
}

arithmetic::Dim3 WorldState::areaCheck(arithmetic::Dim3 coord, SpaceState* spaceState, double zLimit) const {
  double z = coord.z();
  double lowZ = 0.0;
  if (spaceState) {
    // Every call with a raised height sinks it, so a second call in one step sinks it twice. From
    // 12 it goes to 7, 2 and 0; an owner at 12 follows to 7, one at 30 stays in the air.
    if (spaceState->landingZ > 0) {
      const double old = spaceState->landingZ;
      spaceState->landingZ = std::max(0.0, old - kLandingSink);
      if (old >= z) z = spaceState->landingZ;
    }
    lowZ = spaceState->landingZ;
  }
  const std::array<double, 2> xs = xLimits();
  const std::array<double, 2> ys = yRealm();
  return arithmetic::Dim3(clampLowWins(coord.x(), xs[0], xs[1]), clampLowWins(coord.y(), ys[0], ys[1]),
                          clampLowWins(z, lowZ, zLimit));
}

void WorldState::areaCheck(Owner& owner) const {
  SpaceState& s = *owner.spaceState;
  s.p = areaCheck(s.p, &s, OWNER_Z_LIMIT);
}

void WorldState::areaLimitAction(Owner& owner) {
  SpaceState& s = *owner.spaceState;
  // As isLeftLimit and isRightLimit, from one look at the stage.
  const std::array<double, 2> xs = xLimits();
  const bool atLeft = s.p.x() == xs[0];
  const bool atRight = s.p.x() == xs[1];
  // An x speed of -8 at the left wall becomes 8, unless LEFT is held against the wall.
  if (s.isAir() && ((atLeft && !owner.pressLEFT()) || (atRight && !owner.pressRIGHT()))) {
    s.v.xyz_x = -s.v.xyz_x;
  }
  if (s.isLand()) s.v.xyz_z = 0;
  if (&owner == mainOwner && bossCompleted()) {
    TeamState* ts = owner.teamState();
    if (atLeft && owner.pressLEFT()) {
      if (ts && !steeredByTheBrain(owner)) goBackStep(*ts);
    } else if (atRight && owner.pressRIGHT()) {
      // Only the way back is closed to the CPU brain; a fighter it steers may still lead the party
      // on.
      if (ts) goNextStep(owner);
    }
  }
}

WorldState::WorldState(Fight* fight) : fight(fight), effects_(std::make_unique<WorldEffects>()) {}

// Defined here because deleting effects_ needs the complete WorldEffects, which the header only
// declares.
WorldState::~WorldState() = default;

void WorldState::run() {
  draw();
  joinEffectStates();
}

void WorldState::joinEffectStates() {
  effects_->join();
}

Tree::TreeRunner* WorldState::effectStatesRunner() {
  return &effects_->effectStates;
}

void WorldState::draw() {
  drawStage();
  render::CameraR* camera = fight ? fight->camera : nullptr;
  if (camera) {
    // Cleared before the early return, so that owners of an earlier frame don't linger when the
    // stage is empty.
    camera->catchOwners.clear();
    camera->frameOwners.clear();
  }
  const std::span<TeamState* const> players = playerTeamStates();
  if (players.empty() || players.front() == nullptr || players.front()->stagings.empty()) return;
  Owner* first = players.front()->stagings.front();
  // Set even without a camera, since the wall rules read it.
  mainOwner = first;
  if (!camera) return;
  camera->catchOwners.push_back(first);
  // Everybody else fighting now is kept in the frame where the stage allows.
  for (const TeamState* ts : fighterTeamStates()) {
    if (ts == nullptr) continue;
    for (Owner* o : ts->stagings)
      if (o != first) camera->frameOwners.push_back(o);
  }
}

}  // namespace fight
