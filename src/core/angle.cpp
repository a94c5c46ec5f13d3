/*
 * Passes both radian values to Grads::angleMid with the unit that fixes their lap.
 */
#include "core/angle.h"

#include "core/angle_type.h"
#include "core/grads.h"

namespace body {

Angle Angle::midOf(const Angle& oo, double n, double m) const {
  return Angle(Chainable::Grads::angleMid(&AngleType::RADIAN, radian_, oo.radian_, n, m));
}

}  // namespace body
