// The page manager's routes, dialogs, start-up routing, loading wrapper, share and outside links.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fight/loop/fight_mode.h"
#include "page_rig.h"
#include "platform/headless/log_capture.h"
#include "platform/outside.h"
#include "platform/waits.h"
#include "player/catalog/local_clock.h"
#include "player/catalog/tutorial_phase.h"
#include "ui/framework/news_manager.h"
#include "ui/framework/view_managers.h"

namespace Pages {
namespace {

using testing::PageRig;

struct Rig : PageRig {
  plat::SceneObject& prizeGet = engine.scene().create("prizeGetDialog");
  plat::SceneObject& expanComplete = engine.scene().create("expanCompleteDialog");
  plat::SceneObject& maintenance = engine.scene().create("maintenanceDialog");

  Rig() {
    persistent.prizeGetDialog = &prizeGet;
    persistent.expanCompleteDialog = &expanComplete;
    persistent.maintenanceDialog = &maintenance;
    // Hidden at the start, so an active one later was opened by the route under test.
    for (plat::SceneObject* o : {&prizeGet, &expanComplete, &maintenance}) o->setActive(false);
    // With a fade time of 0 a single frame completes the change, so each test starts on TITLE. The
    // tests of refused routes rely on that when they expect TITLE afterwards.
    vm.pageChangeStartCoroutine(&RPT::TITLE, 0);
    engine.runFrames(1);
  }
  // The rig leaves `record` null, so usr() hands out this same user and the change reaches the
  // routes.
  void endTutorial() { system.user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE; }
  // Runs past a route's 0.25 s fade.
  void settle() { engine.runFrames(12); }
};

TEST(Routes, DialogsHandOverTheirValuesAndRaiseTheRefreshWhereTheyShould) {
  struct Case {
    const char* name;
    std::function<void(ViewManager&)> open;
    std::function<void(ViewManager&)> close;
    PageObject object;
    int openRaise;
    int closeRaise;
  };
  // The two numbers are how far pageUpdateCount rises on opening and on closing. The free battle
  // slot raises it both times, 2 in all; the news dialog only on opening, the course dialog only
  // on closing.
  const std::vector<Case> cases = {
      {"news", [](ViewManager& vm) { vm.openNewsDialog(2, true); },
       [](ViewManager& vm) { vm.closeNewsDialog(); }, PageObject::news_dialog, 1, 0},
      {"free battle slot", [](ViewManager& vm) { vm.openFreeBattleUpsSelectDialog(nullptr); },
       [](ViewManager& vm) { vm.closeFreeBattleUpsSelectDialog(); }, PageObject::freeBattleUpsSelectDialog, 1,
       1},
      {"course", [](ViewManager& vm) { vm.openCourseSelDialog(); },
       [](ViewManager& vm) { vm.closeCourseSelDialog(); }, PageObject::courseSel_dialog, 0, 1},
      {"party", [](ViewManager& vm) { vm.openPartySelDialog(); },
       [](ViewManager& vm) { vm.closePartySelDialog(); }, PageObject::partySel_dialog, 0, 1},
      {"friend", [](ViewManager& vm) { vm.openFriendSelDialog(); },
       [](ViewManager& vm) { vm.closeFriendSelDialog(); }, PageObject::friendSel_dialog, 0, 1},
      {"config", [](ViewManager& vm) { vm.goConfig(); }, [](ViewManager& vm) { vm.closeConfigDialog(); },
       PageObject::configDialog, 0, 0},
      {"portfolio", [](ViewManager& vm) { vm.openUpsPortfolioDialog(nullptr); },
       [](ViewManager& vm) { vm.closeUpsPortfolioDialog(); }, PageObject::upsPortfolio, 0, 0},
  };
  for (const Case& c : cases) {
    // A new rig for each row keeps one dialog's values and counters out of the next.
    Rig rig;
    const std::int64_t before = rig.vm.pageUpdateCount;
    const std::int64_t portfolio = rig.vm.upsPortfolioUpdateCount;
    c.open(rig.vm);
    EXPECT_TRUE(rig.object(c.object).active()) << c.name;
    EXPECT_EQ(rig.vm.pageUpdateCount - before, c.openRaise) << c.name;
    c.close(rig.vm);
    EXPECT_FALSE(rig.object(c.object).active()) << c.name;
    EXPECT_EQ(rig.vm.pageUpdateCount - before, c.openRaise + c.closeRaise) << c.name;
    // The portfolio has a counter of its own: it rises by one over the open and close together,
    // while the page counter stays put.
    EXPECT_EQ(rig.vm.upsPortfolioUpdateCount - portfolio, c.object == PageObject::upsPortfolio ? 1 : 0)
        << c.name;
  }

  Rig rig;
  rig.vm.openNewsDialog(2, true);
  EXPECT_EQ(rig.vp.dialogNewsUrlIndex, 2);
  EXPECT_TRUE(rig.vp.newsDialogCloseAndGoLoginBonusFlag);
  rig.vm.closeNewsDialog();
  EXPECT_TRUE(rig.system.user.history.newsAlreadyChecked);
  rig.vm.openRankingDialog("UPS");
  EXPECT_EQ(rig.vp.targetRankingMode, "UPS");
  EXPECT_EQ(rig.vp.rankingPageIndex.get("UPS"), 0);
  rig.vm.openExpanCompleteDialog(true);
  EXPECT_TRUE(rig.vp.expanCompleteModeIsFriend);
  rig.vm.openMaintenanceDialog(sys::Lstring("点検中", "Maintenance"));
  ASSERT_TRUE(rig.vp.maintenanceMessage.has_value());
  EXPECT_EQ(rig.vp.maintenanceMessage->en, "Maintenance");
  // The persistent ones survive a page change; a page's dialog does not.
  rig.vm.openConfigDialog();
  rig.vm.goInbox();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::INBOX);
  // Both were opened above and belong to the persistent view; the config dialog is one of the
  // manager's page objects and closes with the page change.
  EXPECT_TRUE(rig.expanComplete.active());
  EXPECT_TRUE(rig.maintenance.active());
  EXPECT_FALSE(rig.object(PageObject::configDialog).active());
}

TEST(Routes, TheTutorialGuardsAndTheCloseTargets) {
  Rig rig;
  rig.vm.goItemSell();
  rig.vm.openOtherMenuDialog();
  // Frames are run before looking, because a route that had wrongly begun would still show TITLE
  // until its fade ended.
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  EXPECT_FALSE(rig.object(PageObject::otherMenuDialog).active());
  rig.endTutorial();
  rig.vm.openOtherMenuDialog();
  EXPECT_TRUE(rig.object(PageObject::otherMenuDialog).active());
  rig.vm.goItemSell();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::ITEM_SELL);

