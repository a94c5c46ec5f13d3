/*
 * Builds moves from gravities, speeds and key controls, each tied to a condition on the owner, and
 * merges them into one. A move stores its conditions itself while its lists point at them; merge()
 * copies those pointers, so the source move must outlive the merged one. The ready-made controls
 * do not move the owner directly: they queue speeds or a turn in its moveState.
 */
#include "fight/movement/move.h"

#include <utility>

#include "fight/movement/space_state.h"
#include "fight/owner/owner.h"

namespace fight {

namespace {
using input::ControlCommand;
using input::PressPushType;

const OwnerPred& alwaysTrue() {
  static const OwnerPred always = [](Owner&) { return true; };
  return always;
}
const OwnerPred& firstFrameOfAction() {
  static const OwnerPred first = [](Owner& o) { return o.isFirstFrameOfAction(); };
  return first;
}

MoveState& moveStateOf(Owner& o) {
  return o.spaceState->moveState;
}
}  // namespace

const Move& Move::EMPTY() {
  static const Move empty;
  return empty;
}

// Callers keep the returned address, so ownedPreds_ must not relocate its elements as it grows.
const OwnerPred* Move::keep(OwnerPred pred) {
  return &ownedPreds_.emplace_back(std::move(pred));
}

Move& Move::gravityRate(double rate, OwnerPred pred) {
  // The address serves as both condition and merge key, so two calls get separate entries even
  // with the same function.
  const OwnerPred* p = keep(std::move(pred));
  gFunctions.push_back(GFunction{Gravity(rate), p, p});
  return *this;
}

Move& Move::addVwhen(const Speed& speed, OwnerPred pred) {
  const OwnerPred* p = keep(std::move(pred));
  vFunctions.push_back(VFunction{speed, p, p});
  swapFilled_ = false;
  vFunctionsSwap.clear();
  return *this;
}

Move& Move::addV0(const Speed& speed) {
  return addVwhen(speed, firstFrameOfAction());
}

Move& Move::put(const PressPushType& press, const ControlCommand& command, OwnerProc proc) {
  if (controlPredForSetting == nullptr) controlPredForSetting = &alwaysTrue();
  const ConsumerWithPriority& record =
      ownedControls_.emplace_back(std::move(proc), *controlPredForSetting, controlRegistCount);
  controls.add(press, command, &record);
  // The count numbers the records in order: after reset(), pressMove() gives UP 0, DOWN 1, FRONT 2
  // and BACK 3.
  ++controlRegistCount;
  return *this;
}

// Holds for every later put() until endWhen(), another when() or reset(); speeds and gravities
// take their own condition.
Move& Move::when(OwnerPred pred) {
  controlPredForSetting = keep(std::move(pred));
  return *this;
}

Move& Move::endWhen() {
  controlPredForSetting = &alwaysTrue();
  return *this;
}

Move& Move::pressMoveUD(double vy) {
  // UP is negative because the lane's top edge is its smaller y.
  put(PressPushType::PRESS, ControlCommand::UP, [vy](Owner& o) { moveStateOf(o).vy(SpeedType::ADD, -vy); });
  put(PressPushType::PRESS, ControlCommand::DOWN, [vy](Owner& o) { moveStateOf(o).vy(SpeedType::ADD, vy); });
  return *this;
}

Move& Move::pressMoveUDF(double vx, double vy) {
  pressMoveUD(vy);
  put(PressPushType::PRESS, ControlCommand::FRONT, [vx](Owner& o) { moveStateOf(o).vx(SpeedType::ADD, vx); });
  return *this;
}

Move& Move::pressMove(double vx, double vy) {
  pressMoveUDF(vx, vy);
  put(PressPushType::PRESS, ControlCommand::BACK, [vx](Owner& o) {
    MoveState& ms = moveStateOf(o);
    if (o.pressC()) {
      // Stepping back without turning.
      ms.vx(SpeedType::ADD, -vx);
    } else {
      // Turn, and walk the new way in this same frame: the turn is taken
      // before the queued speeds choose their direction.
      ms.dirToggle();
      ms.vx(SpeedType::ADD, vx);
    }
  });
  return *this;
}

Move& Move::pushJump(double v) {
  return put(PressPushType::PUSH, ControlCommand::A_B,
             [v](Owner& o) { moveStateOf(o).vz(SpeedType::SET, v); });
}

Move& Move::pressJump(double v) {
  return put(PressPushType::PRESS, ControlCommand::A_B,
             [v](Owner& o) { moveStateOf(o).vz(SpeedType::ADD, v); });
}

// ownedPreds_ and ownedControls_ are left alone, so condition pointers merged into another move
// stay valid.
void Move::reset() {
  xyFriction = XyFrictionType::INFINITE.get();
  wholeFriction = XyFrictionType::ALL_FREE.get();
  landingZisOwnerZ = 0;
  vFunctions.clear();
  vFunctionsSwap.clear();
  swapFilled_ = false;
  gFunctions.clear();
  a = Accel();
  controls.clear();
  controlRegistCount = 0;
  controlPredForSetting = nullptr;
}

namespace {
template <class F>
void mergeKeyed(std::vector<F>& mine, const std::vector<F>& theirs) {
  // A known key takes only the new condition and keeps its speed or gravity: keys A, B merged with
  // B, C give A, B, C, with B's condition from the second list.
  for (const F& f : theirs) {
    bool found = false;
    for (F& m : mine) {
      if (m.key == f.key) {
        m.pred = f.pred;
        found = true;
        break;
      }
    }
    if (!found) mine.push_back(f);
  }
}
}  // namespace

// The vectors' room for 8 entries survives reset(), as clearing a vector keeps its capacity; more
// than 8 still fit at the cost of an allocation.
void Move::reserveForMerges() {
  controls.reserveEach(4);
  vFunctions.reserve(8);
  vFunctionsSwap.reserve(8);
  gFunctions.reserve(8);
}

Move& Move::merge(const Move& o) {
  xyFriction.merge(o.xyFriction);
  wholeFriction.mergeWholeFric(o.wholeFriction);
  mergeKeyed(vFunctions, o.vFunctions);
  mergeKeyed(gFunctions, o.gFunctions);
  swapFilled_ = false;
  vFunctionsSwap.clear();
  // The last merged move decides the acceleration, whereas landingZisOwnerZ adds up.
  a = o.a;
  controls.merge(o.controls);
  controlRegistCount = o.controlRegistCount;
  landingZisOwnerZ += o.landingZisOwnerZ;
  return *this;
}

std::span<const Move::VFunction> Move::swapVfunctions(const SpaceState& spaceState) const {
  if (!spaceState.dir.isLeft) return vFunctions;
  // Filled on the first left-facing call and reused until the speeds change; the returned span is
  // valid only until then.
  if (!swapFilled_) {
    vFunctionsSwap.clear();
    for (const VFunction& f : vFunctions) vFunctionsSwap.push_back(VFunction{f.speed.xSwap(), f.key, f.pred});
    swapFilled_ = true;
  }
  return vFunctionsSwap;
}

}  // namespace fight

#include "fight/owner/owner_action_state.h"

namespace fight {

// The reference is to a static object, so it does not depend on this action state's lifetime.
const Move& OwnerActionState::frameMove() {
  return Move::EMPTY();
}

}  // namespace fight
