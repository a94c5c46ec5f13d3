/*
 * Exercises the arithmetic of the small render value types (colour, alpha, zoom, flash) and of
 * Calculatable, the wrapper that holds one of them or an angle. Value tests come first, so the
 * wrapper tests near the end can reuse results already pinned there, such as the flash blend 85,
 * 0, 170. Inputs are fixed constants and no state passes between tests. Rounding direction, empty
 * colours, 32-bit wrapping and the exception types raised are all part of what is checked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/angle.h"
#include "core/exceptions.h"
#include "render/alpha.h"
#include "render/calculatable.h"
#include "render/color.h"
#include "render/flash.h"
#include "render/zoom.h"

namespace {

using render::Alpha;
using render::Calculatable;
using render::Color;
using render::Flash;
using render::Zoom;

// The checks are non-fatal, so one call reports every channel that differs. Failures point at
// lines in this helper, which is why table-driven callers pass a label naming the row.
void expectColor(const Color& c, int r, int g, int b, const std::string& what = "") {
  EXPECT_EQ(c.r(), r) << what;
  EXPECT_EQ(c.g(), g) << what;
  EXPECT_EQ(c.b(), b) << what;
}

// ---------------------------------------------------------------- Color

TEST(Color, ChannelArithmeticTruncatesDoublesTowardZero) {
  const Color c(10, 20, 255);
  struct Case {
    const char* what;
    Color got;
    int r, g, b;
  };
  // For plus and minus the double is truncated before it is applied: 10 plus -2.9 is 10 - 2 = 8,
  // whereas truncating the sum 7.1 would give 7. For multiple the product is truncated instead:
  // 255 * 0.5 = 127.5 becomes 127. Results may leave 0..255, as 258 and -10 do, until saturate
  // clamps them.
  const Case cases[] = {
      {"plus(o)", c.plus(Color(1, 2, 3)), 11, 22, 258},
      {"plus(2.9)", c.plus(2.9), 12, 22, 257},
      {"plus(-2.9)", c.plus(-2.9), 8, 18, 253},
      {"minus(o)", c.minus(Color(20, 0, 5)), -10, 20, 250},
      {"minus(1.5)", c.minus(1.5), 9, 19, 254},
      {"multiple(o)", c.multiple(Color(2, 3, 0)), 20, 60, 0},
      {"multiple(0.5)", Color(255, 255, 255).multiple(0.5), 127, 127, 127},
      {"multiple(-0.5)", Color(255, 3, 0).multiple(-0.5), -127, -1, 0},
      {"divide(o)", Color(-7, 7, 9).divide(Color(2, 2, 10)), -3, 3, 0},
      {"divide(2.0)", Color(-7, 7, 9).divide(2.0), -3, 3, 4},
      {"saturate", Color(-5, 128, 300).saturate(), 0, 128, 255},
      {"EMPTY.saturate", Color::EMPTY.saturate(), 0, 0, 0},
      {"baseInstance", c.baseInstance(), 0, 0, 0},
      {"provideZero", c.provideZero(), 0, 0, 0},
      {"provideOne", c.provideOne(), 1, 1, 1},
  };
  for (const Case& k : cases) expectColor(k.got, k.r, k.g, k.b, k.what);
  // Sums wrap at the 32-bit limit instead of overflowing.
  expectColor(Color(std::numeric_limits<int>::max(), 0, 0).plus(Color(1, 0, 0)),
              std::numeric_limits<int>::min(), 0, 0);
  // One zero channel in the divisor is enough to fail, even though red and blue divide normally.
  EXPECT_THROW(c.divide(Color(1, 0, 1)), core::ArgumentException);
  // The quotient would be 2^31, one more than an int can hold, so this division throws where plus
  // wraps.
  EXPECT_THROW(Color(std::numeric_limits<int>::min(), 1, 1).divide(Color(-1, 1, 1)), core::OverflowException);
}

TEST(Color, BlendingGivesWayToAnEmptyColour) {
  // Two real colours average per channel with truncation: (255 + 0) / 2 gives 127.
  expectColor(Color(255, 0, 0).merge(Color(0, 0, 255)), 127, 0, 127);
  expectColor(Color::EMPTY.merge(Color(0, 0, 255)), 0, 0, 255);
  expectColor(Color(0, 0, 255).merge(Color::EMPTY), 0, 0, 255);
  expectColor(Color::EMPTY.merge(Color::EMPTY), -1, -1, -1);
  // n weighs the other colour: a quarter of the way from black to (100, 200, 40).
  expectColor(Color::BLACK.midOf(Color(100, 200, 40), 0.25, 0.75), 25, 50, 10);
  EXPECT_TRUE(Color::EMPTY.isEmpty());
  // Red alone decides emptiness: -1 there marks the colour empty whatever green and blue hold, and
  // -1 in the other two channels does not. Arithmetic that leaves red at -1 therefore yields a
  // colour that merge treats as absent.
  EXPECT_TRUE(Color(-1, 5, 5).isEmpty());
  EXPECT_FALSE(Color(0, -1, -1).isEmpty());
}

TEST(Color, EqualityHashAndKeys) {
  EXPECT_TRUE(Color(1, 2, 3) == Color(1, 2, 3));
  EXPECT_FALSE(Color(1, 2, 3) == Color(1, 2, 4));
  // Multiplication binds tighter than ^, so the expected value is ((r * 397) ^ g) * 397 ^ b.
  EXPECT_EQ(Color(1, 2, 3).hashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
  // Wraps instead of overflowing: 2^31 - 1 times 397 in 32 bits.
  EXPECT_EQ(Color(std::numeric_limits<int>::max(), 0, 0).hashCode(), 2147326039);
  EXPECT_EQ(Color(-1, -1, -1).hashCode(), ((-397 ^ -1) * 397) ^ -1);

  struct Case {
    int c, key, back;
  };
  // A key is the channel divided by 4 and truncated toward zero, so the round trip loses the
  // remainder: 255 becomes 63 and returns as 252. The negative rows rule out an arithmetic right
  // shift, which would turn -5 into -2 instead of -1.
  const Case cases[] = {{255, 63, 252}, {4, 1, 4}, {3, 0, 0}, {-5, -1, -4}, {-255, -63, -252}};
  for (const Case& k : cases) {
    EXPECT_EQ(Color::color2key(k.c), k.key) << k.c;
    EXPECT_EQ(Color::key2color(k.key), k.back) << k.c;
  }
  expectColor(Color::color2key(Color(255, 4, 3)), 63, 1, 0);
  EXPECT_EQ(Color(300, -4, 128).saturateGetR(), 255);
  EXPECT_EQ(Color(300, -4, 128).saturateGetG(), 0);
  // The channel is scaled to 0..1 by 255: 51 / 255 = 0.2.
  EXPECT_DOUBLE_EQ(Color(300, -4, 51).saturateOneB(), 0.2);
}

// ---------------------------------------------------------------- Alpha, Zoom

TEST(AlphaAndZoom, ArithmeticAndSaturation) {
  EXPECT_EQ(Alpha(1.5).saturate().value(), 1);
  EXPECT_EQ(Alpha(-0.2).saturate().value(), 0);
  EXPECT_EQ(Alpha(0.4).saturate().value(), 0.4);
  // Alphas merge by multiplying, 0.5 * 0.5, so 1 is the neutral value, which baseInstance and the
  // default constructor both give.
  EXPECT_DOUBLE_EQ(Alpha(0.5).merge(Alpha(0.5)).value(), 0.25);
  EXPECT_DOUBLE_EQ(Alpha(0).midOf(Alpha(1), 0.25, 0.75).value(), 0.25);
  EXPECT_DOUBLE_EQ(Alpha(0.9).minus(0.4).divide(Alpha(0.25)).value(), 2);
  EXPECT_EQ(Alpha(0.3).baseInstance().value(), 1);
  EXPECT_EQ(Alpha().value(), 1);

  const Zoom z(2, 3);
  const Zoom& same = z.saturate();
  // Saturating a zoom returns the object itself, with no clamping and no copy. The address
  // comparison would fail if saturate returned by value, and callers holding the reference depend
  // on the original staying alive.
  EXPECT_EQ(&same, &z);
  const Zoom merged = z.merge(Zoom(0.5, 2));
  EXPECT_EQ(merged.zoomX(), 1);
  EXPECT_EQ(merged.zoomY(), 6);
  const Zoom mid = Zoom::one().midOf(Zoom(3, 5), 0.5, 0.5);
  EXPECT_EQ(mid.zoomX(), 2);
  EXPECT_EQ(mid.zoomY(), 3);
  // The single-value getter agrees with the x axis here: 2 + 1 = 3, while y would be 4.
  EXPECT_EQ(z.plus(1).get(), 3);
  EXPECT_EQ(z.divide(Zoom(4, 3)).zoomY(), 1);
  EXPECT_EQ(Zoom::getInstance(1.5).zoomY(), 1.5);
  EXPECT_EQ(z.provideZero().zoomX(), 0);
}

TEST(AlphaAndZoom, KeyForms) {
  EXPECT_EQ(Alpha::alpha2key(0.5), 500);
  // Alpha keys count thousandths and truncate toward zero, so -1.5 becomes -1. Zoom and flash keys
  // count hundredths, which is why 0.257 below keeps only 25.
  EXPECT_EQ(Alpha::alpha2key(-0.0015), -1);
  EXPECT_DOUBLE_EQ(Alpha::key2alpha(250), 0.25);
  EXPECT_EQ(Zoom::zoom2key(1.5), 150);
  EXPECT_DOUBLE_EQ(Zoom::key2zoom(150), 1.5);
  EXPECT_EQ(Flash::flash2key(0.257), 25);
  EXPECT_DOUBLE_EQ(Flash::key2flash(25), 0.25);
}

// ---------------------------------------------------------------- Flash

TEST(Flash, MergeKeepsTheStrongerPowerAndBlendsByTheOthersPower) {
  const Flash red(0.5, Color(255, 0, 0));
  const Flash blue(0.25, Color(0, 0, 255));
  const Flash merged = red.merge(blue);
  EXPECT_EQ(merged.power(), 0.5);
  // Each colour is weighted by the other flash's share of the total power. Red gets 0.25 / 0.75,
  // so 255 becomes 85, and blue gets 0.5 / 0.75, so 255 becomes 170. The weaker flash thus
  // dominates the colour while the stronger one sets the power.
  expectColor(merged.color(), 85, 0, 170);

  struct Case {
    const char* what;
    Flash receiver, other;
    double power;
    Color color;
  };
  // The "both off" row fixes the order of the checks: the other's zero power is tested first, so
  // the receiver comes back with its empty colour rather than (4, 5, 6).
  const Case cases[] = {
      // A powerless other leaves the receiver as it is, colour included.
      {"other off", Flash(0.5, Color(1, 2, 3)), Flash(0, Color(9, 9, 9)), 0.5, Color(1, 2, 3)},
      // A powerless receiver gives the other as it is.
      {"receiver off", Flash(0, Color(1, 2, 3)), Flash(0.7, Color(4, 5, 6)), 0.7, Color(4, 5, 6)},
      {"both off", Flash::ZERO, Flash(0, Color(4, 5, 6)), 0, Color::EMPTY},
      {"empty colour gives way", Flash(0.6, Color::EMPTY), Flash(0.2, Color(10, 20, 30)), 0.6,
       Color(10, 20, 30)},
  };
  for (const Case& c : cases) {
    const Flash f = c.receiver.merge(c.other);
    EXPECT_EQ(f.power(), c.power) << c.what;
    EXPECT_TRUE(f.color() == c.color) << c.what;
  }
}

// Operations act on power and colour together, with the colour following the integer rules of
// Color. The exceptions are mulPower, which scales the power only, and baseInstance, which zeroes
// the power but keeps the colour.
TEST(Flash, ArithmeticCarriesTheColourAlong) {
  const Flash f(0.5, Color(100, 50, 10));
  const Flash sum = f.plus(Flash(0.25, Color(1, 1, 1)));
  EXPECT_EQ(sum.power(), 0.75);
  expectColor(sum.color(), 101, 51, 11);
  const Flash scaled = f.multiple(0.5);
  EXPECT_EQ(scaled.power(), 0.25);
  expectColor(scaled.color(), 50, 25, 5);
  const Flash sat = Flash(1.5, Color(300, -1, 5)).saturate();
  EXPECT_EQ(sat.power(), 1);
  expectColor(sat.color(), 255, 0, 5);
  EXPECT_EQ(Flash(-0.5, Color::EMPTY).saturatePower(), 0);
  const Flash base = f.baseInstance();
  EXPECT_EQ(base.power(), 0);
  EXPECT_TRUE(base.color() == f.color());
  // The first weight belongs to the argument, as in Color: power is 0 * 0.75 + 1 * 0.25, and red
  // is 200 * 0.25 = 50.
  const Flash mid = Flash(0, Color(0, 0, 0)).midOf(Flash(1, Color(200, 100, 0)), 0.25, 0.75);
  EXPECT_EQ(mid.power(), 0.25);
  expectColor(mid.color(), 50, 25, 0);
  EXPECT_EQ(f.mulPower(0.5).power(), 0.25);
  EXPECT_TRUE(f.mulPower(0.5).color() == f.color());
  EXPECT_TRUE(Flash::getInstance(0.3).color().isEmpty());
  // Colours divide in integers: a black divisor fails.
  EXPECT_THROW(f.divide(Flash(1, Color::BLACK)), core::ArgumentException);
  expectColor(f.provideOne().color(), 1, 1, 1);
}

// ---------------------------------------------------------------- Calculatable

TEST(Calculatable, DispatchesToTheValuesOwnArithmetic) {
  // The same merge call gives different arithmetic depending on the kind held: alphas multiply,
  // 0.5 * 0.5 = 0.25, while the angles below add, 1.0 + 0.5 = 1.5.
  const Calculatable a = Alpha(0.5);
  EXPECT_DOUBLE_EQ(a.merge(Alpha(0.5)).get<Alpha>().value(), 0.25);
  EXPECT_DOUBLE_EQ(a.plus(0.25).get<Alpha>().value(), 0.75);
  EXPECT_EQ(a.saturate().kindName(), "Alpha");

  const Calculatable angle = body::Angle(1.0);
  EXPECT_DOUBLE_EQ(angle.merge(body::Angle(0.5)).get<body::Angle>().radian(), 1.5);
  EXPECT_EQ(angle.provideZero().get<body::Angle>().radian(), 0);

  const Calculatable flash = Flash(0.5, Color(255, 0, 0));
  const Flash merged = flash.merge(Flash(0.25, Color(0, 0, 255))).get<Flash>();
  expectColor(merged.color(), 85, 0, 170);

  const Calculatable zoom = Zoom(2, 2);
  EXPECT_EQ(zoom.midOf(Zoom(4, 6), 0.5, 0.5).get<Zoom>().zoomY(), 4);
  expectColor(Calculatable(Color(1, 2, 3)).provideOne().get<Color>(), 1, 1, 1);
}

// Both operands must hold the same kind, since no conversion between kinds is attempted. Reading
// the value back has two forms: get throws on a mismatch, while as returns a null pointer that the
// caller has to check.
TEST(Calculatable, AnOperandOfAnotherKindFails) {
  const Calculatable a = Alpha(0.5);
  EXPECT_THROW(a.plus(Zoom(1, 1)), core::IllegalArgumentException);
  EXPECT_THROW(a.merge(body::Angle(0.1)), core::IllegalArgumentException);
  EXPECT_THROW(Calculatable(Flash::ZERO).midOf(Color::BLACK, 0.5, 0.5), core::IllegalArgumentException);
  EXPECT_THROW(a.get<Flash>(), core::IllegalArgumentException);
  EXPECT_EQ(a.as<Zoom>(), nullptr);
  EXPECT_TRUE(a.is<Alpha>());
}

}  // namespace
