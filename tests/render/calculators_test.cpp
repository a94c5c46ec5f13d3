#include "render/calculators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/exceptions.h"
#include "render/calculate_target_type.h"

namespace {

using arithmetic::Dim3;
using render::CalcList;
using render::CalculateTargetType;
using render::Calculators;
using render::CalcurateType;
using render::MoveSensitiveEffectType;
using render::MoveSensitiveInput;
using render::TweenEnds;
constexpr double pi = std::numbers::pi;

// The expected values follow from the share f / t of the way. LINEAR runs on past its goal: 0 + 10
// * 5 / 4 = 12.5, where LINEAR_SATURATE stops at 10. COS swings there and back over 2t with (1 -
// cos(pi * f / t)) / 2, so frame 20 of a reach time of 10 is back at the start. SIN uses a quarter
// wave per reach time: from 2 to 5 at frame 30 of 10 it is 2 + 3 * sin(3 * pi / 2) = -1.
TEST(Curves, MoveFromStartToGoalOverTheReachTime) {
  struct Case {
    const CalcurateType* type;
    // Start and goal value, then reach time and frame, in the order the curve function takes them.
    double s, g;
    int t, f;
    double expected;
  };
  const Case cases[] = {
      {&CalcurateType::CONSTANT, 0, 10, 4, 0, 10},
      {&CalcurateType::CONSTANT, 0, 10, 4, 9, 10},
      {&CalcurateType::LINEAR, 0, 10, 4, 0, 0},
      {&CalcurateType::LINEAR, 0, 10, 4, 2, 5},
      {&CalcurateType::LINEAR, 0, 10, 4, 5, 12.5},
      {&CalcurateType::LINEAR, 10, 0, 4, 1, 7.5},
      {&CalcurateType::LINEAR_SATURATE, 0, 10, 4, 2, 5},
      {&CalcurateType::LINEAR_SATURATE, 0, 10, 4, 5, 10},
      {&CalcurateType::LINEAR_SATURATE, 0, 10, 4, 400, 10},
      {&CalcurateType::COS, 0, 1, 10, 0, 0},
      {&CalcurateType::COS, 0, 1, 10, 5, 0.5},
      {&CalcurateType::COS, 0, 1, 10, 10, 1},
      {&CalcurateType::COS, 0, 1, 10, 20, 0},
      {&CalcurateType::COS, 1, 0, 20, 40, 1},
      {&CalcurateType::SIN, 0, 1, 10, 0, 0},
      {&CalcurateType::SIN, 0, 1, 10, 10, 1},
      {&CalcurateType::SIN, 0, 1, 10, 20, 0},
      {&CalcurateType::SIN, 2, 5, 10, 30, -1},
      // A reach time of 0 (or less) from effect text reads as one frame.
      {&CalcurateType::LINEAR, 0, 10, 0, 2, 20},
      {&CalcurateType::LINEAR_SATURATE, 0, 10, -3, 2, 10},
      {&CalcurateType::COS, 0, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const double got = Calculators::logicOf(c.type)(c.s, c.g, c.t, c.f);
    EXPECT_NEAR(got, c.expected, 1e-12) << c.type->name() << " s=" << c.s << " g=" << c.g << " f=" << c.f;
  }
  // Asking twice for one type must give equal functions, so a caller may compare them or look them
  // up again.
  EXPECT_EQ(Calculators::logicOf(&CalcurateType::COS), Calculators::logicOf(&CalcurateType::COS));
  EXPECT_THROW(Calculators::logicOf(nullptr), core::ArgumentNullException);
}

// A followed thing with a given mean step and facing.
class Mover : public MoveSensitiveInput {
 public:
  // The step is fixed at construction, so a case sets the mean directly instead of moving
  // something over several frames.
  Mover(Dim3 step, bool left) : step_(step), left_(left) {}
  Dim3 averageDim3() const override { return step_; }
  bool isLeft() const override { return left_; }

 private:
  Dim3 step_;
  bool left_;
};

// ZOOM_IF_FAST adds a hundredth of the step's length to both axes: (30, 0, 40) is 50 long and
// gives 1.5. SLIM_IF_FAST narrows x alone, by 50 / length once the length exceeds 50: 100 gives
// 0.5 and 200 gives 0.25, while 50 still gives 1. The length covers all three axes, and the sign
// of the step does not matter.
TEST(MoveSensitiveLogics, ZoomGrowsOrSlimsWithSpeed) {
  struct Case {
    const MoveSensitiveEffectType* type;
    Dim3 step;
    double x, y;
  };
  const Case cases[] = {
      {&MoveSensitiveEffectType::ZOOM_IF_FAST, Dim3(0, 0, 0), 1, 1},
      {&MoveSensitiveEffectType::ZOOM_IF_FAST, Dim3(30, 0, 40), 1.5, 1.5},
      {&MoveSensitiveEffectType::ZOOM_IF_FAST, Dim3(0, -50, 0), 1.5, 1.5},
      {&MoveSensitiveEffectType::SLIM_IF_FAST, Dim3(0, 0, 0), 1, 1},
      {&MoveSensitiveEffectType::SLIM_IF_FAST, Dim3(50, 0, 0), 1, 1},
      {&MoveSensitiveEffectType::SLIM_IF_FAST, Dim3(100, 0, 0), 0.5, 1},
      {&MoveSensitiveEffectType::SLIM_IF_FAST, Dim3(0, 0, -200), 0.25, 1},
  };
  for (const Case& c : cases) {
    const render::Zoom z = Calculators::zoomLogicOf(c.type)(Mover(c.step, false));
    EXPECT_DOUBLE_EQ(z.zoomX(), c.x) << c.type->name() << " " << c.step.x();
    EXPECT_DOUBLE_EQ(z.zoomY(), c.y) << c.type->name() << " " << c.step.x();
  }
}

// The angle is minus atan2 of the step's x and z, with x mirrored for a thing that faces left. So
// (5, 0, -5) gives -3 * pi / 4, and moving left while facing left gives the same -pi / 2 as moving
// right while facing right. DIRECT_ROT_REV adds half a turn, also at rest, where it gives pi.
TEST(MoveSensitiveLogics, RotationTurnsTheTopAlongTheMovement) {
  struct Case {
    const MoveSensitiveEffectType* type;
    Dim3 step;
    bool left;
    double radian;
  };
  const Case cases[] = {
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(5, 0, 0), false, -pi / 2},
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(0, 0, 5), false, 0},
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(-5, 0, 0), true, -pi / 2},
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(-5, 0, 0), false, pi / 2},
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(5, 0, -5), false, -3 * pi / 4},
      // Depth is left out: moving only in depth counts as not moving.
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(0, 7, 0), false, 0},
      {&MoveSensitiveEffectType::DIRECT_ROT, Dim3(0, 0, 0), false, 0},
      {&MoveSensitiveEffectType::DIRECT_ROT_REV, Dim3(0, 0, 0), false, pi},
      {&MoveSensitiveEffectType::DIRECT_ROT_REV, Dim3(5, 0, 0), false, pi / 2},
  };
  for (const Case& c : cases) {
    const body::Angle a = Calculators::angleLogicOf(c.type)(Mover(c.step, c.left));
    EXPECT_NEAR(a.radian(), c.radian, 1e-12)
        << c.type->name() << " (" << c.step.x() << ", " << c.step.z() << ")";
  }
}