  // The item detail's close target is used once; without one the dialog only closes.
  rig.vm.openItemDetailDialog(nullptr, &RPT::INBOX);
  EXPECT_TRUE(rig.object(PageObject::itemDetail_dialog).active());
  rig.vm.closeItemDetailDialog();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::INBOX);
  // Cleared by the close, so a later close cannot jump to a page left over from an earlier
  // opening.
  EXPECT_EQ(rig.vp.itemDetailCloseButtonPage, nullptr);
  rig.vm.openItemDetailDialog(nullptr, nullptr);
  rig.vm.closeItemDetailDialog();
  rig.settle();
  // INBOX is where the first close led; with a null target the second one changes no page.
  EXPECT_EQ(rig.vm.currentPage, &RPT::INBOX);
  EXPECT_FALSE(rig.object(PageObject::itemDetail_dialog).active());

  rig.vm.goLoadingFight(fight::FightMode::FREE_BATTLE);
  rig.vm.goLocalRanking();
  // No frame has run since the two calls, so the parameters are set during the call and not after
  // the fade. The mode is compared by address.
  EXPECT_EQ(rig.vp.fightMode, &fight::FightMode::FREE_BATTLE);
  EXPECT_EQ(rig.vp.localRankingPageIndex, 0);
}

TEST(Routes, LoginBonusOrMainMenu) {
  struct Case {
    bool tutorialEnded;
    bool bonusTaken;
    bool cannotAutoJump;
    const RPT* to;
  };
  // The login bonus needs all three at once: tutorial ended, bonus not taken, automatic jump
  // allowed. Each of the other rows breaks exactly one of them and lands on the main menu.
  for (const Case& c :
       {Case{false, false, false, &RPT::MAIN_MENU}, Case{true, false, false, &RPT::LOGIN_BONUS},
        Case{true, true, false, &RPT::MAIN_MENU}, Case{true, false, true, &RPT::MAIN_MENU}}) {
    Rig rig;
    if (c.tutorialEnded) rig.endTutorial();
    rig.system.user.history.dailyAlreadyAquired = c.bonusTaken;
    rig.vp.cannotAutoJumpLoginBonus = c.cannotAutoJump;
    rig.vm.goMainMenu();
    rig.settle();
    // The flags print as three digits, so a failure marked 100 is the row that expects the login
    // bonus.
    EXPECT_EQ(rig.vm.currentPage, c.to) << c.tutorialEnded << c.bonusTaken << c.cannotAutoJump;
  }
}

