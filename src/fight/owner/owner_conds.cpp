/*
 * Wraps reads of an owner's state in predicates. Those without an argument are built once, at the
 * first call; the others copy their argument into a new closure. The space-state ones need
 * spaceState set before they run.
 */
#include "fight/owner/owner_conds.h"

#include "fight/owner/owner.h"

namespace fight::Owners {

const OwnerPred& IS_STOPPED() {
  static const OwnerPred p = [](Owner& o) { return o.spaceState->isXyStopped(); };
  return p;
}

const OwnerPred& IS_LAND() {
  static const OwnerPred p = [](Owner& o) { return o.spaceState->isLand(); };
  return p;
}

const OwnerPred& IS_AIR() {
  static const OwnerPred p = [](Owner& o) { return o.spaceState->isAir(); };
  return p;
}

const OwnerPred& IS_MOTION_END() {
  static const OwnerPred p = [](Owner& o) { return o.motionIsEnd(); };
  return p;
}

const OwnerPred& IS_ACTION_KILLED() {
  static const OwnerPred p = [](Owner& o) {
    // An owner without an action state is judged by its motion alone.
    return o.motionIsEnd() || (o.actionState && o.actionState->isKilled);
  };
  return p;
}

OwnerPred IS_MENTAL_UNDER(double limit) {
  return [limit](Owner& o) { return o.mental() < limit; };
}

OwnerPred IS_ELAPSED(std::int32_t frame) {
  return [frame](Owner& o) { return o.isActFrameAfter(frame); };
}

OwnerPred IS_HP_UNDER(double limit) {
  // With a limit of 30, exactly 30 HP passes, while a mental gauge of 30 fails
  // IS_MENTAL_UNDER(30).
  return [limit](Owner& o) { return o.hp() <= limit; };
}

}  // namespace fight::Owners
