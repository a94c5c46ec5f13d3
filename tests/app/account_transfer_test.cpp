// The account transfer and the version dialog in the window's scene of the game, each tap sent
// through the real pointer router to the widget under it: the other menu's transfer setting issues
// a code for the player's record and its completion page shows it; on a fresh install the title's
// transfer dialog takes the code and the password, and the title then leads into the game as the
// moved player; the old device, behind the new one now, is offered the server's copy by the
// version dialog. With the real vopserver between them (one server process, the installs one
// after another), and without a server, where the pages say that nothing came.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/launch_pages.h"
#include "boot/zorq_system.h"
#include "local_server_game.h"
#include "net/save_manager.h"
#include "net/transfer_code.h"
#include "platform/asset_bundle.h"
#include "platform/curl_http.h"
#include "platform/fade_overlay.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/pref_store.h"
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

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

using ServerProcess = servertest::LocalServer;

// One install of the game over the real assets, saving into `folder`, speaking to the server of
// `apiRoot` (none: no server).
struct Install : servertest::GameStart {
  Install(const fs::path& folder, const std::string& apiRoot)
      : GameStart(folder, apiRoot, "account transfer", 5) {}
  // What the player types into a field (the desktop has no text input: the field holds it).
  void type(std::string_view field, const std::string& text) {
    plat::SceneObject* o = find(field);
    ASSERT_NE(o, nullptr) << field;
    o->getComponent<plat::TextWidget>()->setText(text);
  }
  // Frames until the loading window is down again (the server's calls are done).
  bool settled(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (!shown("loadingWindow")) return true;
      engine.tick();
    }
    return false;
  }
  // The title's tap: on to the main menu for a player past the tutorial.
  bool toMainMenu() {
    pointer.down(450, 200, plat::PointerKind::TOUCH);
    pointer.up(450, 200, plat::PointerKind::TOUCH);
    return onPage(RPT::MAIN_MENU, 600);
  }
  // Frames until the start's own save (the remote one, then the local one) is done.
  bool startSaved() {
    for (int i = 0; i < 1800; ++i) {
      if (log.contains("local save: saved")) return true;
      engine.tick();
    }
    return false;
  }
  net::SaveManager::RemoteSaveOutcome remoteSave() {
    auto outcome = net::SaveManager::RemoteSaveOutcome::NOT_TRIED;
    const plat::TaskHandle saved = zorq->saveManager->startTask(zorq->saveManager->remoteAndLocalSave(
        false, [&outcome](net::SaveManager::RemoteSaveOutcome o) { outcome = o; }));
    for (int i = 0; i < 600 && !saved.done(); ++i) engine.tick();
    return outcome;
  }
  bool toTransferSetting() {
    if (!tap("otherButton")) {
      ADD_FAILURE() << "the other menu's button is not there to tap";
      return false;
    }
    if (!tap("otherExtendSaveButton")) {
      plat::SceneObject* o = find("otherExtendSaveButton");
      const plat::Rect r = o->getComponent<plat::RectTransform>()->screenRect();
      plat::SceneObject* at = pointer.targetAt(r.x + r.w / 2, r.y + r.h / 2);
      ADD_FAILURE() << "the other menu's data transfer is not there to tap: shown "
                    << shown("otherExtendSaveButton") << " under "
                    << (at ? at->name() : std::string("nothing"));
      return false;
    }
    return onPage(RPT::EXTEND_SAVE, 300);
  }
};

class AccountTransfer : public servertest::ScratchFolderTest {
 protected:
  AccountTransfer() : ScratchFolderTest("vop_transfer_", {"old", "new"}) {}
};

