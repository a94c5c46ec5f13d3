// The start-up screens: the logo's hand-over time, the loading page's download thresholds and
// labels, its hand-over to the title, the tips ring with a key it does not hold, the network
// check, and the title's user id or account-transfer button.
#include "ui/startup/startup_pages.h"

#include <gtest/gtest.h>

#include "../framework/page_rig.h"
#include "net/day_of_the_week.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "render/property.h"
#include "render/property_assets.h"

namespace Pages::testing {
namespace {

// Each answer comes from a field the test sets by hand, so a test decides which frame a load
// finishes in. The counters and stageLoads record what the page asked for. By default nothing has
// loaded and the weekday is null.
class FakeLoads final : public StartupLoads {
 public:
  bool propertyLoadComplete() const override { return propertyLoaded; }
  bool menuDataLoadComplete() const override { return menuLoaded; }
  float menuDataLoadProgressPercent() const override { return menuPercent; }
  // Null until tipsLoaded is set, so the page also has to show a tip without a ring from the
  // loads.
  const render::Property* loadingTips() const override { return tipsLoaded ? &tips : nullptr; }
  // An empty savedKey stands for nothing saved and gives Tips01, so a test that expects a
  // different key must set one.
  std::string loadTipsIndex() override { return savedKey.empty() ? "Tips01" : savedKey; }
  void startDownload() override { ++downloadsStarted; }
  // Runs from 0 to 1, while the menu and fight progress run from 0 to 100: 0.5 here is drawn as
  // 50%, and a menuPercent of 40 as 40%.
  float downloadFraction() override {
    if (statusThrows) throw std::runtime_error("no status");
    return fraction;
  }
  // The callback runs inside the body with no wait before it, so a null weekday can open the
  // dialog in the same tick as the ask. The co_return is what makes the body a coroutine.
  plat::Task<> serverDayOfTheWeek(std::function<void(const net::DayOfTheWeek*)> callback) override {
    ++weekdayAsks;
    callback(weekday);
    co_return;
  }
  plat::Task<> loadNews() override {
    ++newsLoads;
    co_return;
  }
  std::optional<std::int64_t> userId() const override { return id; }
  bool tutorialEnded() const override { return ended; }
  bool fightCommonDataLoadComplete() const override { return fightCommonLoaded; }
  // The key is taken by value because the body can stay suspended over many frames. It is recorded
  // before the first wait, so stageLoads counts loads started, not loads finished. Once
  // stagesLoaded is set, the loop ends at its next look.
  plat::Task<> fightSpecificDataLoad(std::string courseKey) override {
    stageLoads.push_back(courseKey);
    while (!stagesLoaded) co_await plat::nextFrame();
  }
  float fightDataLoadProgressPercent() const override { return fightPercent; }
  const RPT* fightJumpPage() const override { return &RPT::FIGHT_WINDOW; }
  bool fightCommonLoaded = false;
  bool stagesLoaded = false;
  float fightPercent = 0;
  std::vector<std::string> stageLoads;

  bool propertyLoaded = false;
  bool menuLoaded = false;
  float menuPercent = 0;
  bool tipsLoaded = false;
  render::Property tips{render::Property::TextMap{}};
  std::string savedKey;
  int downloadsStarted = 0;
  float fraction = 0;
  bool statusThrows = false;
  const net::DayOfTheWeek* weekday = nullptr;
  int weekdayAsks = 0;
  int newsLoads = 0;
  std::optional<std::int64_t> id;
  bool ended = false;
};

// The members are references to widgets living in the engine's scene, initialised in the order
// declared: widgets has to stay above slider, which is added to it.
struct StartupRig : PageRig {
  FakeLoads loads;
  plat::SceneObject& widgets = engine.scene().create("widgets");
  plat::SliderWidget& slider = widgets.addComponent<plat::SliderWidget>();
  plat::TextWidget& percent = engine.scene().create("percent").addComponent<plat::TextWidget>();
  plat::TextWidget& tipsTitle = engine.scene().create("tipsTitle").addComponent<plat::TextWidget>();
  plat::RichTextWidget& tipsContents =
      engine.scene().create("tipsContents").addComponent<plat::RichTextWidget>();
  plat::TextWidget& label = engine.scene().create("label").addComponent<plat::TextWidget>();
  plat::SceneObject& ngDialog = engine.scene().create("networkNgDialog");

