#include "core/grads.h"

#include <cmath>

#include "core/angle_type.h"

namespace Chainable {

std::pair<double, double> Grads::fixAngleApart(const body::AngleType* type, double a, double b) {
  const double lap = type->lap;
  const double half = lap / 2;
  double a2 = a;
  double b2 = b;
  // The values as given decide which side moves, so only the larger is lowered.
  double& moving = a >= b ? a2 : b2;
  const double other = a >= b ? b2 : a2;
  // An infinite value never comes within half a lap, and beyond about a million
  // laps the lap-by-lap walk either takes for ever or stops moving: skip or
  // shorten the walk there, and keep it step for step everywhere else.
  if (!std::isfinite(a) || !std::isfinite(b)) return {a2, b2};
  if (moving - other > lap * 1048576.0) {
    double d = std::fmod(moving - other, lap);
    if (d > half) d -= lap;
    moving = other + d;
  }
  while (std::fabs(a2 - b2) > half) moving -= lap;
  return {a2, b2};
}

}  // namespace Chainable
