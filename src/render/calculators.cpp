/*
 * Holds the functions behind two families: curves, which work from start, goal, reach time and
 * frame, and move-sensitive effects, which work from an average movement. The lookups at the end
 * hand out plain function pointers, curves by enum ordinal and effects by comparing the member's
 * address. Asking for an effect through the lookup of the other kind, or with null, fails with
 * IllegalStateException.
 */
#include "render/calculators.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/dim3_ext.h"
#include "core/exceptions.h"

namespace render {

namespace {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;
constexpr double pi = std::numbers::pi;

// A reach time comes from effect text; one below a frame would divide by zero
// or turn the curve round, so it counts as one frame.
constexpr std::int32_t reach(std::int32_t t) {
  return t < 1 ? 1 : t;
}

double constant(double, double goal, std::int32_t, std::int32_t) {
  return goal;
}
double linear(double s, double g, std::int32_t time, std::int32_t f) {
  const std::int32_t t = reach(time);
  // Not clamped, so the line runs on past the goal: from 0 to 10 in 20 frames, f = 5 gives 2.5 and
  // f = 30 gives 15. Multiplying by f first keeps the division in doubles.
  return s + (g - s) * f / t;
}
double linearSaturate(double s, double g, std::int32_t time, std::int32_t f) {
  const std::int32_t t = reach(time);
  // Holds the goal once f reaches t: from 0 to 10 in 20 frames, f = 30 still gives 10.
  return s + (g - s) / t * (f < t ? f : t);
}
double cosine(double s, double g, std::int32_t time, std::int32_t f) {
  const std::int32_t t = reach(time);
  // Half a cosine wave, slow at both ends: s at f = 0, the midpoint at t / 2, g at t. Beyond t it
  // swings back towards s.
  return (s + g) / 2 + (s - g) / 2 * std::cos(pi * f / t);
}
double sine(double s, double g, std::int32_t time, std::int32_t f) {
  const std::int32_t t = reach(time);
  // 2 t in double: a reach time read from a file may be near the int limit.
  return s + (g - s) * std::sin(pi * f / (2.0 * t));
}

// Indexed by ordinal, so the order must follow the declaration order of CalcurateType, and a new
// member needs its curve here or its slot stays null.
constexpr std::array<Calculators::Curve, CalcurateType::memberCount()> curves{
    &constant, &linear, &linearSaturate, &cosine, &sine};

Zoom zoomIfFast(const MoveSensitiveInput& state) {
  const double speed = Dim3Ext::ggetLength(state.averageDim3());
  return Zoom(0.0, 0.0).plus(1.0).plus(speed / 100);
}
Zoom slimIfFast(const MoveSensitiveInput& state) {
  const double speed = Dim3Ext::ggetLength(state.averageDim3());
  // The floor of 10 keeps the x factor at 1 up to a speed of 50 and the divisor above zero. A
  // speed of 100 gives 10 / 20 = 0.5.
  const double slowest = speed / 5 < 10.0 ? 10.0 : speed / 5;
  return Zoom(0.0, 0.0).plus(0.0).plus(Zoom(10 / slowest, 1.0));
}

// The step in the screen plane turned into the angle from straight up.
double directAngle(const MoveSensitiveInput& state) {
  const Dim3 v = state.averageDim3();
  const Dim3 w(v.x(), 0.0, v.z());
  // Without movement in the x-z plane there is no direction to measure, so the angle is 0.
  if (Dim3Ext::ggetLength(w) == 0.0) return 0.0;
  return Dim3Ext::angleWith(w, Dim3(0.0, 0.0, 1.0));
}
body::Angle directRot(const MoveSensitiveInput& state) {
  const double t = directAngle(state);
  return body::Angle(0.0).plus(t * (state.isLeft() ? -1.0 : 1.0));
}
body::Angle directRotRev(const MoveSensitiveInput& state) {
  return directRot(state).plus(pi);
}

Calculatable zeroZoom() {
  return Zoom(0.0, 0.0);
}
Calculatable zeroAngle() {
  return body::Angle(0.0);
}

}  // namespace

const CalcurateType* CalculateTypeInterface::asCalcurateType() const {
  // The family tag stands in for a runtime type check: the downcast is made only under the
  // matching tag.
  return family_ == Family::CURVE ? static_cast<const CalcurateType*>(this) : nullptr;
}

const MoveSensitiveEffectType* CalculateTypeInterface::asMoveSensitiveEffectType() const {
  return family_ == Family::MOVE_SENSITIVE ? static_cast<const MoveSensitiveEffectType*>(this) : nullptr;
}

Calculators::Curve Calculators::logicOf(const CalcurateType* type) {
  if (type == nullptr) throw core::ArgumentNullException("type");
  return curves[static_cast<std::size_t>(type->ordinal())];
}

Calculators::ZoomLogic Calculators::zoomLogicOf(const MoveSensitiveEffectType* type) {
  if (type == &MoveSensitiveEffectType::ZOOM_IF_FAST) return &zoomIfFast;
  if (type == &MoveSensitiveEffectType::SLIM_IF_FAST) return &slimIfFast;
  throw core::IllegalStateException();
}

Calculators::AngleLogic Calculators::angleLogicOf(const MoveSensitiveEffectType* type) {
  if (type == &MoveSensitiveEffectType::DIRECT_ROT) return &directRot;
  if (type == &MoveSensitiveEffectType::DIRECT_ROT_REV) return &directRotRev;
  throw core::IllegalStateException();
}

// The zero must be of the kind the effect produces, since Calculatable refuses to combine
// different kinds.
Calculators::Initial Calculators::initialOf(const MoveSensitiveEffectType* type) {
  if (type == &MoveSensitiveEffectType::ZOOM_IF_FAST || type == &MoveSensitiveEffectType::SLIM_IF_FAST)
    return &zeroZoom;
  if (type == &MoveSensitiveEffectType::DIRECT_ROT || type == &MoveSensitiveEffectType::DIRECT_ROT_REV)
    return &zeroAngle;
  throw core::IllegalStateException();
}

}  // namespace render
