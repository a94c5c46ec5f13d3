/*
 * Steers a fighter toward a point by measuring the gap on each call and pressing at most one key
 * per axis.
 */
#include "input/destination_controller.h"

#include "core/coord_provider.h"

namespace input {

ControllerKeySet& DestinationController::brain(DestinationController& me) {
  using K = Controller::Key;
  ControllerKeySet& keys = me.inputs;
  keys.clear();
  const arithmetic::Dim3 p = me.fight->position(*me.owner);
  const double vx = me.targetCoord.x() - p.x();
  const double vy = me.targetCoord.y() - p.y();
  // Both heights are set to 0, so a jump does not delay arrival.
  const double distance = core::CoordProviderExt::distanceTo(
      arithmetic::Dim3(p.x(), p.y(), 0), arithmetic::Dim3(me.targetCoord.x(), me.targetCoord.y(), 0));
  if (distance < ARRIVAL_DISTANCE) {
    me.fight->reachedDestination(*me.owner);
    if (me.fight->aliasName(*me.owner) == "RUN") keys.add(me.owner->isLeft() ? K::RIGHT : K::LEFT);
    return keys;
  }
  // Both axes can't go idle short of arrival: two gaps under 100 mean a distance below 142, well
  // inside 300.
  if (vx >= AXIS_DEAD_BAND) {
    keys.add(K::RIGHT);
  } else if (vx <= -AXIS_DEAD_BAND) {
    keys.add(K::LEFT);
  }
  if (vy >= AXIS_DEAD_BAND) {
    keys.add(K::DOWN);
  } else if (vy <= -AXIS_DEAD_BAND) {
    keys.add(K::UP);
  }
  return keys;
}

}  // namespace input
