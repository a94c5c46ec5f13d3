// The movers' draw keys: handed out in turn, skipping keys whose sprite is still on screen,
// and shared (with a log line) only when every key is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../media/sheet_fixture.h"
#include "aura_fixture.h"
#include "motion/mover_state.h"
#include "platform/headless/recording_renderers.h"
#include "render/common_renderer.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace {

using SpaceState::MoverKeyPool;

struct KeyPoolTest : ::testing::Test {
  plat::headless::RecordingRenderers platform;
  render::Renders renders{platform};
  render::ScrManagerFP sm{{900, 500, nullptr, &renders}};
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 32, 16, 16)}}};
  MoverKeyPool pool;

  // Draws the keys and publishes them: their sprites are on screen.
  void show(const std::vector<std::string>& keys) {
    for (const std::string& k : keys)
      render::CommonRenderer(k).from(sheet.scr, "a").to(&sm, 10, 10, 0).draw(false);
    sm.runAndRunChildren();
  }
};

TEST_F(KeyPoolTest, AKeyStillOnScreenIsSkipped) {
  show({"motionstate0", "motionstate2"});
  EXPECT_EQ(pool.next(&sm.renderKeys()), "motionstate1");
  EXPECT_EQ(pool.next(&sm.renderKeys()), "motionstate3");
  // Without a screen to ask, strictly in turn.
  EXPECT_EQ(pool.next(), "motionstate4");
}

TEST_F(KeyPoolTest, AKeyHiddenAgainIsHandedOutAgain) {
  show({"motionstate0"});
  sm.runAndRunChildren();
  sm.runAndRunChildren();  // two publishes without it: hidden
  EXPECT_EQ(pool.next(&sm.renderKeys()), "motionstate0");
}

TEST_F(KeyPoolTest, WhenEveryKeyIsOnScreenTheTurnsKeyIsSharedAndLogged) {
  std::vector<std::string> all;
  for (int i = 0; i < MoverKeyPool::SIZE; ++i) all.push_back("motionstate" + std::to_string(i));
  show(all);
  pool.next();  // the turn is at 1 now
  auratest::LogCapture log;
  EXPECT_EQ(pool.next(&sm.renderKeys()), "motionstate1");
  EXPECT_TRUE(log.contains("motionstate1 is shared"));
  EXPECT_EQ(pool.next(), "motionstate2");
}

}  // namespace