// Hands out whatever `lines` holds. Left empty it is a list without notices, which still counts as
// loaded.
class NoNews final : public ui::NewsCsvSource {
 public:
  std::vector<std::string> lines;
  plat::Task<> getNewsCsv(std::optional<std::vector<std::string>>* out) override {
    *out = lines;
    co_return;
  }
};

// Noon on 1 January 2026 lies inside the period used below, 31 December 2025 to 2 January 2026, so
// that notice is on air on whatever day the tests run.
class FixedClock final : public player::LocalClock {
 public:
  core::DateTime nowLocal() const override { return core::toDateTime("20260101120000"); }
};

TEST(Routes, StartUpRoutingGoesNewsRankingThenBonusOrMenu) {
  // A first run opens the agreement whatever the day flags say.
  {
    Rig rig;
    // Both day flags are set, so the only thing left to hold the route back is the tutorial that
    // has not ended.
    rig.system.user.history.newsAlreadyChecked = true;
    rig.system.user.history.rankingAlreadyChecked = true;
    rig.vm.flagCheckAndGoAgreementOrMainMenu();
    EXPECT_TRUE(rig.object(PageObject::agreement_dialog).active());
    rig.settle();
    EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  }
  // No news on air: the news counts as seen, the ranking summary opens, and its skip leads on.
  {
    Rig rig;
    rig.endTutorial();
    // This rig has no news manager set, which is handled like a list with nothing on air.
    rig.vm.flagCheckAndGoAgreementOrMainMenu();
    EXPECT_TRUE(rig.system.user.history.newsAlreadyChecked);
    // Already true before the skip is pressed: the ranking counts as seen from its opening.
    EXPECT_TRUE(rig.system.user.history.rankingAlreadyChecked);
    EXPECT_TRUE(rig.object(PageObject::rankingSummaryDialig).active());
    // Fatal, because the next line calls the action. It leads to the login bonus since the
    // tutorial is over and today's bonus is not taken.
    ASSERT_TRUE(rig.vm.rankingSummarySkipButtonAction);
    rig.vm.rankingSummarySkipButtonAction(rig.vm);
    rig.settle();
    EXPECT_EQ(rig.vm.currentPage, &RPT::LOGIN_BONUS);
  }
  // News on air: the dialog first, at the first notice, with the go-on flag.
  {
    Rig rig;
    rig.endTutorial();
    NoNews source;
    source.lines = {"20251231,20260102,https://example.com/n1"};
    FixedClock clock;
    // The manager keeps using the source and the clock, so both are declared first and outlive it.
    ui::NewsManager news(source, clock);
    // No frame is run before the size check: the source does not wait, so the load must finish
    // inside startTask.
    rig.engine.scene().create("loader").addComponent<plat::RectTransform>().startTask(news.newsLoadTask());
    ASSERT_EQ(news.nowOnAirNewsUrls.size(), 1u);
    rig.vm.newsManager = &news;
    rig.vm.flagCheckAndGoAgreementOrMainMenu();
    EXPECT_TRUE(rig.object(PageObject::news_dialog).active());
    EXPECT_TRUE(rig.vp.newsDialogCloseAndGoLoginBonusFlag);
    // The news comes first, so the ranking must still be waiting its turn.
    EXPECT_FALSE(rig.system.user.history.rankingAlreadyChecked);
    // Later the same day, both seen: straight on.
    rig.system.user.history.newsAlreadyChecked = true;
    rig.system.user.history.rankingAlreadyChecked = true;
    rig.system.user.history.dailyAlreadyAquired = true;
    rig.vm.flagCheckAndGoAgreementOrMainMenu();
    rig.settle();
    EXPECT_EQ(rig.vm.currentPage, &RPT::MAIN_MENU);
  }
}