// Asking for the wrong kind of logic throws just as a null type does, so a caller has to know the
// kind before it asks.
TEST(MoveSensitiveLogics, EachTypeHasOnlyItsOwnLogicAndBase) {
  using T = MoveSensitiveEffectType;
  EXPECT_THROW(Calculators::zoomLogicOf(&T::DIRECT_ROT), core::IllegalStateException);
  EXPECT_THROW(Calculators::zoomLogicOf(nullptr), core::IllegalStateException);
  EXPECT_THROW(Calculators::angleLogicOf(&T::SLIM_IF_FAST), core::IllegalStateException);
  EXPECT_THROW(Calculators::initialOf(nullptr), core::IllegalStateException);
  // The base value of a zoom type is 0 by 0, not the neutral 1 by 1, so it must not be multiplied
  // into a destination as it stands.
  const render::Calculatable zoomBase = Calculators::initialOf(&T::SLIM_IF_FAST)();
  EXPECT_EQ(zoomBase.get<render::Zoom>().zoomX(), 0);
  EXPECT_EQ(zoomBase.get<render::Zoom>().zoomY(), 0);
  EXPECT_EQ(Calculators::initialOf(&T::DIRECT_ROT_REV)().get<body::Angle>().radian(), 0);
}

// Each as-method gives the object itself or null. Callers can branch on the result without a cast,
// but have to check it for null.
TEST(CalculateTypeInterface, TellsTheTwoKindsApart) {
  const render::CalculateTypeInterface* curve = &CalcurateType::SIN;
  const render::CalculateTypeInterface* move = &MoveSensitiveEffectType::DIRECT_ROT;
  EXPECT_EQ(curve->asCalcurateType(), &CalcurateType::SIN);
  EXPECT_EQ(curve->asMoveSensitiveEffectType(), nullptr);
  EXPECT_EQ(move->asMoveSensitiveEffectType(), &MoveSensitiveEffectType::DIRECT_ROT);
  EXPECT_EQ(move->asCalcurateType(), nullptr);
}

