// The headless clock: fixed steps, the time scale and the frame count.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_engine.h"

namespace plat {
namespace {

TEST(ClockTest, HeadlessFramesAdvanceByTheFixedStep) {
  headless::HeadlessEngine engine;
  const Clock& clock = engine.clock();
  EXPECT_EQ(clock.frameCount(), 0);
  EXPECT_EQ(clock.time(), 0.0f);
  engine.runFrames(30);
  EXPECT_EQ(clock.frameCount(), 30);
  // A thirtieth has no exact binary form, so the double sum gets a tolerance. Rounded to float,
  // the tiny error vanishes, and the next check can ask for exactly 1.
  EXPECT_NEAR(clock.timeAsDouble(), 1.0, 1e-12);
  EXPECT_EQ(clock.time(), 1.0f);
  EXPECT_EQ(clock.deltaTime(), static_cast<float>(1.0 / 30));
  EXPECT_NEAR(clock.realTime(), 1.0, 1e-12);

  engine.setStep(0.5);
  engine.tick();
  EXPECT_DOUBLE_EQ(clock.realDeltaTime(), 0.5);
  // A step of zero is refused with an exception.
  EXPECT_THROW(engine.setStep(0.0), std::invalid_argument);
}

TEST(ClockTest, TimeScaleScalesTimeButNotRealTime) {
  headless::HeadlessEngine engine(0.25);
  Clock& clock = engine.clock();
  clock.setTimeScale(2.0f);
  engine.runFrames(2);
  EXPECT_DOUBLE_EQ(clock.timeAsDouble(), 1.0);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.5f);
  EXPECT_DOUBLE_EQ(clock.realTime(), 0.5);
  EXPECT_FLOAT_EQ(clock.realDeltaTime(), 0.25f);

  clock.setTimeScale(-1.0f);  // time never runs backwards
  EXPECT_EQ(clock.timeScale(), 0.0f);
  // The negative scale became 0, so this frame adds nothing and scaled time stays at 1.0.
  engine.tick();
  EXPECT_DOUBLE_EQ(clock.timeAsDouble(), 1.0);
  EXPECT_EQ(clock.deltaTime(), 0.0f);
}

TEST(ClockTest, TargetFrameRateIsKeptButDoesNotChangeTheHeadlessStep) {
  headless::HeadlessEngine engine;
  EXPECT_EQ(engine.clock().targetFrameRate(), 30);
  engine.clock().setTargetFrameRate(300);
  EXPECT_EQ(engine.clock().targetFrameRate(), 300);
  // If the target rate of 300 set the step, 30 frames would give 0.1 seconds and not 1.
  engine.runFrames(30);
  EXPECT_NEAR(engine.clock().timeAsDouble(), 1.0, 1e-12);
}

}  // namespace
}  // namespace plat
