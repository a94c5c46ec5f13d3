#pragma once
// The one way the game turns a double into a whole number "truncated toward
// zero". A plain static_cast is undefined for NaN and for values beyond the
// target's range, and degenerate poses do produce NaN angles, so every such
// conversion goes through here: NaN gives 0 and out-of-range values stick at
// the nearest limit.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace core {

template <class Int>
constexpr Int saturatingTrunc(double v) {
  static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
  // 2^(bits-1) is exact in a double; everything in [-2^(bits-1), 2^(bits-1))
  // truncates into range.
  constexpr double limit = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
  // Nearly every value is in range: one test (false for NaN) before the rest are asked.
  if (v < limit && v > -limit) [[likely]]
    return static_cast<Int>(v);
  if (v != v) return 0;
  if (v >= limit) return std::numeric_limits<Int>::max();
  if (v <= -limit) return std::numeric_limits<Int>::min();
  return static_cast<Int>(v);
}

// Signed 32-bit result: what the rules mean by "truncated toward zero".
constexpr std::int32_t truncToInt(double v) {
  return saturatingTrunc<std::int32_t>(v);
}

// Signed 64-bit result, for the few sums that need the width.
constexpr std::int64_t truncToInt64(double v) {
  return saturatingTrunc<std::int64_t>(v);
}

}  // namespace core
