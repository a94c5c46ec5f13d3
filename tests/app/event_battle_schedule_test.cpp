// The event battles on the schedule the game server sends: a local server's lines put their
// groups on air, and the world selection's entry (tapped through the pointer router) opens them
// on the event-battle page, and the main menu's ticker carries their lines; with no server
// nothing is on air, the world page says so and the ticker keeps its first two lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "course/event_battle_group.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/headless/scripted_http.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "scene_taps.h"
#include "system/lstring.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/home/footer_message_type.h"
#include "ui/home/footer_with_news.h"

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

constexpr const char* kApi = "http://127.0.0.1:8931/api";

// The world selection of a player who has cleared W_05_07 (the event battles' course), over a
// boot with or without a game server.
struct WorldSelection {
  plat::headless::HeadlessEngine engine;
  fs::path assets = fs::path(VOP_SOURCE_DIR) / "assets";
  plat::FolderAssetStore store{engine, assets, plat::AssetBundle::make(assets)};
  plat::headless::ScriptedHttp http{engine};
  sys::ZorqSystem* zorq = nullptr;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  std::optional<app::PageScene> screen;
  plat::PointerRouter pointer{engine.scene()};

  explicit WorldSelection(std::vector<std::string> scheduleLines, const char* page = "WORLD_SEL") {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    sys::ZorqSaveConfig config;
    if (!scheduleLines.empty()) {
      config.apiRoot = kApi;
      config.httpTimeoutSeconds = 1;
      std::string body;
      for (const std::string& line : scheduleLines) body += line + "\n";
      http.reply(std::string(kApi) + "/get_event_battle_csv", body);
    }
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, &http, nullptr, nullptr, std::move(config));
    zorq->startTask(zorq->load());
    app::LaunchChoice c;
    c.game = true;
    c.page = page;
    c.systemLanguage = "English";
    screen.emplace(engine, *zorq, renders, c, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
  }
  ~WorldSelection() {
    screen.reset();
    sys::CurrentLocale::set(nullptr);
    Const::Const::reset();
  }
  Pages::ViewManager& vm() { return screen->viewManager(); }
  bool onPage(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm().currentPage == &page && !screen->fade().running()) return true;
      engine.tick();
    }
    return false;
  }
  plat::SceneObject* find(const char* name) { return engine.scene().findByName(name); }
  bool shownAndActive(const char* name) { return scenetest::shown(find(name)); }
  // Opens the world selection again for a player who may enter the event battles.
  void eventBattlesOpen() {
    zorq->usr()->history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    zorq->usr()->storyFlagBox.done({player::CourseLibraryKey::W_05_07}, nullptr);
    vm().pageUpdateCount += 1;
    engine.runFrames(3);
  }
  bool tap(const char* name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    engine.runFrames(2);
    return true;
  }
};

TEST(EventBattleSchedule, ALocalServersLinesPutTheirGroupsOnAir) {
  WorldSelection w(
      {"20200101,20991231,STRONG_ARIA", "20200101,20991231,STRONG_LILY", "20200101,20200102,STRONG_AIR"});
  ASSERT_TRUE(w.onPage(RPT::WORLD_SEL, 3000));
  w.eventBattlesOpen();
  ASSERT_TRUE(w.tap("eventBattleButton"));
  ASSERT_TRUE(w.onPage(RPT::EVENT_BATTLE_SEL, 300));
  using K = course::EventBattleGroupLibraryKey;
  EXPECT_EQ(w.zorq->viewParam->nowOnAirEventBattleEBGKeys,
            (std::vector<const K*>{&K::STRONG_ARIA, &K::STRONG_LILY}));
}

TEST(EventBattleSchedule, WithNoServerNothingIsOnAirAndTheWorldPageSaysSo) {
  WorldSelection w({});
  ASSERT_TRUE(w.onPage(RPT::WORLD_SEL, 3000));
  w.eventBattlesOpen();
  EXPECT_FALSE(w.shownAndActive("noEventBattleDialog"));
  ASSERT_TRUE(w.tap("eventBattleButton"));
  w.engine.runFrames(10);
  EXPECT_EQ(w.vm().currentPage, &RPT::WORLD_SEL);
  EXPECT_TRUE(w.shownAndActive("noEventBattleDialog"));
  EXPECT_TRUE(w.zorq->viewParam->nowOnAirEventBattleEBGKeys.empty());
}

// The ticker's lines in the window's language: those of the groups on air, in the table's order.
TEST(EventBattleSchedule, TheMainMenusTickerCarriesTheLinesOfTheGroupsOnAir) {
  const struct {
    std::vector<std::string> lines;
    std::vector<std::string> ticker;
  } cases[] = {
      {{"20200101,20991231,STRONG_LILY", "20200101,20991231,STRONG_ARIA", "20200101,20200102,STRONG_AIR"},
       {Pages::FooterMessageType::EV_ARIA.message().en, Pages::FooterMessageType::EV_LILY.message().en}},
      // A server with nothing on air: no line holds.
      {{"20200101,20200102,STRONG_AIR"}, {}},
      // No server: the main menu leaves the ticker as it was, in the window's language.
      {{}, {"The Strong Aria is coming!", "The Strong Laina is coming!"}},
  };
  for (const auto& c : cases) {
    WorldSelection w(c.lines, "MAIN_MENU");
    ASSERT_TRUE(w.onPage(RPT::MAIN_MENU, 3000));
    w.engine.runFrames(30);
    auto* footer = w.find("footer_withNews")->getComponent<Pages::FooterWithNews>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->newses, c.ticker) << c.lines.size() << " lines";
  }
}

}  // namespace
