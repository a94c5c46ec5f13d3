#pragma once
// Grads: the interpolation arithmetic that every blendable value shares (poses,
// joints, angles, vectors, zoom, alpha, flash, colour). All of it is done while
// chains are built, never while they play.
//
// The operand order of each formula is part of the contract: stored motions
// were authored against exactly these roundings.
#include <cmath>
#include <utility>

#include "core/angle_type.h"

namespace Chainable {

struct Grads {
  // The value dividing the way from a to b in the ratio n to m: n = 0 gives a,
  // m = 0 gives b. (a * m + b * n) / (n + m); no check, so n + m = 0 gives what
  // the division gives.
  // Inline, as are the common cases below: a blend of two poses takes a
  // hundred and fifty of them.
  static double mid(double a, double b, double n, double m) { return (a * m + b * n) / (n + m); }

  // Brings a and b within half a lap of each other by lowering, lap by lap,
  // whichever of the two was the larger when called (a when a >= b). Two
  // angles exactly half a lap apart come back unchanged.
  static std::pair<double, double> fixAngle(const body::AngleType* type, double a, double b) {
    // Already within half a lap (the usual case): nothing moves.
    if (std::fabs(a - b) <= type->lap / 2 && std::isfinite(a) && std::isfinite(b)) return {a, b};
    return fixAngleApart(type, a, b);
  }

  // Weighted mean of two angles the short way round: (b' n + a' m) / (n + m)
  // after fixAngle, not folded back into any range.
  static double angleMid(const body::AngleType* type, double a, double b, double n, double m) {
    const auto [a2, b2] = fixAngle(type, a, b);
    return (b2 * n + a2 * m) / (n + m);
  }

 private:
  // fixAngle for two values more than half a lap apart (or not finite).
  static std::pair<double, double> fixAngleApart(const body::AngleType* type, double a, double b);
};

}  // namespace Chainable
