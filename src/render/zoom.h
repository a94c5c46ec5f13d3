#pragma once
// Zoom: the scale of a draw on each screen axis. Merging two zooms multiplies
// them axis by axis; nothing clamps a zoom (saturate gives it back as it is).
//
// An immutable value: every operation gives a new one. No value equality.
#include <cstdint>

namespace render {

class Zoom {
 public:
  static const Zoom ONE;

  constexpr Zoom(double zoomX, double zoomY) : zoomX_(zoomX), zoomY_(zoomY) {}
  // Both axes.
  static constexpr Zoom getInstance(double xy) { return Zoom(xy, xy); }
  static constexpr Zoom getInstance(double x, double y) { return Zoom(x, y); }
  static constexpr Zoom zoom(double x, double y) { return Zoom(x, y); }
  static constexpr Zoom zoom(double xy) { return Zoom(xy, xy); }
  static constexpr Zoom zoom(int xy) { return Zoom(static_cast<double>(xy), static_cast<double>(xy)); }
  static constexpr Zoom one() { return Zoom(1.0, 1.0); }
  static const Zoom& immutableOne() { return ONE; }
  constexpr Zoom clone() const { return *this; }

  constexpr double zoomX() const { return zoomX_; }
  constexpr double zoomY() const { return zoomY_; }
  constexpr double get() const { return zoomX_; }

  constexpr Zoom plus(const Zoom& o) const { return Zoom(zoomX_ + o.zoomX_, zoomY_ + o.zoomY_); }
  constexpr Zoom plus(double o) const { return Zoom(zoomX_ + o, zoomY_ + o); }
  constexpr Zoom minus(const Zoom& o) const { return Zoom(zoomX_ - o.zoomX_, zoomY_ - o.zoomY_); }
  constexpr Zoom minus(double o) const { return Zoom(zoomX_ - o, zoomY_ - o); }
  constexpr Zoom multiple(const Zoom& o) const { return Zoom(zoomX_ * o.zoomX_, zoomY_ * o.zoomY_); }
  constexpr Zoom multiple(double o) const { return Zoom(zoomX_ * o, zoomY_ * o); }
  constexpr Zoom divide(const Zoom& o) const { return Zoom(zoomX_ / o.zoomX_, zoomY_ / o.zoomY_); }
  constexpr Zoom divide(double o) const { return Zoom(zoomX_ / o, zoomY_ / o); }
  constexpr const Zoom& saturate() const { return *this; }
  constexpr Zoom baseInstance() const { return Zoom(1.0, 1.0); }
  constexpr Zoom provideZero() const { return Zoom(0.0, 0.0); }
  constexpr Zoom provideOne() const { return Zoom(1.0, 1.0); }
  constexpr Zoom merge(const Zoom& o) const { return Zoom(zoomX_ * o.zoomX_, zoomY_ * o.zoomY_); }
  // n / (n + m) of the way to o, axis by axis.
  Zoom midOf(const Zoom& o, double n, double m) const;

  // Zoom keys: trunc(z * 1000 / 10), and back as k * 10 / 1000.
  static std::int32_t zoom2key(double z);
  static double key2zoom(std::int32_t k) { return k * 10.0 / 1000; }

 private:
  double zoomX_;
  double zoomY_;
};

inline constexpr Zoom Zoom::ONE{1.0, 1.0};

}  // namespace render