TEST(Routes, ARouteToAPageTheSceneHasNotMadeStaysAndSaysSo) {
  Rig rig;
  plat::headless::LogCapture log;
  // The main menu is also the page other missing pages fall back to, so without it there is
  // nowhere to go on to and TITLE stays.
  rig.vm.setObject(PageObject::mainmenu, nullptr);
  rig.vm.goMainMenu();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  EXPECT_TRUE(log.contains("ViewManager: no page for MAIN_MENU, staying on TITLE"));
  // A dialog it has not made is logged and skipped.
  rig.vm.setObject(PageObject::agreement_dialog, nullptr);
  rig.vm.openAgreementDialog();
  EXPECT_TRUE(log.contains("no dialog agreement_dialog"));
}

TEST(Routes, ARouteToAPageNotMadeGoesOnToTheMainMenuOnceAndStaysWhenAlreadyThere) {
  Rig rig;
  plat::headless::LogCapture log;
  // Two missing pages for two cases: the first route starts on TITLE and can fall back to the main
  // menu, the second starts on the main menu itself.
  rig.vm.setObject(PageObject::loginBonus, nullptr);
  rig.vm.setObject(PageObject::lottery, nullptr);
  rig.vm.goLoginBonus();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::MAIN_MENU);
  EXPECT_EQ(log.count("ViewManager: no page for LOGIN_BONUS, going on to MAIN_MENU"), 1);
  // Read after the fallback has settled, so only the lottery route could move it.
  const std::int64_t refreshes = rig.vm.pageUpdateCount;
  rig.vm.goLottery();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::MAIN_MENU);
  EXPECT_TRUE(log.contains("ViewManager: no page for LOTTERY, staying on MAIN_MENU"));
  EXPECT_EQ(rig.vm.pageUpdateCount, refreshes) << "staying is no page change";
}

TEST(Routes, ResultWaitsForTheFightAndGoesOnWhenThereIsNone) {
  Rig rig;
  plat::headless::LogCapture log;
  // No fight was started in this rig, so a route that waited for one without a way out would never
  // reach the main menu.
  rig.vm.goMainMenuFromResult();
  rig.settle();
  EXPECT_EQ(rig.vm.currentPage, &RPT::MAIN_MENU);
  EXPECT_TRUE(log.contains("no fight under id 0"));
}

// Waits frame after frame without an end of its own, so only cancelling it can stop it.
plat::Task<> forever() {
  for (;;) co_await plat::nextFrame();
}
// Ends after n waits for the next frame; with 0 it ends without waiting.
plat::Task<> frames(int n) {
  for (int i = 0; i < n; ++i) co_await plat::nextFrame();
}

TEST(LoadingWrapper, ShownFromTheFirstWrappedTaskToTheLastHoweverTheyEnd) {
  Rig rig;
  // The two tasks overlap. After 5 frames the first is over and one is still counted, so the
  // window must stay; 8 more make 13, past the second task's 10. Hiding the window at the first
  // end would fail the middle check.
  rig.vm.loadingStart(frames(3));
  rig.vm.loadingStart(frames(10));
  EXPECT_TRUE(rig.loadingWindow.active());
  rig.engine.runFrames(5);
  EXPECT_TRUE(rig.loadingWindow.active());
  EXPECT_EQ(rig.vm.loadingTaskNum, 1);
  rig.engine.runFrames(8);
  EXPECT_FALSE(rig.loadingWindow.active());
  EXPECT_EQ(rig.vm.loadingTaskNum, 0);

  // A wrapped task that never ends is cancelled with the page that started it: the window goes.
  plat::SceneObject& pageObject = rig.engine.scene().create("page");
  auto& page = pageObject.addComponent<plat::RectTransform>();
  // Started on the page's own component rather than through loadingStart, so destroying the page
  // object cancels it. The count must come back to 0 although the wrapped task never finishes, so
  // it cannot depend on the code after the wait being reached.
  page.startTask(rig.vm.loadingCoroutine(forever()));
  rig.engine.runFrames(3);
  EXPECT_TRUE(rig.loadingWindow.active());
  pageObject.destroy();
  rig.engine.runFrames(2);
  EXPECT_FALSE(rig.loadingWindow.active());
  EXPECT_EQ(rig.vm.loadingTaskNum, 0);
}

