/*
 * Checks interpolation between two values and between two angles, and the curves that map a frame
 * to a share of the way. Angles are first brought within half a lap of each other and then
 * weighted like plain values, so the result follows the shorter arc. Extreme and non-finite angles
 * must not keep that step running.
 */
#include "core/grads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/angle_type.h"
#include "motion/grad_frame.h"

namespace {

using body::AngleType;
using Chainable::GradFrame;
using Chainable::Grads;

// The result is (a * m + b * n) / (n + m), so n pulls toward the second value: 4 and 8 with
// weights 1 and 3 give (12 + 8) / 4 = 5.
TEST(Grads, MidWeighsTheSecondValueByN) {
  struct Case {
    double a, b, n, m, expected;
  };
  const Case cases[] = {
      {0, 10, 0, 1, 0}, {0, 10, 1, 0, 10}, {0, 10, 0.25, 0.75, 2.5}, {4, 8, 1, 3, 5}, {-2, 2, 2, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Grads::mid(c.a, c.b, c.n, c.m), c.expected) << c.a << " " << c.b;
}

// The larger angle drops by 360 until the two are at most 180 apart, and the smaller one keeps its
// value. 1000 against 0 drops three laps to -80, while 180 against 0 is already close enough.
TEST(Grads, FixAngleLowersTheLargerGivenAngleByWholeLaps) {
  struct Case {
    double a, b, a2, b2;
  };
  const Case degrees[] = {
      {350, 10, -10, 10}, {10, 350, 10, -10}, {180, 0, 180, 0},  {0, 180, 0, 180},      {900, 0, 180, 0},
      {720, 0, 0, 0},     {0, 190, 0, -170},  {1000, 0, -80, 0}, {-10, 200, -10, -160}, {30, 40, 30, 40},
  };
  for (const Case& c : degrees) {
    const auto [a2, b2] = Grads::fixAngle(&AngleType::DEGREE, c.a, c.b);
    EXPECT_EQ(a2, c.a2) << c.a << ", " << c.b;
    EXPECT_EQ(b2, c.b2) << c.a << ", " << c.b;
  }
  const double pi = std::numbers::pi;
  const auto [r1, r2] = Grads::fixAngle(&AngleType::RADIAN, 1.9 * pi, 0.1 * pi);
  // The lowered angle carries rounding from subtracting 2 pi; the other must come back unchanged
  // and is compared exactly.
  EXPECT_NEAR(r1, -0.1 * pi, 1e-12);
  EXPECT_EQ(r2, 0.1 * pi);
}

// Infinity minus a lap is still infinity, so a loop of subtractions would not end; such values
// come back as they are. For 1e12 + 10 single laps would take over two billion steps.
TEST(Grads, FixAngleEndsForValuesNoLapWalkCanBring) {
  const double inf = std::numeric_limits<double>::infinity();
  const auto [i1, i2] = Grads::fixAngle(&AngleType::DEGREE, inf, 0);
  EXPECT_EQ(i1, inf);
  EXPECT_EQ(i2, 0);
  const auto [n1, n2] = Grads::fixAngle(&AngleType::DEGREE, std::nan(""), 5);
  EXPECT_TRUE(std::isnan(n1));
  EXPECT_EQ(n2, 5);
  const auto [h1, h2] = Grads::fixAngle(&AngleType::DEGREE, 1e12 + 10, 0);
  EXPECT_LE(std::fabs(h1 - h2), 180);
  EXPECT_EQ(h2, 0);
}

TEST(Grads, AngleMidInterpolatesTheShortWay) {
  // 350 becomes -10, and its middle with 10 is 0. A plain average would give 180, the opposite
  // direction.
  EXPECT_DOUBLE_EQ(Grads::angleMid(&AngleType::DEGREE, 350, 10, 0.5, 0.5), 0);
  // (10, 350) becomes (10, -10): a quarter of the way from 10 is 5.
  EXPECT_DOUBLE_EQ(Grads::angleMid(&AngleType::DEGREE, 10, 350, 0.25, 0.75), 5);
  // Not folded back: halfway between 720 and 0 is 0 after fixing, 1000 and 0 gives -40.
  EXPECT_DOUBLE_EQ(Grads::angleMid(&AngleType::DEGREE, 1000, 0, 0.5, 0.5), -40);
}

TEST(GradFrame, SymbolChoosesTheCurve) {
  struct Case {
    std::optional<std::string_view> symbol;
    const GradFrame::GradType* type;
  };
  // Only a capital L chooses the straight curve. Anything else, an absent symbol included, falls
  // to the quadratic one and is not an error.
  const Case cases[] = {
      {"L", &GradFrame::GradType::LENEAR},  {"Q", &GradFrame::GradType::QUADRIC},
      {"X", &GradFrame::GradType::QUADRIC}, {"l", &GradFrame::GradType::QUADRIC},
      {"", &GradFrame::GradType::QUADRIC},  {std::nullopt, &GradFrame::GradType::QUADRIC},
  };
  for (const Case& c : cases) {
    const GradFrame g = GradFrame::of(c.symbol, 3);
    EXPECT_EQ(g.type, c.type) << (c.symbol ? *c.symbol : "null");
    EXPECT_EQ(g.frame, 3);
  }
  // Built from a frame alone the curve is linear, unlike of() with no symbol, which gives the
  // quadratic one.
  EXPECT_EQ(GradFrame(4).type, &GradFrame::GradType::LENEAR);
  EXPECT_DOUBLE_EQ(GradFrame::GradType::LENEAR.n(4, 3), 0.75);
  // The linear share squared: (3 / 4) * (3 / 4).
  EXPECT_DOUBLE_EQ(GradFrame::GradType::QUADRIC.n(4, 3), 9.0 / 16);
}

}  // namespace
