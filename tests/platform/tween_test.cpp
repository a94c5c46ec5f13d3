// Value tweens: the value each ease curve and loop mode hands its callback frame by frame, on
// the headless clock (1/30 s a frame), and the tweens' life with their object.
#include "platform/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat::testing {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (EaseType e : {EaseType::LINEAR, EaseType::EASE_IN_QUAD, EaseType::EASE_OUT_QUAD,
                     EaseType::EASE_IN_OUT_QUAD, EaseType::EASE_IN_EXPO, EaseType::EASE_OUT_EXPO,
                     EaseType::EASE_IN_OUT_EXPO, EaseType::EASE_IN_BOUNCE, EaseType::EASE_OUT_BOUNCE}) {
    // The in-expo formula 2^(10(t-1)) gives about 0.001 at t = 0, and FLOAT_EQ against 0 tolerates
    // almost nothing, so the ends have to be exact.
    EXPECT_FLOAT_EQ(ease(e, 0), 0) << static_cast<int>(e);
    EXPECT_FLOAT_EQ(ease(e, 1), 1) << static_cast<int>(e);
  }
}

// The expected values follow from the formulas: in-out quad at 0.25 is 2 x 0.25^2 = 0.125, and
// in-expo at 0.5 is 2^-5 = 0.03125, with out-expo its mirror, 1 - 2^-5. The out-bounce first
// touches 1 at 1/2.75.
TEST(Ease, MidpointsOfTheStandardCurves) {
  struct Case {
    EaseType ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {EaseType::LINEAR, 0.25f, 0.25f},
      {EaseType::EASE_IN_QUAD, 0.5f, 0.25f},
      {EaseType::EASE_OUT_QUAD, 0.5f, 0.75f},
      {EaseType::EASE_IN_OUT_QUAD, 0.25f, 0.125f},
      {EaseType::EASE_IN_OUT_EXPO, 0.5f, 0.5f},
      {EaseType::EASE_IN_EXPO, 0.5f, 0.03125f},
      {EaseType::EASE_OUT_EXPO, 0.5f, 0.96875f},
      {EaseType::EASE_OUT_BOUNCE, 1 / 2.75f, 1.0f},
      // The bounce's second hop peaks at 0.75.
      {EaseType::EASE_OUT_BOUNCE, 1.5f / 2.75f, 0.75f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ease(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " " << c.t;
}

// The callback captures this, so a Rig has to stay where it was built while its tweens run.
struct Rig {
  headless::HeadlessEngine engine{0.25};  // four frames to the second: easy numbers
  SceneObject& owner = engine.scene().create("owner");
  std::vector<float> seen;
  void start(float from, float to, float time, EaseType e, LoopType l, TweenKey key = {}) {
    Tweens::of(engine).valueTo(
        owner, from, to, time, [this](float v) { seen.push_back(v); }, e, l, key);
  }
};

// The first frame hands over the start value before any time counts, so one second at 0.25 s a
// frame makes five calls, not four. The two spare frames show that nothing follows the end value.
TEST(Tween, OnceRunsFromStartToEndThenStops) {
  Rig rig;
  rig.start(0, 100, 1.0f, EaseType::LINEAR, LoopType::ONCE);
  rig.engine.runFrames(7);
  EXPECT_EQ(rig.seen, (std::vector<float>{0, 25, 50, 75, 100}));
  EXPECT_EQ(Tweens::of(rig.engine).runningOn(rig.owner), 0);
}

// At 0.5 s the round wraps to its start, so the third value is 0 and 100 is never handed over.
TEST(Tween, RestartBeginsAgainAtTheStart) {
  Rig rig;
  rig.start(0, 100, 0.5f, EaseType::LINEAR, LoopType::RESTART);
  rig.engine.runFrames(5);
  EXPECT_EQ(rig.seen, (std::vector<float>{0, 50, 0, 50, 0}));
}

// Each turning point is handed over once: 0 on the fifth frame, 1 again on the ninth, a full cycle
// of eight frames.
TEST(Tween, PingPongGoesThereAndBack) {
  Rig rig;
  rig.start(1, 0, 1.0f, EaseType::LINEAR, LoopType::PING_PONG);
  rig.engine.runFrames(10);
  EXPECT_EQ(rig.seen, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f}));
}

TEST(Tween, TheEaseShapesTheValues) {
  Rig rig;
  rig.start(0, 1, 1.0f, EaseType::EASE_IN_QUAD, LoopType::ONCE);
  rig.engine.runFrames(5);
  EXPECT_EQ(rig.seen, (std::vector<float>{0, 0.0625f, 0.25f, 0.5625f, 1}));
}

// Without a duration the start value 3 is skipped, and the later frames add no second call.
TEST(Tween, AZeroTimeOnceTweenLandsOnItsEndAtOnce) {
  Rig rig;
  rig.start(3, 7, 0, EaseType::LINEAR, LoopType::ONCE);
  rig.engine.runFrames(3);
  EXPECT_EQ(rig.seen, (std::vector<float>{7}));
}

// RESTART never finishes by itself, so only the owner's end can bring the count to 0. Inactive
// frames add no time: after three of them the next value is 25, one step on from 0.
TEST(Tween, WaitsWhileItsObjectIsInactiveAndEndsWithIt) {
  Rig rig;
  rig.start(0, 100, 1.0f, EaseType::LINEAR, LoopType::RESTART);
  rig.engine.tick();
  rig.owner.setActive(false);
  rig.engine.runFrames(3);
  EXPECT_EQ(rig.seen.size(), 1u);
  rig.owner.setActive(true);
  rig.engine.tick();
  EXPECT_EQ(rig.seen, (std::vector<float>{0, 25}));
  rig.owner.destroy();
  rig.engine.runFrames(2);
  EXPECT_EQ(Tweens::of(rig.engine).running(), 0);
  EXPECT_EQ(rig.seen.size(), 2u);
}

// Replacement takes effect inside the start call, with no frame needed before the count. Of three
// starts two tweens remain, the second keyed one and the one without a key; PING_PONG keeps either
// from ending first.
TEST(Tween, AKeyedTweenReplacesTheOneOfTheSameKey) {
  Rig rig;
  int a = 0;
  const TweenKey key{&a, &a};
  rig.start(0, 100, 1.0f, EaseType::LINEAR, LoopType::PING_PONG, key);
  rig.engine.runFrames(2);
  rig.start(0, 100, 1.0f, EaseType::LINEAR, LoopType::PING_PONG, key);
  rig.start(0, 100, 1.0f, EaseType::LINEAR, LoopType::PING_PONG);  // no key: stacks
  EXPECT_EQ(Tweens::of(rig.engine).runningOn(rig.owner), 2);
}

}  // namespace
}  // namespace plat::testing