TEST(CalculateTargetType, ReadsEndsAsListsAndBuildsValuesBack) {
  TweenEnds flash;
  flash.startFlash = render::Flash(0.25, render::Color(10, 20, 30));
  flash.goalFlash = render::Flash(1, render::Color::EMPTY);
  const CalcList start = CalculateTargetType::FLASH.startListGet(flash);
  // A flash is laid out as its power followed by three colour components, so index 3 is the last
  // component, 30. The empty colour shows up in the goal list as -1.
  ASSERT_EQ(start.size(), 4u);
  EXPECT_EQ(start[0], 0.25);
  EXPECT_EQ(start[3], 30);
  EXPECT_EQ(CalculateTargetType::FLASH.goalListGet(flash)[1], -1);
  const render::Flash out =
      CalculateTargetType::FLASH.outputGet(CalcList{0.5, 10.9, -3.7, 255}).get<render::Flash>();
  EXPECT_EQ(out.power(), 0.5);
  // Components lose their fraction toward zero: 10.9 becomes 10 and -3.7 becomes -3, where
  // rounding down would give -4. The negative value is kept, not clamped to 0.
  EXPECT_TRUE(out.color() == render::Color(10, -3, 255));

  TweenEnds zoom;
  zoom.startZoom = render::Zoom(1, 2);
  zoom.goalZoom = render::Zoom(3, 4);
  EXPECT_EQ(CalculateTargetType::ZOOM.goalListGet(zoom)[1], 4);
  EXPECT_EQ(CalculateTargetType::ZOOM.outputGet(CalcList{5, 6}).get<render::Zoom>().zoomY(), 6);
  EXPECT_EQ(CalculateTargetType::ALPHA.outputGet(CalcList{0.3}).get<render::Alpha>().value(), 0.3);
  EXPECT_EQ(CalculateTargetType::ANGLE.outputGet(CalcList{1.25}).get<body::Angle>().radian(), 1.25);

  // A list shorter than the kind needs, or a tween without the ends of its kind.
  EXPECT_THROW(CalculateTargetType::ZOOM.outputGet(CalcList{5}), core::ArgumentOutOfRangeException);
  EXPECT_THROW(CalculateTargetType::FLASH.outputGet(CalcList{1, 2, 3}), core::ArgumentOutOfRangeException);
  EXPECT_THROW(CalculateTargetType::ALPHA.startListGet(zoom), core::IllegalStateException);
  // The lookup by name returns the shared instance, so types can be compared by address.
  EXPECT_EQ(CalculateTargetType::valueOf("FLASH"), &CalculateTargetType::FLASH);
}

TEST(CalculateTargetType, ATweenThroughTheCurvesGivesTheValueOfItsFrame) {
  // What a tween does each frame: lists of its ends, a curve per component,
  // and a value built back from the results.
  TweenEnds alpha;
  alpha.startAlpha = render::Alpha(1);
  alpha.goalAlpha = render::Alpha(0);
  const auto& kind = CalculateTargetType::ALPHA;
  const CalcList s = kind.startListGet(alpha);
  const CalcList g = kind.goalListGet(alpha);
  const auto curve = Calculators::logicOf(&CalcurateType::LINEAR_SATURATE);
  CalcList out;
  // One component here: 1 + (0 - 1) * 5 / 20 = 0.75 at frame 5 of 20. The output list must end up
  // as long as the ends' lists, or outputGet throws.
  for (std::size_t i = 0; i < s.size(); ++i) out.push_back(curve(s[i], g[i], 20, 5));
  EXPECT_DOUBLE_EQ(kind.outputGet(out).get<render::Alpha>().value(), 0.75);
}

}  // namespace
