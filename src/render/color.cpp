/*
 * Does channel-by-channel arithmetic on colours, through small integer helpers that share one
 * overflow policy. Sums, differences and products go through unsigned arithmetic and wrap; results
 * computed in double come back through core::truncToInt. Nothing clamps on the way, so a caller
 * that needs 0..255 asks for it with saturate() or the saturate getters.
 */
#include "render/color.h"

#include <limits>

#include "core/exceptions.h"
#include "core/grads.h"
#include "core/truncate.h"

namespace render {

namespace {

using Int = std::int32_t;
using UInt = std::uint32_t;

// Signed overflow is undefined in C++, so add, sub and mul compute unsigned and convert back here:
// 2147483647 + 1 gives -2147483648.
Int wrap(UInt v) {
  return static_cast<Int>(v);
}
Int add(Int a, Int b) {
  return wrap(static_cast<UInt>(a) + static_cast<UInt>(b));
}
Int sub(Int a, Int b) {
  return wrap(static_cast<UInt>(a) - static_cast<UInt>(b));
}
Int mul(Int a, Int b) {
  return wrap(static_cast<UInt>(a) * static_cast<UInt>(b));
}
// Both throwing cases are undefined for a plain int division; the second is the one quotient,
// 2147483648, that no int holds.
Int div(Int a, Int b) {
  if (b == 0) throw core::ArgumentException("Attempted to divide by zero.");
  if (a == std::numeric_limits<Int>::min() && b == -1) throw core::OverflowException();
  return a / b;
}
Int clamp255(Int v) {
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}
Int mix(Int a, Int b, double n, double m) {
  return core::truncToInt(Chainable::Grads::mid(a, b, n, m));
}

}  // namespace

Int Color::saturateGetR() const {
  return clamp255(r_);
}
Int Color::saturateGetG() const {
  return clamp255(g_);
}
Int Color::saturateGetB() const {
  return clamp255(b_);
}
double Color::saturateOneR() const {
  return saturateGetR() / 255.0;
}
double Color::saturateOneG() const {
  return saturateGetG() / 255.0;
}
double Color::saturateOneB() const {
  return saturateGetB() / 255.0;
}

Color Color::plus(const Color& o) const {
  return Color(add(r_, o.r_), add(g_, o.g_), add(b_, o.b_));
}
Color Color::plus(double o) const {
  const Int d = core::truncToInt(o);
  return Color(add(r_, d), add(g_, d), add(b_, d));
}
Color Color::minus(const Color& o) const {
  return Color(sub(r_, o.r_), sub(g_, o.g_), sub(b_, o.b_));
}
Color Color::minus(double o) const {
  const Int d = core::truncToInt(o);
  return Color(sub(r_, d), sub(g_, d), sub(b_, d));
}
Color Color::multiple(const Color& o) const {
  return Color(mul(r_, o.r_), mul(g_, o.g_), mul(b_, o.b_));
}
Color Color::multiple(double o) const {
  return Color(core::truncToInt(r_ * o), core::truncToInt(g_ * o), core::truncToInt(b_ * o));
}
Color Color::divide(const Color& o) const {
  return Color(div(r_, o.r_), div(g_, o.g_), div(b_, o.b_));
}
// A zero o does not throw here, unlike a zero channel in the integer form, since the division is
// done in double.
Color Color::divide(double o) const {
  return Color(core::truncToInt(r_ / o), core::truncToInt(g_ / o), core::truncToInt(b_ / o));
}
Color Color::saturate() const {
  return Color(clamp255(r_), clamp255(g_), clamp255(b_));
}
Color Color::merge(const Color& o) const {
  return midOf(o, 0.5, 0.5);
}
// The empty checks come first so that the -1 marker is never blended as a channel value. The
// weights cross over: n weighs o and m weighs this colour, so channels 100 and 200 with n = 1, m =
// 3 give 125.
Color Color::midOf(const Color& o, double n, double m) const {
  if (isEmpty()) return o;
  if (o.isEmpty()) return *this;
  return Color(mix(r_, o.r_, n, m), mix(g_, o.g_, n, m), mix(b_, o.b_, n, m));
}

// The division truncates, so 255 becomes 16320 / 256 = 63, and -1 becomes 0: an empty colour turns
// into black.
Int Color::color2key(Int c) {
  return mul(c, 64) / 256;
}
// Steps of 4 come back, not the exact channel: 63 gives 16128 >> 6 = 252.
Int Color::key2color(Int k) {
  return mul(k, 256) >> 6;
}
Color Color::color2key(const Color& c) {
  return Color(color2key(c.r_), color2key(c.g_), color2key(c.b_));
}
Color Color::key2color(const Color& k) {
  return Color(key2color(k.r_), key2color(k.g_), key2color(k.b_));
}

Int Color::hashCode() const {
  const UInt h = ((static_cast<UInt>(r_) * 397u) ^ static_cast<UInt>(g_)) * 397u ^ static_cast<UInt>(b_);
  return wrap(h);
}

}  // namespace render
