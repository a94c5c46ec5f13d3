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

#include "local_server_game.h"

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

// One start of the game over the real assets, saving into `folder`, with no server.
struct Start : servertest::GameStart {
  explicit Start(const fs::path& folder) : GameStart(folder, "", "restart to the main menu") {}
};

class RestartToMainMenu : public servertest::ScratchFolderTest {
 protected:
  RestartToMainMenu() : ScratchFolderTest("vop_restart_menu_", {}) {}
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
