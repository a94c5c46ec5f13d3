#pragma once
// Helpers over Angle: whole degrees, folding and small constructors.
#include <cstdint>
#include <numbers>

#include "core/angle.h"
#include "core/truncate.h"

namespace body {

class AngleExt {
 public:
  // Shared zero of the helpers (a value of its own, apart from Angle::ZERO).
  static const Angle ZERO;

  // Whole degrees, radian * 180 / pi truncated toward zero (NaN gives 0, huge
  // values stick at the 32-bit limits).
  // (Here in the header: drawing asks for two per part per frame.)
  static std::int32_t deg(const Angle& a) { return deg(a.radian()); }
  static std::int32_t deg(double radian) { return core::truncToInt(radian * 180 / std::numbers::pi); }
  static std::int32_t absDeg(const Angle& a);
  static double degToRad(int deg);

  // The azimuth folded into -180..179 whole degrees:
  // ((deg(a) + 3780) mod 360) - 180, the remainder taking the dividend's sign.
  static Angle fixForAzi(const Angle& a);

  static Angle add(const Angle& a, const Angle& b) { return Angle(a.radian() + b.radian()); }
  static Angle sub(const Angle& a, const Angle& b) { return Angle(a.radian() - b.radian()); }
  static Angle multiple(const Angle& a, double k) { return Angle(a.radian() * k); }

  // r brought into -pi..pi (both ends included) by whole turns.
  static double fixRad(double r);

  static Angle rev(const Angle& a) { return a.multiple(-1.0); }
  static double angleRev(double r) { return -r; }
  static Angle clone(const Angle& a) { return Angle(a.radian()); }
  // The turn per frame that completes a circle in t frames.
  static double oneFrameRadianForCircleTimeOf(const Angle& a, double t);

  // The receiver is ignored by these three.
  static Angle zero(const Angle&) { return Angle(); }
  static const Angle& immutableZero(const Angle&) { return ZERO; }
  static Angle angle(const Angle&, int deg) { return Angle(deg); }
};

inline constexpr Angle AngleExt::ZERO{0.0};

}  // namespace body