  StartupRig() {
    // The page's progress is in percent, so the bar's range has to end at 100.
    slider.setMaxValue(100);
    persistent.networkNgDialog = &ngDialog;
    ngDialog.addComponent<plat::RichTextWidget>();
    // Starts hidden, so a later active() can only mean that something opened it.
    ngDialog.setActive(false);
  }

  // Call this before changing to a loading page, so that the component is there when the page
  // shows. The page gets pointers to the rig's own widgets, and the tests read the results from
  // those.
  Loading_MainMenu& loadingPage() {
    Loading_MainMenu::Widgets w{&slider, &percent, &tipsTitle, &tipsContents, &label};
    return object(PageObject::loading_mainmenu).addComponent<Loading_MainMenu>(loads, w);
  }
  // The counts in these tests take 30 ticks as one second: 85 ticks are 2.8 s and 300 are ten
  // seconds.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) engine.tick();
  }
};

TEST(LogoPage, HandsOverToTheStartingPageThreeSecondsAfterItShows) {
  StartupRig rig;
  plat::ImageWidget& icon = rig.object(PageObject::logo).addComponent<plat::ImageWidget>();
  rig.object(PageObject::logo).addComponent<LogoPage>(&icon, &RPT::LOADING_TITLE);
  rig.vm.pageChangeStartCoroutine(&RPT::LOGO, 0);
  rig.ticks(85);  // 2.8 s
  // No fade yet means the change has not even begun, which the current page alone would not show.
  EXPECT_FALSE(rig.vm.fadeManager->fade->running());
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOGO);
  // 105 ticks in all, or 3.5 s: the hand-over falls due at about tick 90 and the rest is for the
  // cover.
  rig.ticks(20);  // past 3 s, and the change's cover
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOADING_TITLE);
}

TEST(LoadingPage, DownloadThresholdsAndLabels) {
  struct Case {
    float fraction;
    bool statusThrows;
    const char* percent;
    const char* label;
    bool completed;
  };
  const Case cases[] = {
      {0.005f, false, "", "Data Download Check", false},
      {0.5f, false, "50%", "Data Downloading...", false},
      // 99.5 percent completes the download in that frame: the start-up progress shows at once.
      {0.995f, false, "40%", "Now Loading...", true},
      {0.0f, true, "40%", "Now Loading...", true},
  };
  // A new rig for each case, since a completed download would otherwise carry over to the next
  // one.
  for (const Case& c : cases) {
    StartupRig rig;
    rig.loads.fraction = c.fraction;
    rig.loads.statusThrows = c.statusThrows;
    // Differs from every download fraction in the table, so 40% on screen proves that the page has
    // moved on to the start-up progress. A status that throws takes the same way as a finished
    // download.
    rig.loads.menuPercent = 40;
    Loading_MainMenu& page = rig.loadingPage();
    rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
    rig.ticks(1);
    EXPECT_EQ(rig.percent.text(), c.percent) << c.fraction;
    EXPECT_EQ(rig.label.text(), c.label) << c.fraction;
    EXPECT_EQ(page.assetPreloadCompleted, c.completed) << c.fraction;
    EXPECT_EQ(rig.loads.downloadsStarted, 1);
  }
}

// A download status or a loading tree that counts past its end never draws the bar past its end.
TEST(LoadingPage, TheBarStopsAtAHundredPercent) {
  struct Case {
    float fraction;
    float menuPercent;
    const char* percent;
  };
  // Both fractions complete the download at once, so the figure drawn comes from menuPercent.
  const Case cases[] = {
      {0.995f, 130.0f, "100%"},
      {1.4f, 100.4f, "100%"},
  };
  for (const Case& c : cases) {
    StartupRig rig;
    rig.loads.fraction = c.fraction;
    rig.loads.menuPercent = c.menuPercent;
    rig.loadingPage();
    rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
    rig.ticks(1);
    EXPECT_EQ(rig.percent.text(), c.percent) << c.fraction << " " << c.menuPercent;
    // The text could round 100.4 to 100% by itself, so the bar's value is checked too.
    EXPECT_LE(rig.slider.value(), 100.0f);
  }
}