TEST_F(AccountTransfer, ACodeFromTheOtherMenuMovesThePlayerToAFreshInstallThroughTheTitle) {
  ServerProcess server(folder / "vop.db");
  ASSERT_FALSE(server.root().empty());
  std::string code;
  std::int64_t userId = 0;
  {
    Install old(folder / "old", server.root());
    ASSERT_TRUE(old.onPage(RPT::TITLE, 2500));
    player::User& user = *old.zorq->usr();
    userId = user.identity.userId;
    user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    // Today's ranking summary seen and login bonus taken: nothing more before the main menu.
    user.history.rankingAlreadyChecked = true;
    user.history.dailyAlreadyAquired = true;
    user.identity.name = "Mika";
    user.asset.money = 4321;
    // The account is on the server once the record has been saved there (after the start's own
    // save: two remote saves of one device at once can take each other's copy for a newer one).
    ASSERT_TRUE(old.startSaved());
    ASSERT_EQ(old.remoteSave(), net::SaveManager::RemoteSaveOutcome::SAVED);
    old.engine.runFrames(12);
    ASSERT_TRUE(old.toMainMenu());
    ASSERT_TRUE(old.toTransferSetting());
    old.type("extendSavePasswordText", "my transfer words");
    ASSERT_TRUE(old.tap("extendSaveIssueButton"));
    ASSERT_TRUE(old.onPage(RPT::EXTEND_SAVE_COMPLETE, 600)) << old.text("extendSaveNgText");
    code = old.text("extendSaveCodeText");
    ASSERT_TRUE(net::isTransferCode(net::normalizedTransferCode(code))) << code;
    EXPECT_EQ(code, net::shownTransferCode(net::normalizedTransferCode(code)));
    ASSERT_TRUE(old.tap("extendSaveCompleteMenuButton"));
    EXPECT_TRUE(old.onPage(RPT::MAIN_MENU, 300));
  }

  {
    Install fresh(folder / "new", server.root());
    ASSERT_TRUE(fresh.onPage(RPT::TITLE, 2500));
    fresh.engine.runFrames(12);
    ASSERT_FALSE(fresh.zorq->usr()->tutorialEnded());
    ASSERT_TRUE(fresh.tap("extendsButton"));
    ASSERT_TRUE(fresh.shown("extendExec_dialog"));
    // A wrong password opens nothing, and the player stays who they were.
    fresh.type("extendExecCodeText", code);
    fresh.type("extendExecPasswordText", "not the words");
    ASSERT_TRUE(fresh.tap("extendExecOkButton"));
    ASSERT_TRUE(fresh.settled());
    EXPECT_NE(fresh.text("extendExecNgText").find("transfer failed"), std::string::npos)
        << fresh.text("extendExecNgText");
    EXPECT_FALSE(fresh.zorq->usr()->tutorialEnded());
    // The code as typed, in small letters without its dashes, with the right password.
    std::string typed = net::normalizedTransferCode(code);
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    fresh.type("extendExecCodeText", typed);
    fresh.type("extendExecPasswordText", "my transfer words");
    ASSERT_TRUE(fresh.tap("extendExecOkButton"));
    ASSERT_TRUE(fresh.settled());
    fresh.engine.runFrames(3);
    EXPECT_FALSE(fresh.shown("extendExec_dialog")) << fresh.text("extendExecNgText");
    player::User& moved = *fresh.zorq->usr();
    EXPECT_EQ(moved.identity.userId, userId);
    EXPECT_EQ(moved.identity.name, "Mika");
    EXPECT_EQ(moved.asset.money, 4321);
    EXPECT_EQ(fresh.text("userId"), "User ID: " + std::to_string(userId));
    EXPECT_FALSE(fresh.shown("extendsButton"));
    ASSERT_TRUE(fresh.toMainMenu());
    EXPECT_EQ(fresh.text("userCoinText"), "4321G");
    // The new device plays on and saves: the server's copy is newer than the old device's now.
    moved.asset.money = 10;
    fresh.engine.runFrames(90);
    EXPECT_EQ(fresh.remoteSave(), net::SaveManager::RemoteSaveOutcome::SAVED);
  }

  // The old device, started again, is behind: its save uploads nothing and offers the server's
  // copy, which the player takes.
  Install old(folder / "old", server.root());
  ASSERT_TRUE(old.onPage(RPT::TITLE, 2500));
  ASSERT_EQ(old.zorq->usr()->asset.money, 4321);
  ASSERT_TRUE(old.startSaved());
  EXPECT_EQ(old.remoteSave(), net::SaveManager::RemoteSaveOutcome::SERVER_NEWER);
  old.engine.runFrames(2);
  ASSERT_TRUE(old.shown("userVersionOld_dialog"));
  ASSERT_TRUE(old.tap("userVersionOldYesButton"));
  ASSERT_TRUE(old.settled());
  old.engine.runFrames(2);
  EXPECT_FALSE(old.shown("userVersionOld_dialog"));
  ASSERT_TRUE(old.shown("userVersionUpdateOk_dialog"));
  EXPECT_EQ(old.zorq->usr()->asset.money, 10);
  ASSERT_TRUE(old.tap("userVersionUpdateOkButton"));
  EXPECT_FALSE(old.shown("userVersionUpdateOk_dialog"));
  ASSERT_TRUE(old.toMainMenu());
  EXPECT_EQ(old.text("userCoinText"), "10G");
}

