// The day's news at the start, from a local game server: a player past the tutorial taps the title
// (through the pointer router) and the news dialog opens with the notices on air, one after
// another; OK after the last one goes on to the main menu. Without news the tap goes straight on.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/launch_pages.h"
#include "boot/zorq_system.h"
#include "platform/asset_bundle.h"
#include "platform/fade_overlay.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/headless/scripted_http.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/tutorial_phase.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

constexpr const char* kApi = "http://127.0.0.1:8931/api";

// Members are built in the order they stand and later ones take earlier ones: the store needs the
// engine and the assets path, and the pointer needs the engine's scene. The system is a component
// of an object in that scene, so it is held here by a plain pointer and not deleted.
struct TitleWithServer {
  plat::headless::HeadlessEngine engine;
  fs::path assets = fs::path(VOP_SOURCE_DIR) / "assets";
  plat::FolderAssetStore store{engine, assets, plat::AssetBundle::make(assets)};
  plat::headless::ScriptedHttp http{engine};
  sys::ZorqSystem* zorq = nullptr;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  std::optional<app::PageScene> screen;
  plat::PointerRouter pointer{engine.scene()};

  explicit TitleWithServer(const std::string& newsLines) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    sys::ZorqSaveConfig config;
    config.apiRoot = kApi;
    config.httpTimeoutSeconds = 1;
    // The canned reply is in place before the load task starts, and its address is built from the
    // same root as the config's, so the two must change together.
    http.reply(std::string(kApi) + "/get_news_csv", newsLines);
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, &http, nullptr, nullptr, std::move(config));
    zorq->startTask(zorq->load());
    app::LaunchChoice c;
    c.game = true;
    c.systemLanguage = "English";
    // The screen is an optional because it needs the system, which exists only once this body has
    // made it.
    screen.emplace(engine, *zorq, renders, c, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
  }
  ~TitleWithServer() {
    // The screen goes first, by hand: it was given the pointer router's address, and the router,
    // declared after it, would otherwise be destroyed before it. The locale and the constants are
    // static state, cleared so that the next test starts without them.
    screen.reset();
    sys::CurrentLocale::set(nullptr);
    Const::Const::reset();
  }
  Pages::ViewManager& vm() { return screen->viewManager(); }
  // Looks before each tick, so a page that already stands costs no frame. A page still fading does
  // not count, as the tap that follows should meet a settled screen.
  bool onPage(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm().currentPage == &page && !screen->fade().running()) return true;
      engine.tick();
    }
    return false;
  }
  bool shown(const char* name) {
    plat::SceneObject* o = engine.scene().findByName(name);
    if (!o) return false;
    // One inactive ancestor hides the object, so its own flag alone would not do.
    for (plat::RectTransform* t = o->getComponent<plat::RectTransform>(); t; t = t->parent())
      if (!t->object().active()) return false;
    return true;
  }
  std::string text(const char* name) {
    plat::SceneObject* o = engine.scene().findByName(name);
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
  void tapAt(float x, float y) {
    pointer.down(x, y, plat::PointerKind::TOUCH);
    pointer.up(x, y, plat::PointerKind::TOUCH);
    engine.runFrames(3);
  }
  bool tap(const char* name) {
    plat::SceneObject* o = engine.scene().findByName(name);
    if (!o || !shown(name)) return false;
    const plat::Rect r = o->getComponent<plat::RectTransform>()->screenRect();
    // The press must land on the button itself: if another object takes it at the middle, the tap
    // fails here instead of pressing something else.
    if (pointer.targetAt(r.x + r.w / 2, r.y + r.h / 2) != o) return false;
    tapAt(r.x + r.w / 2, r.y + r.h / 2);
    return true;
  }
  // On the title, a player past the tutorial who has not seen today's news.
  bool titleOfAPlayerPastTheTutorial() {
    if (!onPage(RPT::TITLE, 3000)) return false;
    player::User& u = *zorq->usr();
    u.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    u.history.newsAlreadyChecked = false;
    // Today's ranking summary seen and login bonus taken already: after the news, the main menu.
    u.history.rankingAlreadyChecked = true;
    u.history.dailyAlreadyAquired = true;
    // A few frames for the page to run with the changed record before the test taps.
    engine.runFrames(3);
    return true;
  }
};

TEST(NewsAtStart, TheNoticesOnAirShowOneAfterAnotherThenTheMainMenu) {
  // Both ranges run from 2020 to 2099, so both notices are on air and the index counts to 2.
  TitleWithServer t(
      "20200101,20991231,https://example.org/news1\n20200101,20991231,https://example.org/news2\n");
  ASSERT_TRUE(t.titleOfAPlayerPastTheTutorial());
  t.tapAt(450, 200);
  ASSERT_TRUE(t.shown("news_dialog"));
  t.engine.runFrames(3);
  EXPECT_EQ(t.text("newsPageIndexText"), "Notice (1/2)");
  EXPECT_EQ(t.vm().currentPage, &RPT::TITLE);
  ASSERT_TRUE(t.tap("newsOkButton"));
  t.engine.runFrames(3);
  EXPECT_EQ(t.text("newsPageIndexText"), "Notice (2/2)");
  ASSERT_TRUE(t.tap("newsOkButton"));
  ASSERT_TRUE(t.onPage(RPT::MAIN_MENU, 300));
  EXPECT_FALSE(t.shown("news_dialog"));
  // The helper set this flag to false, so true here comes from going through the news.
  EXPECT_TRUE(t.zorq->usr()->history.newsAlreadyChecked);
}

TEST(NewsAtStart, WithoutNewsTheTitleGoesStraightOnToTheMainMenu) {
  TitleWithServer t("");
  ASSERT_TRUE(t.titleOfAPlayerPastTheTutorial());
  t.tapAt(450, 200);
  EXPECT_FALSE(t.shown("news_dialog"));
  ASSERT_TRUE(t.onPage(RPT::MAIN_MENU, 300));
}

}  // namespace
