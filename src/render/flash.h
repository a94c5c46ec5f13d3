#pragma once
// Flash: a tint of a draw toward a colour. power 0 is no flash, 1 the full
// tint (clamped to 0..1 when drawn); the colour is Color::EMPTY when none was
// given. Merging two flashes keeps the stronger power and blends the colours
// weighted by each other's power.
//
// An immutable value: every operation gives a new one, or, where said, one of
// its operands unchanged. No value equality.
#include <cstdint>

#include "render/color.h"

namespace render {

class Flash {
 public:
  static const Flash ZERO;  // power 0, empty colour

  constexpr Flash(double power, Color color) : power_(power), color_(color) {}
  // Empty colour.
  static constexpr Flash getInstance(double power) { return Flash(power, Color::EMPTY); }
  static constexpr Flash getInstance(double power, Color color) { return Flash(power, color); }
  static constexpr Flash flash(double power, Color color) { return Flash(power, color); }
  static constexpr Flash flash(double power, std::int32_t r, std::int32_t g, std::int32_t b) {
    return Flash(power, Color(r, g, b));
  }
  static constexpr Flash flash(int power, std::int32_t r, std::int32_t g, std::int32_t b) {
    return Flash(static_cast<double>(power), Color(r, g, b));
  }
  static constexpr Flash zero() { return Flash(0.0, Color::EMPTY); }
  static const Flash& immutableZero() { return ZERO; }
  constexpr Flash clone() const { return *this; }

  constexpr double power() const { return power_; }
  constexpr const Color& color() const { return color_; }

  // power * rate, the same colour.
  constexpr Flash mulPower(double rate) const { return Flash(power_ * rate, color_); }
  // power clamped to 0..1.
  constexpr double saturatePower() const { return power_ < 0.0 ? 0.0 : (power_ > 1.0 ? 1.0 : power_); }

  Flash plus(const Flash& o) const { return Flash(power_ + o.power_, color_.plus(o.color_)); }
  Flash plus(double o) const { return Flash(power_ + o, color_.plus(o)); }
  Flash minus(const Flash& o) const { return Flash(power_ - o.power_, color_.minus(o.color_)); }
  Flash minus(double o) const { return Flash(power_ - o, color_.minus(o)); }
  Flash multiple(const Flash& o) const { return Flash(power_ * o.power_, color_.multiple(o.color_)); }
  Flash multiple(double o) const { return Flash(power_ * o, color_.multiple(o)); }
  // The colours divide channel by channel in integers: a zero channel in o fails.
  Flash divide(const Flash& o) const { return Flash(power_ / o.power_, color_.divide(o.color_)); }
  Flash divide(double o) const { return Flash(power_ / o, color_.divide(o)); }
  Flash saturate() const { return Flash(saturatePower(), color_.saturate()); }
  Flash baseInstance() const { return Flash(0.0, color_); }
  Flash provideZero() const { return Flash(0.0, Color(0, 0, 0)); }
  Flash provideOne() const { return Flash(1.0, Color(1, 1, 1)); }
  // o unchanged when its power is 0; else this flash unchanged when its power
  // is 0; else the larger power with colour.midOf(o.colour, power, o.power).
  Flash merge(const Flash& o) const;
  Flash midOf(const Flash& o, double n, double m) const;

  // Flash keys: trunc(f * 100), and back as k / 100.
  static std::int32_t flash2key(double f);
  static double key2flash(std::int32_t k) { return k / 100.0; }

 private:
  double power_;
  Color color_;
};

inline constexpr Flash Flash::ZERO{0.0, Color::EMPTY};

}  // namespace render
