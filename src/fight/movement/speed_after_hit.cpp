/*
 * Builds the speed of a hit and queues it on an owner when the asked timing is the very object it
 * holds; timings are compared by address, not by value.
 */
#include "fight/movement/speed_after_hit.h"

#include "fight/owner/owner.h"

namespace fight {

const std::shared_ptr<const SpeedAfterHit>& SpeedAfterHit::ZERO_SPEED() {
  static const std::shared_ptr<const SpeedAfterHit> zero =
      std::make_shared<const SpeedAfterHit>(SpeedBase::zzz(), 0.0, 0.0, 0.0, Timing::NO_APPLY);
  return zero;
}

SpeedAfterHit SpeedAfterHit::afterSpeed(SpeedBase::Triple bases, double x, double y, double z,
                                        const Timing* timing) {
  return SpeedAfterHit(bases, MOVE_V * x, MOVE_V * y, MOVE_V * z,
                       timing ? *timing : Timing::BEFORE_GUARD_EXTENTION);
}

void SpeedAfterHit::executeWhenTimingMatch(const Timing& speedTiming, Owner& owner) const {
  // Asking with NO_APPLY matches a never-applied speed by address, so the second test is what
  // keeps it from being queued.
  if (&speedTiming != timing || timing == &Timing::NO_APPLY) return;
  owner.addV(DirSensitiveType::DIR_RELATIVE, Speed(types, xyz_x, xyz_y, xyz_z));
}

}  // namespace fight