TEST(LoadingPage, HandsOverToTheTitleOneSecondAfterTheMenuDataAndShowsTheSavedTip) {
  StartupRig rig;
  rig.loads.fraction = 1;
  rig.loads.savedKey = "Tips03";
  rig.loadingPage();
  rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
  rig.ticks(2);
  // The saved key is not taken up before the property data has loaded; until then the tip is
  // Tips01.
  EXPECT_EQ(rig.vp.latestTipsKey, "Tips01");
  rig.loads.propertyLoaded = true;
  rig.ticks(1);
  EXPECT_EQ(rig.vp.latestTipsKey, "Tips03");
  EXPECT_EQ(rig.tipsTitle.text().rfind("[Tips03] ", 0), 0u) << rig.tipsTitle.text();
  // A refresh while the page stays shown starts no second hand-over.
  ++rig.vm.pageUpdateCount;
  rig.ticks(1);
  rig.loads.menuLoaded = true;
  // One tick short of the second that starts with the menu data.
  rig.ticks(29);
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOADING_TITLE);
  rig.ticks(20);
  EXPECT_EQ(rig.vm.currentPage, &RPT::TITLE);
  const auto& log = rig.trace;
  // A second hand-over would start the title music again, so a count of one also covers the
  // refresh above.
  EXPECT_EQ(std::count(log.begin(), log.end(), "PlayBGM TITLE_BGM 1.000000"), 1);
}

TEST(LoadingPage, TheFightFormLoadsTheStagesOncePerShowingThenOpensTheFight) {
  StartupRig rig;
  rig.loads.fraction = 1;
  rig.loads.propertyLoaded = true;
  rig.loads.menuLoaded = true;
  // menuPercent stays 0 here, so 35% shows that this form reads the fight's progress.
  rig.loads.fightPercent = 35;
  rig.loadingPage();
  rig.vm.pageChangeAction(&RPT::LOADING_TO_FIGHT);
  rig.ticks(2);
  EXPECT_EQ(rig.percent.text(), "35%");
  ASSERT_EQ(rig.loads.stageLoads.size(), 1u);
  EXPECT_EQ(rig.loads.stageLoads[0], "");  // no course selected: the free-battle course's stages
  // A refresh while shown starts nothing again; the hand-over waits for both fight loads.
  ++rig.vm.pageUpdateCount;
  rig.loads.fightCommonLoaded = true;
  // Two seconds, twice the hand-over delay, with only the common data loaded: the delay must not
  // start before the stages are in.
  rig.ticks(60);
  EXPECT_EQ(rig.loads.stageLoads.size(), 1u);
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOADING_TO_FIGHT);
  rig.loads.stagesLoaded = true;
  rig.ticks(29);
  EXPECT_EQ(rig.vm.currentPage, &RPT::LOADING_TO_FIGHT);
  rig.ticks(20);
  EXPECT_EQ(rig.vm.currentPage, &RPT::FIGHT_WINDOW);
  // The loading before the next fight loads again.
  rig.loads.stagesLoaded = false;
  rig.vm.pageChangeAction(&RPT::LOADING_TO_FIGHT);
  rig.ticks(2);
  EXPECT_EQ(rig.loads.stageLoads.size(), 2u);
}

TEST(LoadingPage, TheTipsRingAndAKeyItDoesNotHold) {
  StartupRig rig;
  rig.loads.tipsLoaded = true;
  rig.loads.tips = render::Property(
      render::Property::TextMap{{"Tips01", "一#内容#One#Content"}, {"Tips02", "二#内容#Two#Content"}});
  // Links the tips into a ring, so Tips02 leads on to Tips01 and Tips01 back to Tips02.
  rig.loads.tips.createChain();
  Loading_MainMenu& page = rig.loadingPage();
  rig.vp.latestTipsKey = "Tips02";
  page.goNextTips();
  EXPECT_EQ(rig.vp.latestTipsKey, "Tips01");  // the last's next is the first
  page.goPreviousTips();
  EXPECT_EQ(rig.vp.latestTipsKey, "Tips02");
  // A saved key of the built-in tips that this ring lacks still shows its built-in tip ...
  rig.vp.latestTipsKey = "Tips30";
  // Compares addresses: tips() must return the built-in map's own entry, not a copy.
  EXPECT_EQ(&page.tips(), render::PropertyAssets::DEFAULT_TIPS_MAP().find("Tips30"));
  // ... and the next arrow goes to the ring's first tip, never to no key.
  page.goNextTips();
  EXPECT_EQ(rig.vp.latestTipsKey, "Tips01");
  EXPECT_NE(rig.tipsTitle.text().find("[Tips01]"), std::string::npos) << rig.tipsTitle.text();
}

