/*
 * Pins down the text that core::format produces for numbered items such as {0:F1}. The tests go
 * from rounding of floating-point values through default forms and integer arguments to escapes
 * and malformed texts, with the larger groups written as tables that one loop runs through. The
 * Shape enumeration and the Named struct supply an enum member and an object with toString() as
 * arguments.
 */
#include "core/composite_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"

namespace {

// The list is written once and expanded twice, inside the class and again below it, so a member
// added here reaches both places.
#define TEST_SHAPE_MEMBERS(X) \
  X(CIRCLE)                   \
  X(SQUARE)

class Shape final : public core::KelvaneEnum<Shape> {
  KELVANE_ENUM(Shape, TEST_SHAPE_MEMBERS)
 private:
  constexpr explicit Shape(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define TEST_SHAPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Shape, NAME)
TEST_SHAPE_MEMBERS(TEST_SHAPE_DEFINE)
#undef TEST_SHAPE_DEFINE

struct Named {
  std::string toString() const { return "named"; }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Ties are decided on the binary value that the double holds, not on the digits in the source.
// 0.125 is exact, so F2 meets a true half and gives 0.13, while 2.675 is stored as about
// 2.6749999999999998 and gives 2.67.
TEST(CompositeFormat, RoundsHalfAwayFromZeroOnTheExactValue) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  // In the {0:00} rows the zeros set a minimum number of digits: 7 fills up to 0007, 1234 is not
  // cut by 000, and the minus sign is not counted, so -3 gives -03.
  const std::vector<Case> cases{
      {"{0:F2}", 0.125, "0.13"},  // exactly a half: away from zero
      {"{0:F2}", -0.125, "-0.13"},
      {"{0:F2}", 2.675, "2.67"},  // the double lies just below 2.675
      {"{0:F2}", 1.005, "1.00"},  // ... and just below 1.005
      {"{0:F0}", 0.5, "1"},
      {"{0:F0}", -0.5, "-1"},
      {"{0:F0}", 1.5, "2"},
      {"{0:F0}", 2.5, "3"},  // not to even
      {"{0:F1}", 0.25, "0.3"},
      {"{0:F1}", 0.05, "0.1"},  // the double lies just above 0.05
      {"{0:F1}", 9.96, "10.0"},
      {"{0:F1}", -0.04, "0.0"},  // no minus sign on a zero
      {"{0:F1}", 3.0, "3.0"},
      {"{0:F}", 1.0, "1.00"},
      {"{0:F2}", 1e20, "100000000000000000000.00"},
      {"{0:F1}", 1e-300, "0.0"},
      {"{0:00}", 4.5, "05"},
      {"{0:00}", 4.49, "04"},
      {"{0:00}", -3.0, "-03"},
      {"{0:000}", 1234.0, "1234"},
      {"{0:0000}", 7.0, "0007"},
      {"{0:F1}", kNaN, "NaN"},
      {"{0:00}", -kInf, "-Infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::format(c.format, c.value), c.expected) << c.format << " " << c.value;
  // A float is rounded on its own value: 0.15f lies above 0.15, the double 0.15 below.
  EXPECT_EQ(core::format("{0:F1}", 0.15f), "0.2");
  EXPECT_EQ(core::format("{0:F1}", 0.15), "0.1");
}

TEST(CompositeFormat, DefaultForms) {
  struct Case {
    double value;
    const char* expected;
  };
  // The rows bracket the change to exponent form: 1e14 is still written out and 1e15 is not,
  // 0.0001 is plain and 0.00001 is not. Negative zero loses its sign here too.
  const std::vector<Case> doubles{
      {0.1, "0.1"},       {1.0 / 3, "0.3333333333333333"},
      {100, "100"},       {1e14, "100000000000000"},
      {1e15, "1E+15"},    {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"}, {0.00001, "1E-05"},
      {-2.5, "-2.5"},     {-0.0, "0"},
      {kNaN, "NaN"},      {-kInf, "-Infinity"},
  };
  for (const Case& c : doubles) EXPECT_EQ(core::format("{0}", c.value), c.expected) << c.value;
  EXPECT_EQ(core::format("{0}", 0.1f), "0.1");
  EXPECT_EQ(core::format("{0}", 2.3f), "2.3");
  // A float changes to exponent form sooner than a double, already at 1e7, so the formatter has to
  // know the argument's own type.
  EXPECT_EQ(core::format("{0}", 1e7f), "1E+07");

  // Absent values of three kinds, a null text, an empty optional and a null enum pointer, give an
  // empty piece of text and not the word null.
  const char* nullText = nullptr;
  const std::optional<std::string> noText;
  const Shape* noShape = nullptr;
  EXPECT_EQ(
      core::format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", -42, "text", true, nullText, std::string("s"), noText, 'c'),
      "-42|text|True||s||c");
  EXPECT_EQ(core::format("{0} {1} {2}", &Shape::SQUARE, noShape, Named{}), "SQUARE  named");
  // The ends of both 64-bit ranges: negating the smallest signed value would overflow, and the
  // largest unsigned one does not fit a signed type.
  EXPECT_EQ(core::format("{0} {1}", std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::uint64_t>::max()),
            "-9223372036854775808 18446744073709551615");
}

TEST(CompositeFormat, NumericFormatsOnIntegers) {
  EXPECT_EQ(core::format("{0:F1}", 5), "5.0");
  EXPECT_EQ(core::format("{0:00}:{1:00}", 1, 5), "01:05");
  EXPECT_EQ(core::format("{0:00}", -5), "-05");
  EXPECT_EQ(core::format("{0:00}", 123), "123");
  EXPECT_EQ(core::format("{0:F0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  // Formats mean nothing to texts and are ignored there.
  EXPECT_EQ(core::format("{0:F1}", "abc"), "abc");
}

TEST(CompositeFormat, ItemsEscapesAndErrors) {
  EXPECT_EQ(core::format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(core::format("{{0}} }}{{"), "{0} }{");
  // A space is accepted after the index but not before it; "{ 0}" is among the malformed texts
  // below.
  EXPECT_EQ(core::format("{0 }", 1), "1");
  EXPECT_EQ(core::format("plain"), "plain");

  // One argument is passed, so {1} fails because its index is out of range, the others because of
  // their syntax. An alignment such as {0,5} or a number format such as X throws and is not
  // silently ignored.
  const std::vector<const char*> malformed{
      "{1}", "{", "}", "{0", "{a}", "{ 0}", "{0:F1", "{0,5}", "{0:X}", "{0:0.0}", "{0:F1{}", "{-1}", "a}b",
  };
  for (const char* f : malformed) EXPECT_THROW(core::format(f, 7), core::FormatException) << f;
}

}  // namespace
