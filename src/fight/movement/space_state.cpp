#include "fight/movement/space_state.h"

#include <algorithm>

#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"
#include "fight/movement/move.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"

namespace fight {

namespace dir_sensitive_detail {
Speed absolute(const VwithXswap& v, const SpaceState&) {
  return v.v;
}
Speed relative(const VwithXswap& v, const SpaceState& s) {
  return s.dir.isLeft ? v.vXswap : v.v;
}
}  // namespace dir_sensitive_detail

namespace {
// The bob of the draw height while the owner stands on a raised landing height.
constexpr double kStayAirFloor = -200.0;
// Ground friction only works this close to the floor, whatever the landing height.
constexpr double kGroundFrictionHeight = 1.0;
}  // namespace

double SpaceState::movementFactor() const {
  const double sp = std::min(200.0, owner->changedValueOf(OwnerStatus::SP));
  return (sp / 100 + 6) * 0.15;
}

void SpaceState::updateMove_byManual(const Move& move, Owner& o) {
  move.ggetControls().forEachMatched(o, [&o](const ConsumerWithPriority& c) { c.proc(o); });
}

void SpaceState::run() {
  if (landingZ > 0) {
    addDrawZforStayAir_V -= Gravity::STAN;
    addDrawZforStayAir_P += addDrawZforStayAir_V;
    if (addDrawZforStayAir_P < kStayAirFloor) {
      addDrawZforStayAir_P = kStayAirFloor;
      addDrawZforStayAir_V = MOVE_V;
    }
  }
  if (moveState.reserveCoord == Dim3::DUMMY) {
    physics();
  } else {
    // A reserved position (an entrance): exactly there, at rest, with the
    // reserved facing. Queued speeds and turns wait for the next step.
    p = moveState.reserveCoord;
    v.xyz_x = v.xyz_y = v.xyz_z = 0;
    dir = moveState.reserveDir;
    moveState.reserveCoord = Dim3::DUMMY;
  }
  if (owner && owner->am && owner->am->worldState) {
    WorldState& world = *owner->am->worldState;
    world.areaCheck(*owner);
    world.areaLimitAction(*owner);
  }
}

void SpaceState::physics() {
  const Move& move = owner->actionState ? owner->actionState->frameMove() : Move::EMPTY();
  updateMove_byManual(move, *owner);
  if (TrantientUsableEx::isActive(moveState.dirChanger)) {
    dirToggle();
    TrantientUsableEx::use(moveState.dirChanger);
  }
  if (move.landingZisOwnerZ < 0) landingZ = 0;
  if (move.landingZisOwnerZ >= 1) landingZ = p.z();
  v.xyz_x += move.a.xyz.x();
  v.xyz_y += move.a.xyz.y();
  v.xyz_z += move.a.xyz.z();
  if (p.z() <= kGroundFrictionHeight) move.xyFriction.applyTo(v);
  move.wholeFriction.applyTo(v);
  moveState.gravity.setGrate(1.0);
  for (const Move::GFunction& g : move.gFunctions) {
    if ((*g.pred)(*owner)) moveState.gravity.setG(g.gravity.g());
  }
  v.xyz_z -= moveState.gravity.g();
  // The factor reads the owner's speed through its statuses and their effects, lines that most
  // steps never touch otherwise: found only for a speed function that applies (most moves have
  // none), and once.
  double factor = 0.0;
  bool factorFound = false;
  for (const Move::VFunction& f : move.swapVfunctions(*this)) {
    if (!(*f.pred)(*owner)) continue;
    if (!factorFound) {
      factor = movementFactor();
      factorFound = true;
    }
    v.addOrSet(f.speed.multipleNew(factor));
  }
  for (const VwithXswap& q : moveState.vrsv) v.addOrSet(q.getSpeed(*this));
  moveState.vrsv.clear();
  p = Dim3(p.x() + v.xyz_x, p.y() + v.xyz_y, p.z() + v.xyz_z);
  // The flag manager runs after this state, so this is last frame's flag.
  const ActionAlias* alias = owner->actionAlias();
  if (owner->flagManager && owner->flagManager->noLand && alias && alias->isAirAlias() && p.z() <= landingZ) {
    p = Dim3(p.x(), p.y(), landingZ + 1);
  }
}

void SpaceState::frameIncrement() {
  landAirFrame = static_cast<std::int32_t>(static_cast<std::uint32_t>(landAirFrame) + 1u);
  const bool air = isAir();
  if (air != previousAir) landAirFrame = 0;
  previousAir = air;
}

}  // namespace fight
