/*
 * Pins how core::truncToInt and core::truncToInt64 turn a double into an integer: the fraction is
 * dropped toward zero, a value out of range stops at the nearer limit, and NaN gives 0.
 */
#include "core/truncate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();

TEST(Truncate, TowardZeroSaturatingAndNaNIsZero) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // 2147483647.9 merely loses its fraction, while 2147483648.0 is already one past the maximum;
  // both must end at kMax32.
  const Case cases[] = {
      {2.7, 2},
      {-2.7, -2},
      {-0.5, 0},
      {0.0, 0},
      {std::nan(""), 0},
      {2147483647.0, kMax32},
      {2147483647.9, kMax32},
      {2147483648.0, kMax32},
      {1e300, kMax32},
      {std::numeric_limits<double>::infinity(), kMax32},
      {-2147483648.0, kMin32},
      {-2147483648.9, kMin32},
      {-2147483649.0, kMin32},
      {-std::numeric_limits<double>::infinity(), kMin32},
  };
  for (const Case& c : cases) EXPECT_EQ(core::truncToInt(c.in), c.out) << c.in;
}

TEST(Truncate, SixtyFourBitLimits) {
  // 9.3e18 lies just beyond the int64 limit of about 9.22e18.
  EXPECT_EQ(core::truncToInt64(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(core::truncToInt64(-9.3e18), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(core::truncToInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(core::truncToInt64(4294967296.5), 4294967296LL);
  EXPECT_EQ(core::truncToInt64(std::nan("")), 0);
}

}  // namespace
