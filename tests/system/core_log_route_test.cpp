// Lines written by core code reach the running engine's log once the route is set up.
#include "system/core_log_route.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"

namespace {

TEST(CoreLogRoute, CoreLinesReachTheEnginesSubscribers) {
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture capture(engine.log());
  std::vector<std::string> elsewhere;
  core::log::Sink original = core::log::setSink([&](std::string_view l) { elsewhere.emplace_back(l); });
  core::log::Sink previous = sys::routeCoreLogToEngine();
  core::log::write("from core");
  core::log::setSink(previous);
  core::log::write("after the route is undone");
  core::log::setSink(original);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"from core"}));
  EXPECT_EQ(elsewhere, (std::vector<std::string>{"after the route is undone"}));
}

}  // namespace
