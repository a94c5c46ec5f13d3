#pragma once
// SpeedAfterHit: the velocity a hit gives its attacker, either when the hit
// lands (before its settlement exists) or when the settlement settles the
// damage (after the knockback state was made), or never. It is queued facing-
// relative: x is mirrored for an attacker facing left, and every axis replaces
// the attacker's velocity on that axis.
#include <memory>

#include "core/kelvane_enum.h"
#include "fight/movement/speed.h"

namespace fight {

class Owner;

#define VOP_SPEED_AFTER_HIT_TIMING_MEMBERS(X) \
  X(NO_APPLY)                                 \
  X(BEFORE_GUARD_EXTENTION)                   \
  X(AFTER_GUARD_EXTENTION)

class SpeedAfterHitTiming final : public core::KelvaneEnum<SpeedAfterHitTiming> {
  KELVANE_ENUM(SpeedAfterHitTiming, VOP_SPEED_AFTER_HIT_TIMING_MEMBERS)
 private:
  constexpr explicit SpeedAfterHitTiming(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_SPEED_AFTER_HIT_TIMING_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(SpeedAfterHitTiming, NAME)
VOP_SPEED_AFTER_HIT_TIMING_MEMBERS(VOP_SPEED_AFTER_HIT_TIMING_DEFINE)
#undef VOP_SPEED_AFTER_HIT_TIMING_DEFINE

class SpeedAfterHit final : public SpeedWithBase {
 public:
  using Timing = SpeedAfterHitTiming;

  SpeedAfterHit(SpeedBase::Triple bases, double x, double y, double z, const Timing& timing)
      : SpeedWithBase(bases, x, y, z), timing(&timing) {}

  // Zero on three ZERO bases, never applied: the speed of every hit that names
  // none (EMPTY is the same object).
  static const std::shared_ptr<const SpeedAfterHit>& ZERO_SPEED();
  static const std::shared_ptr<const SpeedAfterHit>& EMPTY() { return ZERO_SPEED(); }

  // x, y, z times 56 on the given bases; a null timing is
  // BEFORE_GUARD_EXTENTION.
  static SpeedAfterHit afterSpeed(SpeedBase::Triple bases, double x, double y, double z,
                                  const Timing* timing);

  // Queues this speed on the owner when the asking moment is this speed's.
  void executeWhenTimingMatch(const Timing& speedTiming, Owner& owner) const;

  const Timing* timing;
};

}  // namespace fight
