/*
 * Pins the numeric behaviour of angles that are stored in radians but often built from, and read
 * back as, whole degrees. Most tests walk a table of cases and stream the input into the failure
 * message, so a broken row names itself. Exact comparison is used where the result must be
 * bit-identical, and a small tolerance where subtracting turns or averaging may round.
 */
#include "core/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angle_ext.h"
#include "core/angle_type.h"
#include "core/exceptions.h"
#include "core/gradatable.h"

namespace {

using body::Angle;
using body::AngleExt;
constexpr double pi = std::numbers::pi;

TEST(Angle, WholeDegreesRoundTrip) {
  // Made as deg * pi / 180, read back as rad * 180 / pi truncated: a few come
  // back one nearer zero. Pose files are written through exactly this.
  struct Case {
    int deg;
    int back;
  };
  const Case cases[] = {
      {30, 29}, {60, 59},   {120, 119}, {22, 21},   {11, 10}, {-30, -29}, {-22, -21}, {45, 45},
      {90, 90}, {135, 135}, {150, 150}, {180, 180}, {0, 0},   {-90, -90}, {360, 360},
  };
  for (const Case& c : cases) EXPECT_EQ(AngleExt::deg(Angle(c.deg)), c.back) << c.deg;

  // Counts every whole degree in two turns that comes back changed. The exact total makes the test
  // notice even a reordering of the multiply and divide that shifts which degrees are lowered.
  int lowered = 0;
  for (int d = -360; d <= 360; ++d) {
    const int back = AngleExt::deg(Angle::getInstance(d));
    if (back != d) {
      ++lowered;
      EXPECT_EQ(back, d > 0 ? d - 1 : d + 1) << d << " moved away from zero or by more than one";
    }
  }
  EXPECT_EQ(lowered, 86);
}

TEST(Angle, DegTruncatesTowardZero) {
  struct Case {
    double radian;
    int deg;
  };
  // Fractions are dropped, not rounded, so -0.5 degrees reads as 0. NaN and values beyond int need
  // defined answers, because a plain C++ cast of them is undefined behaviour.
  const Case cases[] = {
      {89.9 * pi / 180, 89},
      {-0.5 * pi / 180, 0},
      {-89.9 * pi / 180, -89},
      {std::nan(""), 0},
      {1e300, std::numeric_limits<int>::max()},
      {-1e300, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(AngleExt::deg(c.radian), c.deg) << c.radian;
  EXPECT_EQ(AngleExt::absDeg(Angle(-89.9 * pi / 180)), 89);
  EXPECT_EQ(AngleExt::degToRad(180), pi);
  // The int overload means degrees, the double one radians.
  EXPECT_EQ(Angle::getInstance(1).radian(), pi / 180);
  EXPECT_EQ(Angle::getInstance(1.0).radian(), 1.0);
}

TEST(Angle, FixForAziFoldsIntoMinus180To179) {
  struct Case {
    int deg;
    int folded;
  };
  // The fold works on the truncated whole degree and the upper bound is exclusive: 540 - 360 =
  // 180, which becomes -180, and -3779 + 10 * 360 = -179.
  const Case cases[] = {
      {180, -180},  {190, -170}, {-190, 170},   {0, 0},   {179, 179},
      {-180, -180}, {540, -180}, {-3779, -179}, {30, 29},  // the truncated read of 30 degrees is 29
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AngleExt::fixForAzi(Angle(c.deg)).radian(), Angle(c.folded).radian()) << c.deg;
  }
  // A saturated degree value must not overflow the fold.
  EXPECT_NO_THROW(AngleExt::fixForAzi(Angle(1e300)));
}

TEST(Angle, FixRad) {
  struct Case {
    double in, out;
  };
  // Both ends of the range are kept, so pi and -pi stay distinct, unlike in the degree fold. 3 *
  // pi loses one turn and lands on pi.
  const Case cases[] = {
      {pi, pi}, {3 * pi, pi}, {-3 * pi, -pi}, {-pi, -pi}, {2 * pi, 0}, {0.5, 0.5}, {7.0, 7.0 - 2 * pi},
  };
  for (const Case& c : cases) EXPECT_NEAR(AngleExt::fixRad(c.in), c.out, 1e-12) << c.in;
  EXPECT_EQ(AngleExt::fixRad(pi), pi);
  // Far out the turn-by-turn walk would never end: still in range, at once.
  const double far = AngleExt::fixRad(1e300);
  EXPECT_TRUE(far >= -pi && far <= pi) << far;
  EXPECT_TRUE(std::isnan(AngleExt::fixRad(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(AngleExt::fixRad(std::nan(""))));
}

TEST(Angle, ArithmeticInterface) {
  const Angle a(0.5), b(0.25);
  // The unit is one degree, not one radian.
  EXPECT_EQ(a.provideOne().radian(), pi / 180);
  EXPECT_EQ(a.merge(b).radian(), a.plus(b).radian());
  EXPECT_EQ(&a.saturate(), &a);
  EXPECT_EQ(Angle(4 * pi).saturate().radian(), 4 * pi);  // never folded
  // The operands are binary fractions, so these results are exact and need no tolerance.
  EXPECT_EQ(a.minus(b).radian(), 0.25);
  EXPECT_EQ(a.multiple(b).radian(), 0.125);
  EXPECT_EQ(a.divide(b).radian(), 2.0);
  EXPECT_EQ(a.plus(1.0).radian(), 1.5);
  EXPECT_EQ(a.provideZero().radian(), 0.0);
  EXPECT_EQ(AngleExt::rev(a).radian(), -0.5);
  // A full circle in 4 frames is 2 * pi / 4 per frame.
  EXPECT_EQ(AngleExt::oneFrameRadianForCircleTimeOf(a, 4), pi / 2);
  EXPECT_EQ(AngleExt::angle(a, 90).radian(), pi / 2);
}

TEST(Angle, MidOfTakesTheShortWayRound) {
  struct Case {
    const char* what;
    double self, other;  // degrees
    // Weights: n pulls towards other, m towards self, so n = 1, m = 3 from 0 to 80 gives 20.
    double n, m;
    double want;  // degrees
  };
  // The larger angle drops by whole laps until the two are at most half a lap apart, then the
  // weighted mean is taken. 3610 against 350 drops to 370, giving 360; 170 against -170 drops to
  // -190, giving -180.
  const Case cases[] = {
      {"n = 0: this, lowered by a lap as the larger", 350, 10, 0, 1, -10},
      {"10 with 350 meet at 0", 10, 350, 1, 1, 0},
      {"350 with 10 meet at 0", 350, 10, 1, 1, 0},
      {"170 with -170: not folded", 170, -170, 1, 1, -180},
      {"n = 1: the other", 20, 40, 1, 0, 40},
      {"a quarter of the way", 0, 80, 1, 3, 20},
      {"many laps apart", 3610, 350, 1, 1, 360},
      {"exactly half a lap: no short way, the plain mean", 0, 180, 1, 1, 90},
  };
  for (const Case& c : cases) {
    const Angle got = Angle(c.self * pi / 180).midOf(Angle(c.other * pi / 180), c.n, c.m);
    EXPECT_NEAR(got.radian(), c.want * pi / 180, 1e-9) << c.what;
  }
  // Absurd inputs still end.
  EXPECT_TRUE(std::isfinite(Angle(1e300).midOf(Angle(0.0), 1, 1).radian()));
  EXPECT_FALSE(
      std::isfinite(Angle(std::numeric_limits<double>::infinity()).midOf(Angle(0.0), 1, 1).radian()));
}

TEST(GradatableExt, WeightMustLieInZeroToOne) {
  const Angle a(10), b(30);
  EXPECT_EQ(body::GradatableExt::midOf(a, b, 1).radian(), b.radian());
  EXPECT_EQ(body::GradatableExt::midOf(a, b, 0).radian(), a.radian());
  // The weight is the share of the second angle: 10 + 0.25 * 20 = 15 degrees.
  EXPECT_NEAR(body::GradatableExt::midOf(a, b, 0.25).radian(), Angle(15).radian(), 1e-12);
  for (double bad : {1.0001, -0.0001, 2.0}) {
    // Caught by hand so that the message can be checked as well as the type.
    try {
      body::GradatableExt::midOf(a, b, bad);
      ADD_FAILURE() << bad << " accepted";
    } catch (const core::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "n の値は 0 - 1 でないといけません。");
    }
  }
}

}  // namespace
