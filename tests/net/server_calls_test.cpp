// The save manager's server calls over a scripted server: each reads its reply, and after a
// failed request each calls back once with its empty default.
#include <gtest/gtest.h>

#include "net/login_day.h"
#include "net/remote_properties.h"
#include "net_test_support.h"
#include "player/catalog/remote_property.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace net::testing {
namespace {

using Tree::TreeLoaderExt;

TEST(RemoteSettings, EachKeyTakesAValueThatParsesAndKeepsItsDefaultOtherwise) {
  plat::headless::LogCapture logs;
  player::RemoteProperty r;
  const int set = applyRemoteProperties(
      "PARALLEL_MAX_IOS==>8\r\nPARALLEL_MAX_ANDROID==>12\nSKILL_LEARN_RATE==>abc\nLAUNCH_MODE==>one_texture\n"
      "AD_SKIP_BUNSHI==>1,3,5\nINCREMENTAL_GC_NANOSEC==>18446744073709551615\nno arrow here\n\n"
      "UNKNOWN_KEY==>1\nDROP_RATE_WITH_STAR_RANK==>0.25\nOFFICIAL_WEB_URL==>https://example.org/a==>b\n",
      r);
  EXPECT_EQ(set, 7);
  EXPECT_EQ(r.parallelMaxIos, 8);
  EXPECT_EQ(r.parallelMaxAndroid, 12);
  // The default, kept because "abc" does not parse; a bad value leaves the field alone and does
  // not zero it.
  EXPECT_EQ(r.skillLearnRate, 150);
  EXPECT_EQ(r.launchMode, "one_texture");
  EXPECT_EQ(r.adSkipBunshi, (std::vector<std::int32_t>{1, 3, 5}));
  // The largest unsigned 64-bit value, so this setting has to be parsed as unsigned and at full
  // width.
  EXPECT_EQ(r.incrementalGcNanosec, 18446744073709551615ull);
  EXPECT_DOUBLE_EQ(r.dropRateWithStarRank, 0.25);
  // A line is split at its first arrow only, so a later one stays part of the value.
  EXPECT_EQ(r.officialWeb, "https://example.org/a==>b");
  EXPECT_TRUE(logs.contains("line 3: SKILL_LEARN_RATE cannot take"));
  EXPECT_TRUE(logs.contains("line 7: not a KEY==>value line"));
  EXPECT_TRUE(logs.contains("line 9: unknown setting UNKNOWN_KEY"));
}

TEST(RemoteSettings, ARepeatKeepsTheLastValueAndALimitBelowOneCountsAsOne) {
  plat::headless::LogCapture logs;
  player::RemoteProperty r;
  applyRemoteProperties("PARALLEL_MAX_ANDROID==>5\nPARALLEL_MAX_ANDROID==>0\nPARALLEL_MAX_IOS==>-3\n", r);
  // The second line wins with 0, which is then raised to 1. The earlier 5 does not come back just
  // because the later value was out of bounds.
  EXPECT_EQ(r.parallelMaxAndroid, 1);
  EXPECT_EQ(r.parallelMaxIos, 1);
  EXPECT_TRUE(logs.contains("PARALLEL_MAX_ANDROID again; the last one holds"));
  player::RemoteProperty none;
  // A reply that opens with this code sets nothing at all: the well-formed line after it is
  // ignored too, and the limit stays at its default of 20.
  EXPECT_EQ(applyRemoteProperties("KX0404\nPARALLEL_MAX_IOS==>3", none), 0);
  EXPECT_EQ(none.parallelMaxIos, 20);
}

// Each row gives one line, the field it lands in and the value kept. The rows sit on and just past
// a bound, such as 33 and 34 for THREAD_SLEEP_MIN, while 100000 shows that TARGET_FRAME_RATE_INF
// is not held down to a small upper limit.
TEST(RemoteSettings, TheSettingsThatCouldStopTheGameAreHeldWithinTheirBounds) {
  const struct {
    std::string line;
    std::int32_t player::RemoteProperty::*field;
    std::int32_t kept;
    std::string told;  // "" when the value is within its bounds
  } rows[] = {
      {"PARALLEL_MAX_ANDROID==>1", &player::RemoteProperty::parallelMaxAndroid, 1, ""},
      {"PARALLEL_MAX_ANDROID==>-2147483648", &player::RemoteProperty::parallelMaxAndroid, 1,
       "PARALLEL_MAX_ANDROID -2147483648 is below 1; 1 is used"},
      {"PARALLEL_MAX_IOS==>0", &player::RemoteProperty::parallelMaxIos, 1,
       "PARALLEL_MAX_IOS 0 is below 1; 1 is used"},
      {"THREAD_SLEEP_MIN==>33", &player::RemoteProperty::threadSleepMin, 33, ""},
      {"THREAD_SLEEP_MIN==>34", &player::RemoteProperty::threadSleepMin, 33,
       "THREAD_SLEEP_MIN 34 is above 33; 33 is used"},
      {"THREAD_SLEEP_MIN==>-1", &player::RemoteProperty::threadSleepMin, 0,
       "THREAD_SLEEP_MIN -1 is below 0; 0 is used"},
      {"TARGET_FRAME_RATE_INF==>15", &player::RemoteProperty::targetFrameRateInf, 15, ""},
      {"TARGET_FRAME_RATE_INF==>14", &player::RemoteProperty::targetFrameRateInf, 15,
       "TARGET_FRAME_RATE_INF 14 is below 15; 15 is used"},
      {"TARGET_FRAME_RATE_INF==>100000", &player::RemoteProperty::targetFrameRateInf, 100000, ""},
  };
  for (const auto& row : rows) {
    // A fresh capture for each row, so that the check for an empty log sees this row's lines
    // alone.
    plat::headless::LogCapture logs;
    player::RemoteProperty r;
    // A value moved to its bound still counts as set, so the result is 1 in every row.
    EXPECT_EQ(applyRemoteProperties(row.line, r), 1) << row.line;
    EXPECT_EQ(r.*row.field, row.kept) << row.line;
    if (row.told.empty())
      EXPECT_TRUE(logs.lines().empty()) << row.line;
    else
      EXPECT_TRUE(logs.contains("remote settings: line 1: " + row.told)) << row.line;
  }
}

// With the OS type at Android, the first reply must give 7 and not the 3 meant for iOS. The other
// two cases fall back to the default of 20.
TEST_F(SaveManagerFixture, TheParallelLimitIsSetFromTheSettingsInEveryCase) {
  Const::Const::setOsType(&Const::OsType::ANDROID);
  struct Case {
    const char* name;
    std::optional<std::string> reply;  // none: no connection
    int limit;
  } cases[] = {
      {"a reply", "PARALLEL_MAX_ANDROID==>7\nPARALLEL_MAX_IOS==>3", 7},
      {"no settings", "KX0404", 20},
      {"no reply", std::nullopt, 20},
  };
  for (const Case& c : cases) {
    // The current settings are shared between cases; without this reset the 7 from the first reply
    // would still stand in the cases that bring no settings.
    player::RemoteProperty::current() = player::RemoteProperty{};
    // Starting from 50, a value no case expects, shows that the limit is written even when the
    // request fails.
    TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    if (c.reply) {
      http.reply(url("get_remote_property"), *c.reply);
    } else {
      http.failTransport(url("get_remote_property"), "connection refused");
    }
    SaveManager& sm = make();
    run(sm, sm.loadRemoteProperties());
    EXPECT_EQ(TreeLoaderExt::PARALLEL_MAX_COUNT(), c.limit) << c.name;
  }
  Const::Const::setOsType(&Const::OsType::OTHER);
}

// The notice needs a first field of 1, all five fields, and a version number no lower than the
// game's own. For version 2, replies naming 2 and 9 hold and one naming 1 does not. A version that
// is not a number voids the whole reply.
TEST(Maintenance, TheReplyHoldsForThisVersionOnlyWithAllItsFields) {
  struct Case {
    std::string reply;
    bool holds;
  } cases[] = {
      {"1,メンテナンス中,Under maintenance,2,1", true},
      {"1,メンテナンス中,Under maintenance,9,0", true},
      {"1,メンテナンス中,Under maintenance,1,1", false},
      {"0,メンテナンス中,Under maintenance,2,1", false},
      {"1,メンテナンス中,Under maintenance,2", false},
      {"1,メンテナンス中,Under maintenance,x,1", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(readMaintenance(c.reply, 2).has_value(), c.holds) << c.reply;
  const auto notice = readMaintenance("1,メンテナンス中,Under maintenance,2,1", 2);
  EXPECT_EQ(notice->message.ja, "メンテナンス中");
  EXPECT_EQ(notice->message.en, "Under maintenance");
  EXPECT_TRUE(notice->showStoreLink);
}

TEST_F(SaveManagerFixture, MaintenanceOpensTheNoticeWithTheStoreLinkAndAFailureDoesNothing) {
  Const::Const::setOsType(&Const::OsType::IOS);
  // Set beforehand so that the check below proves the Android link is switched off on iOS, not
  // merely left at its default.
  dialogs.storeLinks.androidShown = true;
  http.reply(url("check_maintenance"), "1,メンテナンス中,Under maintenance,2,1");
  SaveManager& sm = make();
  run(sm, sm.checkMaintenance());
  EXPECT_TRUE(dialogs.maintenance.open);
  EXPECT_EQ(dialogs.maintenance.message.en, "Under maintenance");
  EXPECT_FALSE(handOver.maintenanceMessage);  // read and cleared by the dialog
  EXPECT_TRUE(dialogs.storeLinks.iosShown);
  EXPECT_FALSE(dialogs.storeLinks.androidShown);
  EXPECT_TRUE(logs.contains("maintenance notice:"));

  ServerDialogs untouched;
  // Closes the dialog left open by the first half; otherwise the check after the failed request
  // would read the earlier notice.
  dialogs = untouched;
  http.failTransport(url("check_maintenance"), "connection refused");
  run(sm, sm.checkMaintenance());
  EXPECT_FALSE(dialogs.maintenance.open);
  Const::Const::setOsType(&Const::OsType::OTHER);
}

// The game day is the calendar day four hours earlier, so 03:59:59 on the 27th still belongs to
// the 26th. The borrow runs across year ends and leap days: 01:00 on 1 March 2024 gives 29
// February. Anything but fourteen digits gives no day.
TEST(GameDay, TheDayTurnsAtFourInTheMorning) {
  struct Case {
    const char* date;
    std::optional<std::string> day;
  } cases[] = {
      {"20261227035959", "20261226"}, {"20261227040000", "20261227"},  {"20260101000000", "20251231"},
      {"20240301010000", "20240229"}, {"2026122704000", std::nullopt}, {"2026-12-27 04:00", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(gameDayOf(c.date), c.day) << c.date;
}

// Game days are compared, not calendar dates: 23:00 on the 26th and 03:59:59 on the 27th are both
// game day 20261226, so the count stays at 5. One second later the day turns, the count becomes 6
// and the daily fields are cleared.
TEST_F(SaveManagerFixture, TheServerDateTurnsTheDayOnlyWhenItsGameDayIsNew) {
  struct Case {
    const char* name;
    std::optional<std::string> lastLogin;
    std::optional<std::string> reply;  // none: no connection
    std::string callback;
    int loginCount;
    bool todayAlreadyLogined;
  } cases[] = {
      {"same game day across midnight", "20261226230000", "20261227035959", "20261227035959", 5, true},
      {"the day turns at four", "20261227035959", "20261227040000", "20261227040000", 6, false},
      {"no last login", std::nullopt, "20261227040000", "20261227040000", 6, false},
      {"no reply", "20261226230000", std::nullopt, "", 5, false},
      {"not a date", "20261226230000", "KX9999", "", 5, false},
  };
  for (const Case& c : cases) {
    // A reference into the codec's record, so the checks after the call read what the save manager
    // changed there.
    LoginDay& day = codec.loginDay(*user);
    day = LoginDay{};
    day.lastLoginDateTime = c.lastLogin;
    day.loginCount = 5;
    day.newsAlreadyChecked = true;
    day.movieTodayCount = 3;
    day.fpGetUserIds = {11, 12};
    if (c.reply) {
      http.reply(url("get_server_date"), *c.reply);
    } else {
      http.failTransport(url("get_server_date"), "timed out");
    }
    SaveManager& sm = make();
    std::vector<std::string> calls;
    run(sm, sm.getServerDateAndLoginCountChange([&](std::string date) { calls.push_back(date); }));
    EXPECT_EQ(calls, std::vector<std::string>{c.callback}) << c.name;
    EXPECT_EQ(day.loginCount, c.loginCount) << c.name;
    // A count of 6 marks the rows where the day turned, and the expected daily fields all follow
    // from it.
    const bool reset = c.loginCount == 6;
    EXPECT_EQ(day.newsAlreadyChecked, !reset) << c.name;
    EXPECT_EQ(day.movieTodayCount, reset ? 0 : 3) << c.name;
    EXPECT_EQ(day.fpGetUserIds.empty(), reset) << c.name;
    // After a turn the flag is expected to be true whatever the row says; the row's own value
    // decides only where the day did not turn.
    EXPECT_EQ(day.todayAlreadyLogined, c.todayAlreadyLogined || reset) << c.name;
    // The last login moves to the server's date whenever a valid one arrives, even within the same
    // game day. An empty callback means no date was had, and the old value stays.
    EXPECT_EQ(day.lastLoginDateTime,
              c.callback.empty() ? c.lastLogin : std::optional<std::string>(c.callback))
        << c.name;
  }
}

// Codes run from 0 for Sunday to 6 for Saturday, and a trailing line break is accepted. A 7, an
// empty reply and a failed request all give null, each still with exactly one callback.
TEST_F(SaveManagerFixture, TheWeekdayComesByItsCodeWithOneCallbackEach) {
  struct Case {
    std::optional<std::string> reply;
    const DayOfTheWeek* day;
  } cases[] = {
      {"0", &DayOfTheWeek::SUNDAY},
      {"6\n", &DayOfTheWeek::SATURDAY},
      {"3", &DayOfTheWeek::WEDNESDAY},
      {"7", nullptr},
      {"", nullptr},
      {std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    if (c.reply) {
      http.reply(url("get_server_day_of_the_week"), *c.reply);
    } else {
      http.failTransport(url("get_server_day_of_the_week"), "connection refused");
    }
    SaveManager& sm = make();
    std::vector<const DayOfTheWeek*> calls;
    run(sm, sm.getServerDayOfTheWeek([&](const DayOfTheWeek* d) { calls.push_back(d); }));
    EXPECT_EQ(calls, std::vector<const DayOfTheWeek*>{c.day}) << c.reply.value_or("(no reply)");
  }
  // No answer at all: the call gives up at its time-out and still calls back once.
  http.reply(url("get_server_day_of_the_week"), "1", 200, plat::headless::ScriptedHttp::kNever);
  SaveManager& sm = make();
  int calls = 0;
  run(sm, sm.getServerDayOfTheWeek([&](const DayOfTheWeek* d) {
    ++calls;
    EXPECT_EQ(d, nullptr);
  }),
      sm.web().timeoutFrames() + 10);
  EXPECT_EQ(calls, 1);
  // Without a server: at once, on the default.
  SaveManager& offline = make("pw", false);
  // The same counter serves both halves, so it is cleared before the offline call, which gets a
  // single frame to call back in.
  calls = 0;
  run(offline, offline.getServerDayOfTheWeek([&](const DayOfTheWeek*) { ++calls; }), 1);
  EXPECT_EQ(calls, 1);
}

// Blank lines go and the trailing carriage return is cut, but an empty field inside a line, as in
// the second news item, is kept as sent.
TEST_F(SaveManagerFixture, NewsAndEventLinesDropEmptyLinesAndAFailureGivesNone) {
  http.reply(url("get_news_csv"),
             "20261201,20261231,https://example.org/n1\n\n20261224,,https://example.org/n2\r\n");
  http.failTransport(url("get_event_battle_csv"), "connection reset");
  SaveManager& sm = make();
  std::vector<std::vector<std::string>> news, events;
  run(sm, sm.getNewsCsv([&](std::vector<std::string> l) { news.push_back(l); }));
  run(sm, sm.getEventBattleCsv([&](std::vector<std::string> l) { events.push_back(l); }));
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0], (std::vector<std::string>{"20261201,20261231,https://example.org/n1",
                                               "20261224,,https://example.org/n2"}));
  // One call with an empty list, which is not the same as no call: whoever waits on the events is
  // always answered.
  EXPECT_EQ(events, std::vector<std::vector<std::string>>{{}});
  // Posted with no fields.
  ASSERT_EQ(http.posts().size(), 2u);
  EXPECT_TRUE(http.posts()[0].fields.empty());
  EXPECT_TRUE(logs.contains("web API get_event_battle_csv: no reply (connection reset)"));
}

// The request carries the id, the code and a pass made from the account's number, in that order.
// The pass is 64 characters long and differs between neighbouring numbers.
TEST_F(SaveManagerFixture, AReserveCodeIsTiedToTheAccountByItsPassAndNeverLogged) {
  http.reply(url("reserve_code_authenticate"), "KX0000");
  SaveManager& sm = make();
  std::vector<std::string> calls;
  run(sm, sm.reserveCodeAuthenticate("2026122710150001", 987654321, "CODE-42",
                                     [&](std::string r) { calls.push_back(r); }));
  EXPECT_EQ(calls, std::vector<std::string>{"KX0000"});
  ASSERT_EQ(http.posts().size(), 1u);
  const plat::HttpFields& f = http.posts()[0].fields;
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"id", "2026122710150001"}));
  EXPECT_EQ(f[1], (std::pair<std::string, std::string>{"code", "CODE-42"}));
  EXPECT_EQ(f[2].first, "pw");
  EXPECT_EQ(f[2].second, SaveManager::toAccessPassEncrypted(987654321));
  EXPECT_EQ(f[2].second.size(), 64u);
  EXPECT_NE(f[2].second, SaveManager::toAccessPassEncrypted(987654322));

  // With status 500 the body is not handed on; the callback gets the empty string, as it would
  // with no reply.
  http.reply(url("reserve_code_authenticate"), "oops", 500);
  calls.clear();
  run(sm, sm.reserveCodeAuthenticate("1", 2, "CODE-42", [&](std::string r) { calls.push_back(r); }));
  EXPECT_EQ(calls, std::vector<std::string>{""});
  // The log now covers the successful call and the failed one, so an error message that quoted the
  // posted fields would be caught here as well.
  for (const std::string& line : logs.lines()) {
    EXPECT_EQ(line.find("CODE-42"), std::string::npos) << line;
    EXPECT_EQ(line.find(SaveManager::toAccessPassEncrypted(2)), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace net::testing
