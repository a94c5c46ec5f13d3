// The frame-rate target: the limiter hands this boot's rate to the clock at every frame end
// once started, capped by the engine's upper rate, with the remote minimum sleep.
#include "system/force_render_rate.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_engine.h"

namespace {

TEST(ForceRenderRate, OnceStartedTheClockFollowsTheRateAtEveryFrameEnd) {
  plat::headless::HeadlessEngine engine;
  sys::ForceRenderRate limiter;
  engine.clock().setTargetFrameRate(300);  // the boot runs fast until the limiter starts
  EXPECT_EQ(sys::ForceRenderRate::Rate(), 30.0f);
  sys::ForceRenderRate::Rate() = 45.0f;
  engine.tick();
  EXPECT_EQ(engine.clock().targetFrameRate(), 300.0f) << "not started yet";

  limiter.forceRenderStart(engine, 120, 3);
  EXPECT_TRUE(limiter.started());
  EXPECT_EQ(engine.clock().targetFrameRate(), 45.0f) << "at once";
  EXPECT_EQ(engine.clock().threadSleepMin(), 3);
  sys::ForceRenderRate::Rate() = 100.0f;
  engine.tick();
  EXPECT_EQ(engine.clock().targetFrameRate(), 100.0f);

  // The engine's upper rate caps it, as the engine's own cap would.
  limiter.forceRenderStart(engine, 60, -2);
  engine.tick();
  EXPECT_EQ(engine.clock().targetFrameRate(), 60.0f);
  EXPECT_EQ(engine.clock().threadSleepMin(), 0);

  limiter.stop();
  sys::ForceRenderRate::Rate() = 20.0f;
  engine.tick();
  EXPECT_EQ(engine.clock().targetFrameRate(), 60.0f) << "stopped: left as it was";
}

TEST(ForceRenderRate, EachBootStartsAtThirty) {
  {
    plat::headless::HeadlessEngine engine;
    sys::ForceRenderRate::Rate() = 15.0f;
  }
  plat::headless::HeadlessEngine engine;
  EXPECT_EQ(sys::ForceRenderRate::Rate(), 30.0f);
}

}  // namespace
