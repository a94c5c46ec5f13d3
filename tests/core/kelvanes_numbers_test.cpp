/*
 * Checks how core turns text and doubles into numbers and keeps values within bounds, mostly at
 * the edges of each range. The parsers come in two manners: the lenient ones answer 0 or false for
 * bad or absent text, while the strict ones throw a different exception for absent, malformed and
 * out-of-range text. Much of it is table-driven: a local struct holds input and expected result,
 * one loop runs the rows, and the input is streamed into the failure message so that a broken row
 * can be found.
 */
#include "core/kelvanes_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// NaN is unequal to itself, so EXPECT_EQ against it would fail even on a right answer; a NaN
// result is checked with std::isnan instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(KelvanesNumbers, IntegerTexts) {
  struct Case {
    std::string text;
    int toInt;
    // A 0 from toInt is ambiguous, since "0" and bad text both give it; these two flags tell the
    // cases apart.
    bool isInteger, isLong;
  };
  // White space is dropped around the number but not between sign and digits. 9223372036854775808
  // is 2^63, one past the largest 64-bit value, while its negative is exactly the smallest, so
  // only the latter is a long.
  const std::vector<Case> cases{
      {" -12 ", -12, true, true},
      {"+7", 7, true, true},
      {"007", 7, true, true},
      {"\u3000 5\t", 5, true, true},
      {"-2147483648", kMin, true, true},
      {"2147483647", kMax, true, true},
      {"2147483648", 0, false, true},  // beyond 32 bits: 0, but still a long
      {"9223372036854775808", 0, false, false},
      {"-9223372036854775808", 0, false, true},
      {"1.5", 0, false, false},
      {"1,000", 0, false, false},
      {"", 0, false, false},
      {"-", 0, false, false},
      {"- 5", 0, false, false},
      {"5a", 0, false, false},
      {"１２", 0, false, false},  // only ASCII digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::toInt(c.text), c.toInt) << c.text;
    EXPECT_EQ(core::isInteger(c.text), c.isInteger) << c.text;
    EXPECT_EQ(core::isLong(c.text), c.isLong) << c.text;
  }
  const std::optional<std::string> null;
  EXPECT_EQ(core::toInt(null), 0);
  EXPECT_FALSE(core::isInteger(null));
  EXPECT_FALSE(core::isLong(null));
}

