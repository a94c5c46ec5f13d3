#pragma once
// The common conditions on an owner that transitions and moves are written
// in. The shared ones are one object each; the ones with an argument give a
// new condition bound to it.
#include <cstdint>

#include "fight/base/owner_pred.h"

namespace fight::Owners {

// x and y velocity both exactly 0.
const OwnerPred& IS_STOPPED();
const OwnerPred& IS_LAND();
// Above the landing height.
const OwnerPred& IS_AIR();
const OwnerPred& IS_MOTION_END();
// The motion has ended or the action state was killed.
const OwnerPred& IS_ACTION_KILLED();
// Mental gauge strictly below the limit.
OwnerPred IS_MENTAL_UNDER(double limit);
// Action frame at least frame.
OwnerPred IS_ELAPSED(std::int32_t frame);
// HP at or below the limit.
OwnerPred IS_HP_UNDER(double limit);

}  // namespace fight::Owners
