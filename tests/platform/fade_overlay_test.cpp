// The fade overlay's coverage at the end of each frame, its follow-ups, and a cover or uncover
// stopped by the next one.
#include "platform/fade_overlay.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat::testing {
namespace {

// Drives a fade overlay through headless frames of 0.05 s and reads its coverage after the ticks.
// A fade is given a time and a follow-up; coverage moves once per frame, and the follow-up runs in
// the tick that reaches the end. The engine must stay the first member, as the overlay is made in
// its scene.
struct Rig {
  headless::HeadlessEngine engine{0.05};  // 20 frames to the second
  FadeOverlay& fade = engine.scene().create("fade").addComponent<FadeOverlay>();
};

TEST(FadeOverlay, CoversInItsTimeThenRunsTheFollowUp) {
  Rig rig;
  int followed = 0;
  rig.engine.tick();  // now 0.05
  rig.fade.cover(0.25, [&] { ++followed; });
  rig.engine.tick();
  // One frame of 0.05 s out of 0.25 s covers 0.2; three more make 0.8, and the fifth ends the
  // fade.
  EXPECT_NEAR(rig.fade.coverage(), 0.2, 1e-6);
  rig.engine.runFrames(3);
  EXPECT_NEAR(rig.fade.coverage(), 0.8, 1e-6);
  EXPECT_EQ(followed, 0);
  rig.engine.tick();
  EXPECT_EQ(rig.fade.coverage(), 1.0f);
  EXPECT_EQ(followed, 1);
  EXPECT_FALSE(rig.fade.running());
}

TEST(FadeOverlay, AnUncoverFromHalfWayTakesHalfItsTime) {
  Rig rig;
  rig.fade.cover(0.2, nullptr);
  rig.engine.runFrames(2);  // coverage 0.5
  ASSERT_NEAR(rig.fade.coverage(), 0.5, 1e-6);
  bool done = false;
  // The time given is for the whole way: from 0.5 the fade needs 0.1 s, two frames, passing 0.25.
  rig.fade.uncover(0.2, [&] { done = true; });
  rig.engine.tick();
  EXPECT_NEAR(rig.fade.coverage(), 0.25, 1e-6);
  rig.engine.tick();
  EXPECT_EQ(rig.fade.coverage(), 0.0f);
  EXPECT_TRUE(done);
}

TEST(FadeOverlay, StartingAnotherStopsTheFollowUpOfTheOneRunning) {
  Rig rig;
  int first = 0, second = 0;
  rig.fade.cover(0.25, [&] { ++first; });
  rig.engine.runFrames(2);
  rig.fade.cover(0.25, [&] { ++second; });
  // Ten frames outlast both fades, so a follow-up that was only delayed would show up in first.
  rig.engine.runFrames(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(FadeOverlay, AZeroTimeCoverEndsAtTheEndOfItsFrame) {
  Rig rig;
  bool done = false;
  rig.fade.cover(0, [&] { done = true; });
  rig.engine.tick();
  EXPECT_EQ(rig.fade.coverage(), 1.0f);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace plat::testing
