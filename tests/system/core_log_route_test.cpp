// Lines written by core code reach the running engine's log, and the unbound log (or standard
// error) while no engine runs: one channel for every folder.
#include "core/diag_log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"

namespace {

TEST(CoreLogRoute, CoreLinesReachTheEnginesSubscribers) {
  plat::headless::LogCapture elsewhere(core::Log::unbound());
  std::vector<std::string> heard;
  {
    plat::headless::HeadlessEngine engine;
    plat::headless::LogCapture capture(engine.log());
    core::log::write("from core");
    heard = capture.lines();
  }
  core::log::write("after the route is undone");
  EXPECT_EQ(heard, (std::vector<std::string>{"from core"}));
  EXPECT_EQ(elsewhere.lines(), (std::vector<std::string>{"after the route is undone"}));
}

}  // namespace
