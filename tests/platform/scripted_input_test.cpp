/*
 * Checks that steps queued on the headless engine's scripted input take effect in the frame they
 * name, by recording the device state from a hook in each of five frames and comparing the whole
 * record.
 */
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_engine.h"

namespace plat::headless {
namespace {

// What the devices show in the update stage of each frame, after the input stage applied the
// script.
TEST(ScriptedInputTest, ScriptStepsApplyInTheirFramesInputStage) {
  HeadlessEngine engine;
  ScriptedInput& keys = engine.scriptedInput();
  EXPECT_EQ(&engine.input(), &keys);
  keys.at(2, [](ScriptedInput& in) { in.hold(122); });
  // The 2.0 is read back as 1: the axis value is limited.
  keys.at(3, [](ScriptedInput& in) { in.setAxis("Vertical", 2.0f); });
  keys.at(4, [](ScriptedInput& in) { in.release(122); });
  keys.at(5, [](ScriptedInput& in) { in.releaseAll(); });
  std::vector<std::pair<bool, float>> seen;
  engine.addFrameHook(FrameStage::Tweens,
                      [&] { seen.emplace_back(keys.keyHeld(122), keys.axis("Vertical")); });
  engine.runFrames(5);
  EXPECT_EQ(seen, (std::vector<std::pair<bool, float>>{
                      {false, 0.f}, {true, 0.f}, {true, 1.f}, {false, 1.f}, {false, 0.f}}));
  EXPECT_EQ(keys.frame(), 5);
  // Frame 5 has already run, so a step for it is refused.
  EXPECT_THROW(keys.at(5, [](ScriptedInput&) {}), std::invalid_argument);
  EXPECT_EQ(keys.axis("axis_9"), 0.f);
}

}  // namespace
}  // namespace plat::headless
