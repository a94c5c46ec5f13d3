// Quit and start again in the same data folder: a player past the tutorial comes back to the
// title, which shows their "User ID", and its tap (through the pointer router) goes straight on to
// the main menu, whose header shows the record as it was saved.
#include <gtest/gtest.h>

#include <unistd.h>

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
#include "platform/pointer_router.h"
#include "platform/pref_store.h"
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

// One start of the game over the real assets, saving into `folder`.
struct Start {
  plat::headless::HeadlessEngine engine;
  fs::path assets = fs::path(VOP_SOURCE_DIR) / "assets";
  plat::FolderAssetStore store{engine, assets, plat::AssetBundle::make(assets)};
  plat::FolderPrefStore prefs;
  sys::ZorqSystem* zorq = nullptr;
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  std::optional<app::PageScene> screen;
  plat::PointerRouter pointer{engine.scene()};

  explicit Start(const fs::path& folder) : prefs(folder) {
    Const::Const::reset();
    Const::Const::setOsType(&Const::OsType::OTHER);
    sys::ZorqSaveConfig config;
    config.prefs = &prefs;
    config.savePassword = "restart to the main menu";
    config.pbkdf2Iterations = 1000;
    zorq = &engine.scene()
                .create("ZorqSystem")
                .addComponent<sys::ZorqSystem>(store, nullptr, nullptr, nullptr, std::move(config));
    zorq->startTask(zorq->load());
    app::LaunchChoice game;
    game.game = true;
    game.systemLanguage = "English";
    screen.emplace(engine, *zorq, renders, game, nullptr);
    screen->connectOutside(nullptr, nullptr, &pointer);
  }
  ~Start() {
    screen.reset();
    sys::CurrentLocale::set(nullptr);
  }
  Pages::ViewManager& vm() { return screen->viewManager(); }
  bool onPage(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm().currentPage == &page && !screen->fade().running()) return true;
      engine.tick();
    }
    return false;
  }
  std::string text(const char* name) {
    plat::SceneObject* o = engine.scene().findByName(name);
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
};

class RestartToMainMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vop_restart_menu_" + std::to_string(::getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    Const::Const::reset();
  }
  fs::path folder;
};

TEST_F(RestartToMainMenu, APlayerPastTheTutorialComesBackToTheMainMenuWithTheSameRecord) {
  std::int64_t userId = 0;
  {
    Start first(folder);
    ASSERT_TRUE(first.onPage(RPT::TITLE, 2500));
    player::User& user = *first.zorq->usr();
    userId = user.identity.userId;
    user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    // Today's ranking summary seen and login bonus taken: the day (which, without a server, never
    // turns) has nothing more to show before the main menu.
    user.history.rankingAlreadyChecked = true;
    user.history.dailyAlreadyAquired = true;
    user.asset.money = 4321;
    user.growth.rank = 7;
    first.vm().localSaveCount += 1;
    first.engine.runFrames(3);
  }  // quit
  Start again(folder);
  ASSERT_TRUE(again.onPage(RPT::TITLE, 2500));
  again.engine.runFrames(3);
  EXPECT_EQ(again.text("userId"), "User ID: " + std::to_string(userId));
  again.pointer.down(450, 200, plat::PointerKind::TOUCH);
  again.pointer.up(450, 200, plat::PointerKind::TOUCH);
  ASSERT_TRUE(again.onPage(RPT::MAIN_MENU, 300));
  EXPECT_EQ(again.zorq->usr()->identity.userId, userId);
  EXPECT_EQ(again.text("userCoinText"), "4321G");
  EXPECT_EQ(again.text("userRankText"), "7");
}

}  // namespace