TEST(LoadingPage, TheNetworkCheckOpensTheDialogEveryTenSecondsAndTheDownloadClosesIt) {
  StartupRig rig;
  // Halfway keeps the download unfinished, and the network check runs only during the download.
  rig.loads.fraction = 0.5f;
  Loading_MainMenu& page = rig.loadingPage();
  rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
  rig.ticks(1);
  EXPECT_EQ(rig.loads.weekdayAsks, 1);
  EXPECT_TRUE(rig.ngDialog.active());
  rig.ngDialog.setActive(false);  // the player closes it
  rig.ticks(300);
  EXPECT_EQ(rig.loads.weekdayAsks, 2);
  EXPECT_TRUE(rig.ngDialog.active());
  rig.loads.fraction = 1;
  rig.ticks(1);
  EXPECT_TRUE(page.assetPreloadCompleted);
  EXPECT_FALSE(rig.ngDialog.active());
  // Over thirteen seconds, longer than one interval, so a check still running would have asked a
  // third time.
  rig.ticks(400);
  EXPECT_EQ(rig.loads.weekdayAsks, 2);
}

TEST(LoadingPage, AServerWeekdayKeepsTheDialogShutAndLeavingEndsTheCheckUntilShownAgain) {
  StartupRig rig;
  rig.loads.fraction = 0.5f;
  rig.loads.weekday = &net::DayOfTheWeek::MONDAY;
  rig.loadingPage();
  rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
  rig.ticks(1);
  EXPECT_FALSE(rig.ngDialog.active());
  rig.vm.pageChangeAction(&RPT::TITLE);
  // Twenty seconds on another page, time for two more asks if the check had gone on.
  rig.ticks(600);
  EXPECT_EQ(rig.loads.weekdayAsks, 1);
  rig.vm.pageChangeAction(&RPT::LOADING_TITLE);
  rig.ticks(1);
  // Showing the page again asks at once instead of waiting out the interval, while the download
  // already started is not started again.
  EXPECT_EQ(rig.loads.weekdayAsks, 2);
  EXPECT_EQ(rig.percent.text(), "50%");
  EXPECT_EQ(rig.loads.downloadsStarted, 1);
}

TEST(TitlePage, ShowsTheUserIdOnceTheTutorialHasEndedElseTheTransferButton) {
  for (const bool ended : {false, true}) {
    StartupRig rig;
    rig.loads.ended = ended;
    // Set in both cases, so only the tutorial's end decides between id and button. The number is
    // too large for 32 bits, so a narrowed id would show in the text.
    rig.loads.id = 1234567890123;
    plat::TextWidget& ja = rig.engine.scene().create("ja").addComponent<plat::TextWidget>();
    plat::TextWidget& en = rig.engine.scene().create("en").addComponent<plat::TextWidget>();
    plat::TextWidget& id = rig.engine.scene().create("id").addComponent<plat::TextWidget>();
    plat::SceneObject& button = rig.engine.scene().create("extends");
    rig.object(PageObject::title).addComponent<TitlePage>(rig.loads, &ja, &en, &id, &button);
    rig.vm.pageChangeAction(&RPT::TITLE);
    // Set after the page change, so finding it false below proves that the title cleared it during
    // the ticks.
    rig.vp.serverInboxChecked = true;
    rig.ticks(2);
    EXPECT_EQ(id.object().active(), ended);
    EXPECT_EQ(button.active(), !ended);
    if (ended) {
      EXPECT_EQ(id.text(), "User ID: 1234567890123");
    }
    EXPECT_EQ(rig.loads.newsLoads, 1);
    EXPECT_FALSE(rig.vp.serverInboxChecked);
  }
}

}  // namespace
}  // namespace Pages::testing
