// The diagnostic log: the switch, subscriptions, and changes made from inside a delivery.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/log_capture.h"

namespace plat {
namespace {

using Lines = std::vector<std::string>;

TEST(LogTest, SwitchedOffItDropsLinesBeforeAnySubscriber) {
  Log log;
  headless::LogCapture capture(log);
  log.write("one");
  log.setEnabled(false);
  EXPECT_FALSE(log.enabled());
  log.write("dropped");
  log.setEnabled(true);
  log.write("two");
  EXPECT_EQ(capture.lines(), (Lines{"one", "two"}));
  EXPECT_TRUE(capture.contains("tw"));
  EXPECT_FALSE(capture.contains("dropped"));
}

TEST(LogTest, SubscribersHearLinesInSubscriptionOrderUntilTheyUnsubscribe) {
  Log log;
  Lines heard;
  const int a = log.subscribe([&](std::string_view line) { heard.push_back("a:" + std::string(line)); });
  const int b = log.subscribe([&](std::string_view line) { heard.push_back("b:" + std::string(line)); });
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  log.write("x");
  log.unsubscribe(a);
  log.unsubscribe(a);  // spent handle: nothing
  log.unsubscribe(999);
  log.write("y");
  EXPECT_EQ(heard, (Lines{"a:x", "b:x", "b:y"}));
}

TEST(LogTest, ChangesFromInsideADeliveryAreSafe) {
  Log log;
  Lines heard;
  int self = 0;
  int late = 0;
  self = log.subscribe([&](std::string_view line) {
    heard.push_back("once:" + std::string(line));
    log.unsubscribe(self);
    late = log.subscribe([&](std::string_view l) { heard.push_back("late:" + std::string(l)); });
    log.write("nested");
  });
  log.subscribe([&](std::string_view line) { heard.push_back("always:" + std::string(line)); });
  log.write("first");
  log.write("second");
  // The nested line reaches the subscribers present at its own write, the one that wrote it
  // having gone already; the newcomer first hears "nested".
  EXPECT_EQ(heard, (Lines{"once:first", "always:nested", "late:nested", "always:first", "always:second",
                          "late:second"}));
  EXPECT_NE(late, 0);
}

TEST(LogTest, CaptureStopsListeningWhenGone) {
  Log log;
  Lines kept;
  {
    headless::LogCapture capture(log);
    log.write("during");
    kept = capture.lines();
  }
  log.write("after");  // must not reach the capture that is gone
  EXPECT_EQ(kept, Lines{"during"});
}

}  // namespace
}  // namespace plat
