// A player's days against the game server (the real vopserver program on a throw-away database,
// its clock set with --now), the game started again and again in one save folder, headless over
// the real assets and tapped through the real pointer router:
//   - the first start of a day: the server's date, the ranking summary paying its prizes into the
//     inbox, the day's login bonus taken once, a rare lottery of the server's weekday drawn, the
//     friend list, and an advert's overlay;
//   - a start later the same day goes from the title straight to the main menu with all of it kept;
//   - a day later (the server started again a day on) the ranking summary and the login bonus come
//     again;
//   - the administrator's ranking batch over two players: its places are what the first player's
//     ranking summary and ranking dialog show.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/launch_pages.h"
#include "boot/zorq_system.h"
#include "local_server_game.h"
#include "net/ranking_manager.h"
#include "net/save_manager.h"
#include "platform/adverts.h"
#include "platform/asset_bundle.h"
#include "platform/curl_http.h"
#include "platform/fade_overlay.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/pref_store.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/tutorial_phase.h"
#include "player/items/inbox.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/lottery/login_bonus_page.h"
#include "ui/lottery/lottery_type.h"
#include "ui/lottery/ranking_summary_dialog.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

using Server = servertest::LocalServer;

// One start of the game over the real assets, saving into `folder`, speaking to `apiRoot`.
struct Start : servertest::GameStart {
  Start(const fs::path& folder, const std::string& apiRoot)
      : GameStart(folder, apiRoot, "a day with the server") {}
  Pages::ViewParam& vp() { return *zorq->viewParam; }
  std::string text(std::string_view name) {
    plat::SceneObject* o = find(name);
    if (auto* rich = o ? o->getComponent<plat::RichTextWidget>() : nullptr) return rich->text();
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string();
  }
  // Every save asked for is done before the game closes (one closed in the middle of an upload
  // would find the server's copy newer at its next start): the requests are taken, then a save of
  // its own, which waits for the one running, ends last.
  void settle() {
    engine.runFrames(3);
    bool done = false;
    zorq->saveManager->startTask(zorq->saveManager->remoteAndLocalSave(
        false, [&done](net::SaveManager::RemoteSaveOutcome) { done = true; }));
    ASSERT_TRUE(until([&] { return done; }, 900));
  }
};

class DayWithServer : public servertest::ScratchFolderTest {
 protected:
  DayWithServer() : ScratchFolderTest("vop_day_server_", {"save"}) {}
};

// From the title through the ranking summary (its prizes), to the login bonus page.
void throughTheRankingSummary(Start& s, const std::string& rankingDay, std::size_t* prizes) {
  ASSERT_TRUE(s.onPage(RPT::TITLE, 3000));
  s.engine.runFrames(15);
  ASSERT_TRUE(s.tap("titleTap"));
  auto* summary = s.find("rankingSummaryDialig")->getComponent<Pages::RankingSummaryDialog>();
  ASSERT_TRUE(
      s.until([&] { return Start::shown(s.find("rankingSummaryDialig")) && summary->checked(); }, 900));
  EXPECT_EQ(s.user().history.lastRankingConfirmDate, rankingDay);
  // The player is the server's only one: first in every ranking of the player's.
  EXPECT_NE(s.text("rankingSummaryLeft").find("#1"), std::string::npos) << s.text("rankingSummaryLeft");
  ASSERT_TRUE(s.until([&] { return Start::shown(s.find("rankingPrizeGetDialog")); }, 30));
  s.engine.runFrames(3);
  *prizes = s.vp().newGetRankingPrizeList.size();
  EXPECT_NE(s.text("rankingPrizeGetList").find("#1"), std::string::npos) << s.text("rankingPrizeGetList");
  ASSERT_TRUE(s.tap("rankingPrizeGetClose"));
  EXPECT_TRUE(s.vp().newGetRankingPrizeList.empty());
  ASSERT_TRUE(s.tap("rankingSummarySkip"));
  ASSERT_TRUE(s.onPage(RPT::LOGIN_BONUS));
}

void takeTheLoginBonus(Start& s) {
  auto* page = s.find("loginBonus")->getComponent<Pages::LoginBonusPage>();
  ASSERT_TRUE(s.until([&] { return page->state() != Pages::LoginBonusPage::State::ASKING; }, 600));
  ASSERT_EQ(page->state(), Pages::LoginBonusPage::State::OPEN) << s.text("loginBonusStatus");
  const std::size_t inbox = s.user().inbox.itemList.size();
  const std::int32_t total = s.user().history.totalBonusCount;
  ASSERT_TRUE(s.tap("loginBonusReceive"));
  EXPECT_TRUE(s.user().history.dailyAlreadyAquired);
  EXPECT_EQ(s.user().history.totalBonusCount, total + 1);
  EXPECT_GT(s.user().inbox.itemList.size(), inbox);
  EXPECT_FALSE(s.vp().cannotAutoJumpLoginBonus);
  EXPECT_FALSE(Start::shown(s.find("loginBonusReceive")));
}

