/*
 * Holds the steps that the mover types point to; a step shifts at most the state's movedCoord and
 * its unit's speed, and the state's next calcCoord turns that into a point to draw.
 */
#include "motion/mover.h"

#include "core/exceptions.h"
#include "motion/mover_state.h"

namespace SpaceState {

Mover::Mover(const MoverType* type) : type(type) {
  if (type == nullptr) throw core::IllegalArgumentException("a mover needs a mover type");
}

namespace detail {

void stepStay(MoverState&, MoverUnitState&) {}

void stepUpLinear(MoverState& s, MoverUnitState& u) {
  s.movedCoord = Dim3(s.movedCoord.x(), s.movedCoord.y(), s.movedCoord.z() + u.v);
}

void stepUpAccel(MoverState& s, MoverUnitState& u) {
  // The speed is worked out from t and u.v stays: v 56, a 1, t 3 add 59.
  s.movedCoord = Dim3(s.movedCoord.x(), s.movedCoord.y(), s.movedCoord.z() + (u.v + u.a * u.t));
}

void stepFrontAccel(MoverState& s, MoverUnitState& u) {
  const double sign = s.left ? -1.0 : 1.0;
  s.movedCoord = Dim3(s.movedCoord.x() + (u.v + u.a * u.t) * sign, s.movedCoord.y(), s.movedCoord.z());
}

void stepBound(MoverState& s, MoverUnitState& u) {
  u.v += Mover::BOUND_G;
  // On or below the ground: stand the drawn point on it and throw it up again.
  if (s.mergedCoord.z() <= 0.0) {
    u.v = Mover::BOUND_V;
    // Cancels the base height: with base z 30, movedCoord z becomes -30, and this step ends at
    // 138.
    s.movedCoord = Dim3(s.movedCoord.x(), s.movedCoord.y(), -s.baseCoord.z());
  }
  s.movedCoord = Dim3(s.movedCoord.x(), s.movedCoord.y(), s.movedCoord.z() + u.v);
}

}  // namespace detail
}  // namespace SpaceState