TEST(KelvanesNumbers, StrictParsersThrowByKind) {
  // The smallest long has no positive counterpart, so a parser that read the digits first and
  // negated afterwards would overflow here.
  EXPECT_EQ(core::toLong(" -9223372036854775808 "), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(core::toLong("9223372036854775808"), core::OverflowException);
  EXPECT_THROW(core::toLong("12x"), core::FormatException);
  EXPECT_THROW(core::toLong(std::optional<std::string>()), core::ArgumentNullException);

  EXPECT_EQ(core::parseInt(std::vector<std::string>{"1", " 2 "}), (std::vector<int>{1, 2}));
  // One bad element fails the whole call; the caller gets no partial list.
  EXPECT_THROW(core::parseInt(std::vector<std::string>{"1", "two", "3"}), core::FormatException);
  EXPECT_THROW(core::parseInt(std::vector<std::optional<std::string>>{std::nullopt}),
               core::ArgumentNullException);

  struct Bool {
    std::string text;
    bool value;
  };
  for (const Bool& c :
       std::vector<Bool>{{"True", true}, {" false ", false}, {"TRUE", true}, {"fAlSe", false}}) {
    EXPECT_EQ(core::toBoolean(c.text), c.value) << c.text;
  }
  EXPECT_THROW(core::toBoolean("yes"), core::FormatException);
  EXPECT_THROW(core::toBoolean("1"), core::FormatException);
  EXPECT_THROW(core::toBoolean(std::optional<std::string>()), core::ArgumentNullException);
}

TEST(KelvanesNumbers, DoubleTexts) {
  struct Case {
    std::string text;
    double value;
  };
  // Commas before the decimal point are skipped without checking for groups of three, so "1,2,3"
  // reads as 123. A value too small for a double, such as 1e-400, becomes 0 rather than an error.
  const std::vector<Case> values{
      {"1.5", 1.5},    {" -0.25 ", -0.25},  {".5", 0.5},         {"5.", 5.0},
      {"1e3", 1000.0}, {"-1.5E-2", -0.015}, {"1,234.5", 1234.5}, {"1,2,3", 123.0},
      {"+2", 2.0},     {"1e-400", 0.0},     {"0.1", 0.1},
  };
  for (const Case& c : values) EXPECT_EQ(core::toDouble(c.text), c.value) << c.text;

  for (const std::string bad : {"", ".", "e5", "1e", "1e+", ",5", "1.2.3", "1.5,0", "0x10", "NaN", "1 2"}) {
    EXPECT_THROW(core::toDouble(bad), core::FormatException) << bad;
  }
  EXPECT_THROW(core::toDouble("1e400"), core::OverflowException);
  EXPECT_THROW(core::toDouble("-1e400"), core::OverflowException);
  EXPECT_THROW(core::toDouble(std::optional<std::string>()), core::ArgumentNullException);
}

TEST(KelvanesNumbers, TruncationOfDoubles) {
  struct Case {
    double value;
    int expected;
  };
  // In C++ a plain cast of an out-of-range double to int is undefined, so the limits are pinned
  // here. Text beyond the range gives 0 instead, as IntegerTexts shows.
  const std::vector<Case> cases{
      {-2.7, -2}, {2.7, 2}, {kNaN, 0}, {1e10, kMax}, {-1e10, kMin}, {-2147483648.9, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(core::toInt(c.value), c.expected) << c.value;
}

TEST(KelvanesNumbers, BoundsAndRanges) {
  EXPECT_EQ(core::coerceIn(5, 10, 0), 10);  // a above b gives a
  EXPECT_EQ(core::coerceIn(-3, 0, 10), 0);
  EXPECT_EQ(core::coerceIn(15, 0, 10), 10);
  EXPECT_DOUBLE_EQ(core::coerceIn(0.5, 0, 1), 0.5);  // int bounds with a double target work in double
  EXPECT_FLOAT_EQ(core::coerceIn(2.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_TRUE(std::isnan(core::coerceIn(kNaN, 0.0, 1.0)));

  struct Range {
    double value, from, to;
    bool in;
  };
  // Both ends belong to the range. NaN lies in no range, so isNotIn must be true for it.
  const std::vector<Range> ranges{
      {10, 0, 10, true}, {0, 0, 10, true}, {-1, 0, 10, false}, {11, 0, 10, false}, {kNaN, 0, 10, false},
  };
  for (const Range& r : ranges) {
    EXPECT_EQ(core::isIn(r.value, r.from, r.to), r.in) << r.value;
    EXPECT_EQ(core::isNotIn(r.value, r.from, r.to), !r.in) << r.value;
  }
  EXPECT_TRUE(core::isIn(10, 0, 10));
  EXPECT_FALSE(core::isNotIn(10, 0, 10));
}

TEST(KelvanesNumbers, AngleMerge) {
  constexpr double pi = std::numbers::pi;
  // The sum is brought back to within half a turn of zero: 3 + 3 = 6 exceeds pi, so one turn of 2
  // pi comes off, leaving about -0.283.
  EXPECT_DOUBLE_EQ(core::angleMerge(3, 3), 6 - 2 * pi);
  EXPECT_DOUBLE_EQ(core::angleMerge(-3, -3), -6 + 2 * pi);
  EXPECT_DOUBLE_EQ(core::angleMerge(1, 2), 3);
  EXPECT_NEAR(core::angleMerge(10 * pi, 0.5), 0.5, 1e-12);
  // Values no angle can hold end instead of turning for ever.
  EXPECT_TRUE(std::isnan(core::angleMerge(std::numeric_limits<double>::infinity(), 0)));
  // Near 1e300 neighbouring doubles lie much further apart than 2 pi, so taking off one turn at a
  // time would never change the value.
  EXPECT_LE(std::fabs(core::angleMerge(1e300, 0)), pi);
}

TEST(KelvanesNumbers, OrdinalSuffix) {
  struct Case {
    int n;
    const char* suffix;
  };
  // The result is the suffix alone, without the digits. Negative numbers take "th" whatever their
  // last digit; in C++ -21 % 10 is -1, not 1.
  const std::vector<Case> cases{
      {1, "st"},  {21, "st"},  {101, "st"}, {111, "st"},  // the teen test looks at the whole number
      {2, "nd"},  {112, "nd"}, {3, "rd"},   {113, "rd"}, {23, "rd"}, {11, "th"},  {12, "th"},   {13, "th"},
      {20, "th"}, {0, "th"},   {4, "th"},   {-1, "th"},  {-2, "th"}, {-21, "th"}, {kMin, "th"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::toOrdinalString(c.n), c.suffix) << c.n;
}

}  // namespace