TEST_F(DayWithServer, ANewDaysStartPaysOnceAStartLaterKeepsItAndTheNextDayPaysAgain) {
  const fs::path db = folder / "vop.db";
  std::int64_t userId = 0;
  // The player's first start: past the tutorial, with elements to draw with, saved on the server
  // too (its ranking records with it).
  {
    Server server(db, "20270105100000");  // a Tuesday: the water lottery's day
    ASSERT_FALSE(server.root().empty());
    Start first(folder / "save", server.root());
    ASSERT_TRUE(first.onPage(RPT::TITLE, 3000));
    player::User& u = first.user();
    userId = u.identity.userId;
    u.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    u.asset.freeElement = 20;
    first.vm().remoteAndLocalSaveCount += 1;
    first.settle();
  }

  // Later that day: the day's start.
  {
    Server server(db, "20270105110000");
    Start s(folder / "save", server.root());
    std::size_t prizes = 0;
    throughTheRankingSummary(s, "20270105", &prizes);
    // Twelve player rankings, each first place's prize.
    EXPECT_EQ(prizes, 12u);
    EXPECT_TRUE(s.user().history.rankingAlreadyChecked);
    takeTheLoginBonus(s);
    // A video for the video bonus: the advert's overlay names it, then the bonus comes.
    ASSERT_TRUE(s.tap("loginBonusMovie"));
    EXPECT_TRUE(Start::shown(s.find("advertOverlay")));
    EXPECT_NE(s.text("advertOverlayText").find("MOVIE_REWORD_ITEM"), std::string::npos);
    ASSERT_TRUE(s.until([&] { return !Start::shown(s.find("advertOverlay")); }, 120));
    EXPECT_EQ(s.user().history.movieWatchCount, 1);
    ASSERT_TRUE(s.tap("loginBonusNext"));
    ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));

    // The server's weekday picks the water lottery; a draw of it.
    ASSERT_TRUE(s.tap("lotteryButton"));
    ASSERT_TRUE(s.onPage(RPT::LOTTERY_SELECT));
    ASSERT_TRUE(s.until([&] { return s.vp().lotteryDayOfTheWeek == &net::DayOfTheWeek::TUESDAY; }, 300));
    // The rare button is tapped once it is the widget under the pointer, which on a loaded
    // machine can be a few frames after the page shows.
    bool tapped = false;
    ASSERT_TRUE(s.until([&] { return tapped || (tapped = s.tap("lotteryRareButton")); }, 600));
    ASSERT_TRUE(s.onPage(RPT::LOTTERY));
    EXPECT_EQ(s.vp().lotteryType, &Pages::LotteryType::RARE_WATER);
    const std::int32_t elements = s.user().asset.element();
    ASSERT_TRUE(s.tap("lotteryDraw"));
    EXPECT_EQ(s.user().asset.element(), elements - 5);
    EXPECT_EQ(s.user().history.rareLotteryCount, 1);
    EXPECT_TRUE(Start::shown(s.find("lotteryResult")));
    ASSERT_TRUE(s.tap("footerBackButton"));
    ASSERT_TRUE(s.onPage(RPT::LOTTERY_SELECT));
    ASSERT_TRUE(s.tap("footerBackButton"));
    ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));

    // The friend list from the other menu: nobody yet.
    ASSERT_TRUE(s.tap("otherButton"));
    ASSERT_TRUE(s.tap("otherFriendListButton"));
    ASSERT_TRUE(s.onPage(RPT::FRIEND_LIST));
    EXPECT_NE(s.text("friendListEmpty").find("No friends yet"), std::string::npos);
    ASSERT_TRUE(s.tap("footerBackButton"));
    ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));

    // A routine advert reserved on the main menu shows its overlay 1.5 s after the next refresh
    // (once the draw's own advert, if it was worth one, has gone).
    ASSERT_TRUE(
        s.until([&] { return !s.vp().advertTaskRunning() && !Start::shown(s.find("advertOverlay")); }, 200));
    s.vp().adsenceClear();
    const std::int32_t routine = s.user().history.routineAdsCount;
    s.vp().adsenceRegist(player::AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE);
    s.vm().pageUpdateCount += 1;
    ASSERT_TRUE(s.until([&] { return Start::shown(s.find("advertOverlay")); }, 90));
    EXPECT_NE(s.text("advertOverlayText").find("MOVIE_INTERSTITIALAD_ROUTINE"), std::string::npos);
    EXPECT_EQ(s.user().history.routineAdsCount, routine + 1);
    ASSERT_TRUE(s.until([&] { return !Start::shown(s.find("advertOverlay")); }, 120));
    s.vm().localSaveCount += 1;
    s.settle();
  }

  // Again the same day: from the title straight on to the main menu, everything kept.
  {
    Server server(db, "20270105150000");
    Start s(folder / "save", server.root());
    ASSERT_TRUE(s.onPage(RPT::TITLE, 3000));
    s.engine.runFrames(15);
    ASSERT_TRUE(s.tap("titleTap"));
    ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));
    const player::User& u = s.user();
    EXPECT_EQ(u.identity.userId, userId);
    EXPECT_TRUE(u.history.dailyAlreadyAquired);
    EXPECT_EQ(u.history.totalBonusCount, 1);
    EXPECT_EQ(u.history.rareLotteryCount, 1);
    EXPECT_EQ(u.history.lastRankingConfirmDate, "20270105");
    EXPECT_EQ(u.history.movieWatchCount, 1);
    // The ranking prizes, the day's and the video's bonus wait in the inbox.
    EXPECT_GE(u.inbox.itemList.size(), 14u);
    s.settle();
  }

  // The next day: the ranking summary and the login bonus come again.
  {
    Server server(db, "20270106100000");
    Start s(folder / "save", server.root());
    std::size_t prizes = 0;
    throughTheRankingSummary(s, "20270106", &prizes);
    // The twelve again, and the six character rankings' too when yesterday's draw gave a character.
    EXPECT_EQ(prizes, s.user().characterBox.count() > 0 ? 18u : 12u);
    takeTheLoginBonus(s);
    EXPECT_EQ(s.user().history.totalBonusCount, 2);
    ASSERT_TRUE(s.tap("loginBonusNext"));
    ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));
  }
}

