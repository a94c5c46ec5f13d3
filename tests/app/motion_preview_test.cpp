// The motion preview (--motion NAME, --launch preview-motion NAME) in the window's scene,
// headless: the effects her motion fires are started by the action previewer's effect manager,
// run, and end, and the next motion leaves none of them behind to pile up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "platform/headless/recording_renderers.h"
#include "render/renders.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace {

struct PreviewWindow {
  explicit PreviewWindow(const char* motion) {
    choice.motionName = motion;
    screen = std::make_unique<app::PageScene>(game.engine, *game.zorq, renders, choice, nullptr);
  }
  // The most effects running at once over the frames.
  std::size_t mostOver(int frames) {
    std::size_t most = 0;
    for (int i = 0; i < frames; ++i) {
      game.engine.tick();
      most = std::max(most, screen->previewEffects());
    }
    return most;
  }

  boottest::BootedGame game;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::LaunchChoice choice;
  std::unique_ptr<app::PageScene> screen;
};

TEST(MotionPreview, TheMotionsEffectsStartThroughThePreviewersManagerAndEnd) {
  // HADOHKEN's second unit fires HADOH at her fingertip once a loop of 11 frames; the ball flies
  // for 34 frames and more, so a few overlap, then each one ends.
  PreviewWindow window("HADOHKEN");
  const std::size_t most = window.mostOver(400);
  ASSERT_EQ(window.screen->viewManager().currentPage, &Pages::RPT::AMEX);
  EXPECT_GT(most, 0u) << "her motion's effects never started";
  EXPECT_LT(most, 40u) << "effects pile up instead of ending";
}

TEST(MotionPreview, AMotionWithoutEffectsAndHerStandingPoseStartNone) {
  for (const char* motion : {"STAND", ""}) {
    PreviewWindow window(motion);
    EXPECT_EQ(window.mostOver(200), 0u) << motion;
  }
}

TEST(MotionPreview, EffectsOfAMotionLeftForHerStandingPoseRunOnUntilTheyEnd) {
  PreviewWindow window("HADOHKEN");
  ASSERT_GT(window.mostOver(200), 0u);
  // Past her last motion she stands, firing nothing.
  for (int i = 0; i < 100 && !window.screen->nextMotion().empty(); ++i) {
  }
  ASSERT_GT(window.screen->previewEffects(), 0u);
  window.mostOver(600);
  EXPECT_EQ(window.screen->previewEffects(), 0u);
}

}  // namespace
