/*
 * Passes both radian values with n and m to angleMid and wraps the result as an Angle.
 */
#include "body/angle.h"

#include "body/angle_type.h"
#include "body/stand_ins.h"

namespace body {

Angle Angle::midOf(const Angle& oo, double n, double m) const {
  return Angle(standin::Grads::angleMid(&AngleType::RADIAN, radian_, oo.radian_, n, m));
}

}  // namespace body