// The administrator's batch over two players' records; the rankings then answer its places,
// whatever a player saves before the next batch.
TEST_F(DayWithServer, TheRankingBatchsPlacesAreWhatAPlayersRankingSummaryAndRankingDialogShow) {
  const fs::path db = folder / "vop.db";
  const std::string admin = "the administrator's own credential";
  Server server(db, "20270105100000", admin);
  ASSERT_FALSE(server.root().empty());
  fs::create_directories(folder / "other");
  // Two players past the tutorial, of ranks 30 and 12, saved on the server.
  auto firstStart = [&server](Start& s, std::int32_t rank) {
    ASSERT_TRUE(s.onPage(RPT::TITLE, 3000));
    s.user().history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    s.user().growth.rank = rank;
    s.vm().remoteAndLocalSaveCount += 1;
    s.settle();
  };
  {
    Start other(folder / "other", server.root());
    firstStart(other, 30);
  }
  {
    Start s(folder / "save", server.root());
    firstStart(s, 12);
    net::RankingManager batch(s.zorq->saveManager->web(), admin);
    std::optional<bool> stored;
    s.zorq->startTask(batch.loadAllUserData([&stored](bool ok) { stored = ok; }));
    ASSERT_TRUE(s.until([&] { return stored.has_value(); }, 1800));
    ASSERT_TRUE(*stored);
    // Past the other player since the batch: the rankings still say second.
    s.user().growth.rank = 45;
    s.vm().remoteAndLocalSaveCount += 1;
    s.settle();
  }
  Start s(folder / "save", server.root());
  ASSERT_TRUE(s.onPage(RPT::TITLE, 3000));
  s.engine.runFrames(15);
  ASSERT_TRUE(s.tap("titleTap"));
  auto* summary = s.find("rankingSummaryDialig")->getComponent<Pages::RankingSummaryDialog>();
  ASSERT_TRUE(
      s.until([&] { return Start::shown(s.find("rankingSummaryDialig")) && summary->checked(); }, 900));
  const std::string places = s.text("rankingSummaryLeft");
  EXPECT_NE(places.find("User rank: #2<br>"), std::string::npos) << places;
  // The figures both players share place both first.
  EXPECT_NE(places.find("Coins earned: #1<br>"), std::string::npos) << places;
  s.engine.runFrames(3);
  if (Start::shown(s.find("rankingPrizeGetDialog"))) {
    ASSERT_TRUE(s.tap("rankingPrizeGetClose"));
  }
  // The player's ranking dialog, paged to the user rank.
  ASSERT_TRUE(s.tap("rankingSummaryUser"));
  ASSERT_TRUE(Start::shown(s.find("rankingDialig")));
  for (int i = 0; i < 8 && s.text("rankingDialogKind") != "User rank"; ++i)
    ASSERT_TRUE(s.tap("rankingDialogNext"));
  ASSERT_EQ(s.text("rankingDialogKind"), "User rank");
  ASSERT_TRUE(s.until([&] { return s.text("rankingDialogList").find('#') != std::string::npos; }, 600));
  EXPECT_EQ(s.text("rankingDialogList"), "#2  " + s.user().identity.name + "<br>");
}

}  // namespace
