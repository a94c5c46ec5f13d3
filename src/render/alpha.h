#pragma once
// Alpha: the opacity of a draw. 1 is opaque, 0 invisible; values outside 0..1
// are allowed and clamped only when drawn (saturate). Merging two alphas
// multiplies them.
//
// An immutable value: every operation gives a new one. There is no value
// equality on purpose (alphas are not compared, only read).
#include <cstdint>

namespace render {

class Alpha {
 public:
  static const Alpha ONE;

  // Opaque: a draw given no alpha is drawn fully.
  constexpr Alpha() = default;
  constexpr explicit Alpha(double value) : value_(value) {}
  static constexpr Alpha getInstance(double v) { return Alpha(v); }
  static constexpr Alpha alpha(double v) { return Alpha(v); }
  static constexpr Alpha alpha(int v) { return Alpha(static_cast<double>(v)); }
  static constexpr Alpha one() { return Alpha(1.0); }
  static const Alpha& immutableOne() { return ONE; }
  constexpr Alpha clone() const { return *this; }

  constexpr double value() const { return value_; }

  constexpr Alpha plus(const Alpha& o) const { return Alpha(value_ + o.value_); }
  constexpr Alpha plus(double o) const { return Alpha(value_ + o); }
  constexpr Alpha minus(const Alpha& o) const { return Alpha(value_ - o.value_); }
  constexpr Alpha minus(double o) const { return Alpha(value_ - o); }
  constexpr Alpha multiple(const Alpha& o) const { return Alpha(value_ * o.value_); }
  constexpr Alpha multiple(double o) const { return Alpha(value_ * o); }
  constexpr Alpha divide(const Alpha& o) const { return Alpha(value_ / o.value_); }
  constexpr Alpha divide(double o) const { return Alpha(value_ / o); }
  // Clamped to 0..1.
  constexpr Alpha saturate() const { return Alpha(value_ < 0.0 ? 0.0 : (value_ > 1.0 ? 1.0 : value_)); }
  constexpr Alpha baseInstance() const { return Alpha(1.0); }
  constexpr Alpha provideZero() const { return Alpha(0.0); }
  constexpr Alpha provideOne() const { return Alpha(1.0); }
  constexpr Alpha merge(const Alpha& o) const { return Alpha(value_ * o.value_); }
  // n / (n + m) of the way to o.
  Alpha midOf(const Alpha& o, double n, double m) const;

  // Alpha keys: trunc(a * 1000), and back as k / 1000.
  static std::int32_t alpha2key(double a);
  static double key2alpha(std::int32_t k) { return k / 1000.0; }

 private:
  double value_ = 1.0;
};

inline constexpr Alpha Alpha::ONE{1.0};

}  // namespace render
