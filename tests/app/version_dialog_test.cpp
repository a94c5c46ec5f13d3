// The dialogs of a newer copy of the player's record on the server, in the window's scene of the
// game, each tap sent through the real pointer router to the widget under it: the remote save
// opens the offer over the main menu, "not now" closes it, and "load" downloads the copy under
// the loading window; a download that fails (here: no server at all) says so and leaves the
// player's record in place.
#include <gtest/gtest.h>

#include <string_view>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "scene_taps.h"
#include "system/lstring.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace {

using Pages::RPT;

struct Window {
  boottest::BootedGame game{boottest::BootedGame::kCaptureLog};
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  app::PageScene screen;
  Pages::ViewManager& vm;
  plat::PointerRouter pointer{game.engine.scene()};

  static app::LaunchChoice choice() {
    app::LaunchChoice c;
    c.game = true;
    c.page = "MAIN_MENU";
    c.systemLanguage = "English";
    return c;
  }
  Window() : screen(game.engine, *game.zorq, renders, choice(), {}), vm(screen.viewManager()) {
    screen.connectOutside(nullptr, nullptr, &pointer);
  }
  ~Window() { sys::CurrentLocale::set(nullptr); }

  bool onPage(const RPT& page, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (vm.currentPage == &page && !screen.fade().running()) return true;
      game.engine.tick();
    }
    return false;
  }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  bool shown(std::string_view name) { return scenetest::shown(find(name)); }
  // A tap in the middle of the named object; false when it is not shown or lies under another.
  bool tap(std::string_view name) {
    if (!scenetest::tapAtMiddle(pointer, find(name))) return false;
    game.engine.runFrames(2);
    return true;
  }
  std::string text(std::string_view name) {
    plat::SceneObject* o = find(name);
    auto* rich = o ? o->getComponent<plat::RichTextWidget>() : nullptr;
    return rich ? std::string(rich->text()) : std::string();
  }
};

TEST(VersionDialogs, TheOfferOfANewerServerCopyClosesOrEndsInTheFailureOfItsDownload) {
  Window w;
  ASSERT_TRUE(w.onPage(RPT::MAIN_MENU, 1500));
  player::User* before = w.game.zorq->usr();
  ASSERT_NE(before, nullptr);
  EXPECT_FALSE(w.shown("userVersionOld_dialog"));

  // What the remote save opens when the server's copy is newer.
  w.game.zorq->serverDialogs.openUserVersionOldDialog();
  w.game.engine.runFrames(2);
  ASSERT_TRUE(w.shown("userVersionOld_dialog"));
  EXPECT_NE(w.text("userVersionOldText").find("newer data"), std::string::npos)
      << w.text("userVersionOldText");
  ASSERT_TRUE(w.tap("userVersionOldNoButton"));
  EXPECT_FALSE(w.shown("userVersionOld_dialog"));

  w.game.zorq->serverDialogs.openUserVersionOldDialog();
  w.game.engine.runFrames(2);
  ASSERT_TRUE(w.tap("userVersionOldYesButton"));
  for (int i = 0; i < 300 && !w.shown("userVersionUpdateNg_dialog"); ++i) w.game.engine.tick();
  ASSERT_TRUE(w.shown("userVersionUpdateNg_dialog"));
  EXPECT_FALSE(w.shown("userVersionOld_dialog"));
  EXPECT_FALSE(w.shown("userVersionUpdateOk_dialog"));
  EXPECT_FALSE(w.shown("loadingWindow"));
  EXPECT_EQ(w.game.zorq->usr(), before);
  ASSERT_TRUE(w.tap("userVersionUpdateNgButton"));
  EXPECT_FALSE(w.shown("userVersionUpdateNg_dialog"));
  EXPECT_TRUE(w.onPage(RPT::MAIN_MENU, 10));
}

}  // namespace