TEST_F(AccountTransfer, WithoutAServerBadInputAndTheMissingReplyAreSaid) {
  Install install(folder / "old", "");
  ASSERT_TRUE(install.onPage(RPT::TITLE, 2500));
  install.engine.runFrames(12);
  ASSERT_TRUE(install.tap("extendsButton"));
  struct Case {
    const char* code;
    const char* password;
    const char* said;
  };
  const Case cases[] = {
      {"K7QM-2XHP", "my transfer words", "12 letters"},           // too short
      {"K7QM-2XHP-9TR0", "my transfer words", "12 letters"},      // 0 is no letter of a code
      {"K7QM-2XHP-9TRA", "abc", "4 to 32"},                       // password too short
      {"K7QM-2XHP-9TRA", "my transfer words", "transfer failed"}  // no server to ask
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" / ") + c.password);
    install.type("extendExecCodeText", c.code);
    install.type("extendExecPasswordText", c.password);
    ASSERT_TRUE(install.tap("extendExecOkButton"));
    ASSERT_TRUE(install.settled());
    EXPECT_NE(install.text("extendExecNgText").find(c.said), std::string::npos)
        << install.text("extendExecNgText");
    EXPECT_TRUE(install.shown("extendExec_dialog"));
  }
  ASSERT_TRUE(install.tap("extendExecCancelButton"));
  EXPECT_FALSE(install.shown("extendExec_dialog"));

  // The transfer setting of a player past the tutorial.
  install.zorq->usr()->history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
  install.zorq->usr()->history.rankingAlreadyChecked = true;
  install.zorq->usr()->history.dailyAlreadyAquired = true;
  install.vm().pageUpdateCount += 1;
  install.engine.runFrames(3);
  ASSERT_TRUE(install.toMainMenu());
  ASSERT_TRUE(install.toTransferSetting());
  install.type("extendSavePasswordText", "abc");
  ASSERT_TRUE(install.tap("extendSaveIssueButton"));
  EXPECT_NE(install.text("extendSaveNgText").find("4 to 32"), std::string::npos);
  install.type("extendSavePasswordText", "my transfer words");
  ASSERT_TRUE(install.tap("extendSaveIssueButton"));
  ASSERT_TRUE(install.settled());
  EXPECT_NE(install.text("extendSaveNgText").find("No transfer code"), std::string::npos)
      << install.text("extendSaveNgText");
  EXPECT_EQ(install.vm().currentPage, &RPT::EXTEND_SAVE);
  ASSERT_TRUE(install.tap("footerBackButton"));
  EXPECT_TRUE(install.onPage(RPT::MAIN_MENU, 300));
}

}  // namespace
