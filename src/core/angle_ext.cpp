#include "core/angle_ext.h"

#include <cmath>
#include <numbers>

#include "core/truncate.h"

namespace body {

std::int32_t AngleExt::absDeg(const Angle& a) {
  return deg(std::fabs(a.radian()));
}

double AngleExt::degToRad(int deg) {
  return deg * std::numbers::pi / 180;
}

Angle AngleExt::fixForAzi(const Angle& a) {
  // In 64 bits so that a saturated deg() cannot overflow the sum.
  const std::int64_t folded = (static_cast<std::int64_t>(deg(a)) + 3780) % 360 - 180;
  return Angle(static_cast<int>(folded));
}

double AngleExt::fixRad(double r) {
  constexpr double turn = 2 * std::numbers::pi;
  // Turn by turn is exact and what stored poses expect; far out (or infinite)
  // that walk would never end, so reduce such values in one step first.
  if (!(std::fabs(r) <= turn * 1048576.0)) r = std::fmod(r, turn);
  while (r > std::numbers::pi) r -= turn;
  while (r < -std::numbers::pi) r += turn;
  return r;
}

double AngleExt::oneFrameRadianForCircleTimeOf(const Angle&, double t) {
  return 2 * std::numbers::pi / t;
}

}  // namespace body
