// The news list: a line's fields and period, the on-air rule at its bounds, and a load that
// skips a line with bad dates and still completes.
#include "ui/framework/news_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "platform/component.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/scene_object.h"
#include "player/catalog/local_clock.h"

namespace {

using core::DateTime;
using ui::NewsManager;
using ui::NewsManagers;

// A blank second field makes the notice last just its first day: 20260101 alone runs from
// 2026-01-01 00:00:00 to 23:59:59 of the same day. Spaces around a field are dropped, and a fourth
// field is ignored rather than joined to the address.
TEST(NewsLine, GivesItsPeriodFromTheFirstDaysMidnightToTheLastDaysLastSecond) {
  struct Case {
    const char* line;
    DateTime start, end;
    const char* value;
  };
  const Case cases[] = {
      {"20260101,20260105,https://example.com/a",
       {2026, 1, 1},
       {2026, 1, 5, 23, 59, 59},
       "https://example.com/a"},
      {" 20260101 , , https://example.com/b ",
       {2026, 1, 1},
       {2026, 1, 1, 23, 59, 59},
       "https://example.com/b"},
      {"20260101,20260102,https://example.com/c,extra",
       {2026, 1, 1},
       {2026, 1, 2, 23, 59, 59},
       "https://example.com/c"},
  };
  for (const Case& c : cases) {
    const ui::TermAndUrl entry = NewsManagers::toTermAndUrl(c.line);
    EXPECT_EQ(entry.start, c.start) << c.line;
    EXPECT_EQ(entry.end, c.end) << c.line;
    // Comparing optionals lets a line that yields no value fail here with its text, instead of
    // being dereferenced.
    EXPECT_EQ(entry.value, std::optional<std::string>(c.value)) << c.line;
  }
  // Fewer than three fields: no notice.
  for (const char* shortLine : {"20260101,20260105", "", "20260101"})
    EXPECT_FALSE(NewsManagers::toTermAndUrl(shortLine).value.has_value()) << shortLine;
  // One fault a line: dashes in the start, seven digits in the end, month 13. The end field is
  // held to the same format as the start, so a typo there throws too.
  for (const char* badDate : {"2026-01-01,,https://x", "20260101,2026015,https://x", "20261301,,https://x"})
    EXPECT_THROW(NewsManagers::toTermAndUrl(badDate), core::FormatException) << badDate;
}

TEST(NewsLine, IsOnAirFromItsStartToItsEndBothIncluded) {
  const ui::TermAndUrl oneDay = NewsManagers::toTermAndUrl("20260310,,https://example.com/day");
  struct Case {
    DateTime now;
    bool onAir;
  };
  // The moments lie one second outside and exactly on each bound, so a strict comparison at either
  // end would fail a row.
  const Case cases[] = {
      {{2026, 3, 9, 23, 59, 59}, false},
      {{2026, 3, 10, 0, 0, 0}, true},
      {{2026, 3, 10, 23, 59, 59}, true},
      {{2026, 3, 11, 0, 0, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NewsManager::onAir(oneDay, c.now), c.onAir) << c.now.format("yyyyMMddHHmmss");
  // An end before the start is never on air.
  const ui::TermAndUrl backwards = NewsManagers::toTermAndUrl("20260310,20260301,https://example.com/never");
  // The start is 10 March 00:00:00 and the end 1 March 23:59:59, so no moment can meet both. The
  // three times lie before the end, between the two bounds, and after the start.
  for (const DateTime& now : {DateTime(2026, 3, 1), DateTime(2026, 3, 5), DateTime(2026, 3, 10, 12)})
    EXPECT_FALSE(NewsManager::onAir(backwards, now));
}

struct FixedClock final : player::LocalClock {
  DateTime now;
  DateTime nowLocal() const override { return now; }
};

// An unset `reply` stands for no list at all, an empty vector for a list without lines; the
// manager treats the two differently.
struct ScriptedNews final : ui::NewsCsvSource {
  std::optional<std::vector<std::string>> reply;
  int asked = 0;
  plat::Task<> getNewsCsv(std::optional<std::vector<std::string>>* lines) override {
    ++asked;
    *lines = reply;
    co_return;
  }
};

class NewsLoad : public ::testing::Test {
 protected:
  NewsLoad() { clock.now = DateTime(2026, 3, 10, 12, 0, 0); }
  void load() {
    // One frame is enough because the source answers without waiting. The ASSERT leaves only this
    // helper, so a test goes on to its own checks after a failure here.
    const plat::TaskHandle task = host.startTask(manager.loadNewsCsvAndCreateUrlListIfNotLoaded());
    engine.runFrames(1);
    ASSERT_TRUE(task.done());
  }

  // Member order matters: logs and host are built from the engine, and the manager takes the
  // server and clock, so each must be declared after what it uses.
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  plat::Component& host = engine.scene().create("NewsManager").addComponent<plat::Component>();
  FixedClock clock;
  ScriptedNews server;
  NewsManager manager{server, clock};
};

TEST_F(NewsLoad, KeepsTheNoticesOnAirInLineOrderAndSkipsALineWithBadDates) {
  server.reply = std::vector<std::string>{
      "20260301,20260331,https://example.com/march",
      "2026031,,https://example.com/typo",  // seven digits
      "20260310,20260309,https://example.com/backwards",
      "20260311,,https://example.com/tomorrow",
      "20260310,20260310",  // too short
      "20260310,,https://example.com/today",
  };
  load();
  EXPECT_TRUE(manager.loaded);
  // Of six lines, the typo and the one with two fields are not kept. The backwards one and
  // tomorrow's are kept although they are not on air, which leaves four here and two in the
  // address list.
  EXPECT_EQ(manager.newsTermAndUrls.size(), 4u);
  EXPECT_EQ(manager.nowOnAirNewsUrls,
            (std::vector<std::string>{"https://example.com/march", "https://example.com/today"}));
  // Lines are counted from 1: the typo is the second entry.
  EXPECT_EQ(logs.count("news: line 2 skipped"), 1);
  EXPECT_TRUE(logs.contains("2026031,,https://example.com/typo"));

  // Loaded once a run.
  load();
  EXPECT_EQ(server.asked, 1);
}

TEST_F(NewsLoad, NoListAtAllLeavesItUnloadedAndAnEmptyReplyCountsAsLoaded) {
  server.reply.reset();
  load();
  EXPECT_FALSE(manager.loaded);
  EXPECT_TRUE(manager.nowOnAirNewsUrls.empty());

  server.reply = std::vector<std::string>{};
  load();
  // The first load got no list and left `loaded` false, so the second one asked again; an empty
  // list is an answer and sets it.
  EXPECT_EQ(server.asked, 2) << "the next refresh asks again";
  EXPECT_TRUE(manager.loaded);
  EXPECT_TRUE(manager.nowOnAirNewsUrls.empty());
}

}  // namespace
