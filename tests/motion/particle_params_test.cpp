/*
 * Feeds comma-separated text values for movers, offsets, effectors and spawns to their parsers and
 * checks the objects built from them. Most kinds work in two stages: parse splits the text into
 * fields, and a second call such as toMover, toEffectorAndTarget or toAat builds the runtime
 * object. A bad value can fail at either stage, and some unreadable numbers fall back to 0 instead
 * of failing. Lifetimes are checked without running frames, by setting the frame of a new state
 * and asking whether it is dead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

#include "aura_fixture.h"
#include "motion/particle_params.h"
#include "render/move_sensitive_effector.h"
#include "render/simple_effector.h"

namespace {

using namespace Aura;
using arithmetic::Dim3;

// An owner whose frame the test sets directly, for predicates that depend on it.
struct Thing : OwnerParticleIF {
  int f = 0;
  std::int32_t ggetFrame() const override { return f; }
};

TEST(PcapMoverTest, TypesSpeedsAndEnds) {
  const SpaceState::Mover up = PcapMover::parse("up_accel, 0.5").toMover();
  EXPECT_EQ(up.type, &SpaceState::MoverType::UP_ACCEL);
  // The second field multiplies the base speed: 0.5*56 = 28. Left out, the acceleration is 1 and
  // the frame count is -1.
  EXPECT_DOUBLE_EQ(up.initialV, 28.0);
  EXPECT_DOUBLE_EQ(up.initialA, 1.0);
  EXPECT_EQ(up.frameNum, -1);
  const SpaceState::Mover front = PcapMover::parse("front_accel, 1, 2, 10").toMover();
  EXPECT_DOUBLE_EQ(front.initialA, 2.0);
  EXPECT_EQ(front.frameNum, 10);
  // An unreadable frame count becomes 0, whereas an unreadable speed, as on the next line, throws.
  EXPECT_EQ(PcapMover::parse("stay, 1, 1, x").frameNum, 0);
  EXPECT_ANY_THROW(PcapMover::parse("stay, fast"));
  EXPECT_THROW(PcapMover::parse("hover").toMover(), core::IllegalStateException);
}

// The part before the comma is split at the stars and its first three numbers are taken, so both
// the 9 and the 7 are ignored. Fewer than three parts, or a part that is no number, throws.
TEST(PcapAdjTest, ThreeNumbersBeforeTheFirstComma) {
  EXPECT_EQ(PcapAdjXYZ::parse("1*-2*3.5*9, 7"), Dim3(1, -2, 3.5));
  EXPECT_ANY_THROW(PcapAdjXYZ::parse("1*2"));
  EXPECT_ANY_THROW(PcapAdjXYZ::parse("1*a*2"));
}

// The tween an effector value builds, and the state that runs it.
const render::SimpleEffector& tweenOf(const render::EffectorPack::EffectorAndTarget& eat) {
  // The result points into the effector held by eat, so callers keep eat in a local variable while
  // they use it. Another kind of effector throws, which fails the test instead of dereferencing
  // null.
  const auto* tween = dynamic_cast<const render::SimpleEffector*>(eat.effector.get());
  if (!tween) throw std::logic_error("not a tween");
  return *tween;
}
// Whether a state of the effector is dead at the frame.
bool deadAt(const render::EffectorPack::EffectorAndTarget& eat, std::int32_t frame) {
  auto state = render::Effectors::createState(eat.effector.get(), nullptr, nullptr);
  state->frame = frame;
  return state->deadCheck();
}

TEST(PcapEffectorTest, CurvesFromStartToGoal) {
  using Target = render::EffectorPack::EffectTargetType;
  // The fields are curve, target, property, start, goal and frames to reach the goal. An optional
  // seventh gives the lifetime; without it the state is still alive at frame 100000.
  const auto fade = PcapEffector::parse("linear, aura, al, 1, 0, 10").toEffectorAndTarget();
  EXPECT_EQ(tweenOf(fade).calcurateType, &render::CalcurateType::LINEAR);
  EXPECT_EQ(fade.targetType, Target::AURA);
  EXPECT_DOUBLE_EQ(tweenOf(fade).startAlpha->value(), 1.0);
  EXPECT_DOUBLE_EQ(tweenOf(fade).goalAlpha->value(), 0.0);
  EXPECT_EQ(tweenOf(fade).reachTime, 10);
  EXPECT_FALSE(deadAt(fade, 100000));
  // No start: the goal's base value.
  const auto fromBase = PcapEffector::parse("linear, aura, al, , 0.5, 10").toEffectorAndTarget();
  EXPECT_DOUBLE_EQ(tweenOf(fromBase).startAlpha->value(), 1.0);
  const auto grow = PcapEffector::parse("linear, me, zo, 1, 2, 10, 30").toEffectorAndTarget();
  EXPECT_EQ(grow.targetType, Target::ME);
  EXPECT_DOUBLE_EQ(tweenOf(grow).goalZoom->zoomX(), 2.0);
  // The lifetime of 30 is separate from the 10 frames to the goal. Frame 29 is the last one alive.
  EXPECT_FALSE(deadAt(grow, 29));
  EXPECT_TRUE(deadAt(grow, 30));
}

TEST(PcapEffectorTest, AFlashValueHasPowerAndThreeColours) {
  // A flash value is power*red*green*blue. The fraction of 255.9 is cut off, giving 255, and the
  // spaces around window are ignored. With the start left empty, the flash begins at power 0.
  const auto f = PcapEffector::parse("sin, window , fl, , 0.8*255.9*0*10, 6").toEffectorAndTarget();
  EXPECT_EQ(f.targetType, render::EffectorPack::EffectTargetType::WINDOW);
  const render::Flash goal = *tweenOf(f).goalFlash;
  EXPECT_DOUBLE_EQ(goal.power(), 0.8);
  EXPECT_EQ(goal.color(), render::Color(255, 0, 10));
  EXPECT_DOUBLE_EQ(tweenOf(f).startFlash->power(), 0.0);
  EXPECT_ANY_THROW(PcapEffector::parse("sin, me, fl, , 0.8*255, 6").toEffectorAndTarget());
}

TEST(PcapEffectorTest, MoveSensitiveKindsAndFailures) {
  const auto forever = PcapEffector::parse("zoom_if_fast, aura").toEffectorAndTarget();
  const auto* zoom = dynamic_cast<const render::MoveSensitiveEffector*>(forever.effector.get());
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->type, &render::MoveSensitiveEffectType::ZOOM_IF_FAST);
  EXPECT_FALSE(deadAt(forever, 100000));
  // For these kinds the third field is the lifetime, with the same limit rule as above: alive at
  // 19, dead at 20.
  const auto twenty = PcapEffector::parse("zoom_if_fast, aura, 20").toEffectorAndTarget();
  EXPECT_FALSE(deadAt(twenty, 19));
  EXPECT_TRUE(deadAt(twenty, 20));
  // Caught by hand because the message is compared as well as the type; reaching FAIL means that
  // nothing was thrown.
  try {
    PcapEffector::parse("wobble, me");
    FAIL();
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "存在しない target = $target");
  }
  // The frame count is required and must be a whole number.
  EXPECT_ANY_THROW(PcapEffector::parse("linear, me, al, 1, 0"));
  EXPECT_ANY_THROW(PcapEffector::parse("linear, me, al, 1, 0, 1.5"));
  // The target is read only when building.
  const PcapEffector wind = PcapEffector::parse("cos, wind, an, 0, 90, 10");
  EXPECT_THROW(wind.toEffectorAndTarget(), core::IllegalStateException);
}

// The key is turned into upper case, h means homing and n does not. The homing field is required,
// while the offset and the apply count may be left out; the count is then 1.
TEST(PcapEffectAndTargetTest, SpawnsAndTheirConditions) {
  const auto spark = PcapEffectAndTarget::parse("SPARK, h").toAat(nullptr);
  EXPECT_EQ(spark.second.effectKey, "SPARK");
  EXPECT_TRUE(spark.second.homing);
  EXPECT_EQ(spark.second.applyNum, 1);
  const auto above = PcapEffectAndTarget::parse("spark, n, 0*0*100").toAat(nullptr);
  EXPECT_EQ(above.second.effectKey, "SPARK");
  EXPECT_FALSE(above.second.homing);
  EXPECT_ANY_THROW(PcapEffectAndTarget::parse("spark"));
  EXPECT_ANY_THROW(PcapEffectAndTarget::parse("spark, n, 0*0").toAat(nullptr));
  // A count that is present but unreadable gives 0, not the default of 1.
  EXPECT_EQ(PcapEffectAndTarget::parse("spark, n, 0*0*0, x").applyNum, 0);
}

TEST(PcapEffectAndTargetTest, PerThreeHoldsAtFramesTwoFiveEight) {
  const auto per3 = PcapEffectAndTarget::parcePred("per 3");
  Thing t;
  std::vector<int> holds;
  // The predicate holds on the last frame of each group of three, so frame 0 does not count.
  for (t.f = 0; t.f < 10; ++t.f)
    if (per3(t)) holds.push_back(t.f);
  EXPECT_EQ(holds, (std::vector<int>{2, 5, 8}));
  EXPECT_TRUE(PcapEffectAndTarget::parcePred("")(t));
}

TEST(PcapEffectAndTargetTest, PerZeroIsLoggedAndHoldsEveryFrame) {
  // Set up before the predicate is made, so a line logged while parsing is captured as well.
  auratest::LogCapture log;
  const auto per0 = PcapEffectAndTarget::parcePred("per0");
  Thing t;
  for (t.f = 0; t.f < 3; ++t.f) EXPECT_TRUE(per0(t));
  EXPECT_TRUE(log.contains("below 1"));
}

}  // namespace
