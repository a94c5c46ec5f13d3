#pragma once
// Angle: every angle of the body model, of the drawing layer's rotations and of
// what motion chains interpolate.
//
// An immutable radian value held by value: the solver makes about a hundred of
// them per blended pose and frame, so there is no object identity to share and
// no heap behind it. It is never folded into -pi..pi (a part may turn several
// times). No value equality is offered on purpose: code that means "the same
// angle" compares radian() explicitly.
//
// Whole degrees are made as deg * pi / 180 and read back (AngleExt::deg) as
// radian * 180 / pi truncated toward zero, so some whole degrees come back one
// nearer zero (30 -> 29); pose files rely on exactly that.
#include <numbers>

#include "core/gradatable.h"

namespace body {

class Angle {
 public:
  static const Angle ZERO;

  constexpr Angle() = default;
  constexpr explicit Angle(double radian) : radian_(radian) {}
  // Degrees: the product is taken first, then divided by 180.
  constexpr explicit Angle(int deg) : radian_(deg * std::numbers::pi / 180) {}

  static constexpr Angle getInstance(double radian) { return Angle(radian); }
  static constexpr Angle getInstance(int deg) { return Angle(deg); }
  static constexpr Angle zero() { return Angle(); }
  static const Angle& immutableZero() { return ZERO; }

  constexpr double radian() const { return radian_; }

  // The arithmetic that render parameters share (their operands must be angles).
  constexpr Angle plus(const Angle& o) const { return Angle(radian_ + o.radian_); }
  constexpr Angle plus(double o) const { return Angle(radian_ + o); }
  constexpr Angle minus(const Angle& o) const { return Angle(radian_ - o.radian_); }
  constexpr Angle minus(double o) const { return Angle(radian_ - o); }
  constexpr Angle multiple(const Angle& o) const { return Angle(radian_ * o.radian_); }
  constexpr Angle multiple(double o) const { return Angle(radian_ * o); }
  constexpr Angle divide(const Angle& o) const { return Angle(radian_ / o.radian_); }
  constexpr Angle divide(double o) const { return Angle(radian_ / o); }
  // No clamping and no folding: the very same angle.
  constexpr const Angle& saturate() const { return *this; }
  constexpr Angle baseInstance() const { return Angle(); }
  constexpr Angle provideZero() const { return Angle(); }
  // One degree, not one radian: the unit step of a rotation parameter.
  constexpr Angle provideOne() const { return Angle(std::numbers::pi / 180); }
  // Merging two rotations adds them.
  constexpr Angle merge(const Angle& o) const { return Angle(radian_ + o.radian_); }

  // The angle between this one (weight m) and oo (weight n), taken the short way
  // round; see Grads::angleMid.
  Angle midOf(const Angle& oo, double n, double m) const;

 private:
  double radian_ = 0.0;
};

inline constexpr Angle Angle::ZERO{0.0};

static_assert(Gradatable<Angle>);

}  // namespace body