// Reports success each time, so openOutsideLink's result in this test depends on the address check
// alone.
class RecordingOpener final : public plat::UrlOpener {
 public:
  std::vector<std::string> opened;
  bool openURL(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

TEST(OutsideLinks, OnlyHttpsAddressesLeaveTheGame) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"https://vopfight.example/news", true},
      {"HTTPS://vopfight.example", true},
      {"http://vopfight.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///etc", false},
      {"https://a.example/ x", false},
      {"https://a.example/\n", false},
      {"", false},
      {" https://a.example", false},
  };
  Rig rig;
  RecordingOpener opener;
  rig.vm.urlOpener = &opener;
  plat::headless::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(plat::isHttpsAddress(c.address), c.opens) << c.address;
    EXPECT_EQ(rig.vm.openOutsideLink(c.address), c.opens) << c.address;
  }
  // The opener gets the address as written, capitals included, and none of the refused ones.
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"https://vopfight.example/news", "HTTPS://vopfight.example"}));
  // Eleven addresses less the two that open leave nine refusals, each logged once; the empty
  // address counts too.
  EXPECT_EQ(log.count("not an https address"), 9);
  rig.vm.openAppStore();
  rig.vm.openGooglePlay();
  // The two links opened above plus one for each store.
  EXPECT_EQ(opener.opened.size(), 4u);
  // The official pages raise the refresh, even when the address is not set.
  const std::int64_t before = rig.vm.pageUpdateCount;
  rig.vm.openOfficialWebPage();
  EXPECT_EQ(rig.vm.pageUpdateCount, before + 1);
}

// Writes the file within the call, so the share's wait finds it within a few frames. The content
// is only a placeholder, not an image.
class FileCapture final : public plat::ScreenCapture {
 public:
  std::vector<std::filesystem::path> asked;
  void captureScreenshot(const std::filesystem::path& file) override {
    asked.push_back(file);
    std::ofstream(file) << "png";
  }
};

// The clock reading in the name keeps runs from meeting each other's files. The returned folder is
// the parent of data, so a test can also see whether something was written beside it.
std::filesystem::path freshFolder(const std::string& name) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("vop_share_" + name + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir / "data");
  return dir;
}

TEST(Share, ThePictureStaysInsideTheDataFolderAndTheWaitGivesUp) {
  const auto root = freshFolder("ok");
  {
    Rig rig;
    FileCapture capture;
    rig.vm.screenCapture = &capture;
    rig.vm.dataFolder = root / "data";
    rig.vp.tweetMessage = "Cleared W_01_01!";
    // A picture is already lying at the target; the share must still ask for one new capture
    // instead of settling for it.
    std::ofstream(root / "data" / "image.png") << "old";
    plat::headless::LogCapture log;
    plat::TaskHandle share = rig.vm.tweet();
    rig.engine.runFrames(3);
    EXPECT_TRUE(share.done());
    ASSERT_EQ(capture.asked.size(), 1u);
    EXPECT_EQ(capture.asked[0], root / "data" / "image.png");
    EXPECT_FALSE(std::filesystem::exists(root / "image.png"));
    EXPECT_TRUE(log.contains("share: Cleared W_01_01!"));
  }
  {
    Rig rig;
    rig.vm.dataFolder = root / "data";
    // The first block's capture left a file here. Without this line the share could find it and
    // end early, and the timeout would not be tested.
    std::filesystem::remove(root / "data" / "image.png");
    plat::headless::LogCapture log;
    plat::TaskHandle share = rig.vm.tweet();  // no capture ever comes
    // At 30 frames a second the 5 s limit is 150 frames: after 145 the share must still be
    // waiting, and after 155 it must have given up.
    rig.engine.runFrames(static_cast<int>(ViewManager::kShareWaitSeconds * 30) - 5);
    EXPECT_FALSE(share.done());
    rig.engine.runFrames(10);
    EXPECT_TRUE(share.done());
    EXPECT_TRUE(log.contains("share: no screenshot came within 5 s"));
  }
  // Both blocks have closed by now, so no rig is still using the folder when it is removed.
  std::filesystem::remove_all(root);
}

TEST(Locale, ToggleTwiceComesBack) {
  Rig rig;
  // Sets a known starting point, so the two toggles must give English and then Japanese whatever
  // locale was set before.
  rig.vm.localizeJapanese();
  rig.vm.localizeToggle();
  EXPECT_EQ(sys::CurrentLocale::get(), &sys::Locale::EN);
  rig.vm.localizeToggle();
  EXPECT_EQ(sys::CurrentLocale::get(), &sys::Locale::JA);
  // The current locale is shared by the whole process, so leaving Japanese set would carry over
  // into tests that run later.
  rig.vm.localizeEnglish();
}

}  // namespace
}  // namespace Pages
