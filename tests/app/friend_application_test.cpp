// Two players of one game server (the real vopserver on a throw-away database), each on an install
// of their own started again and again, in the window's scene of the game, headless over the real
// assets and tapped through the real pointer router:
//   - Ann's quest: the friend selection lists Bea (another player of the server), Ann fights beside
//     her, and the result page's offer sends Bea a friend request;
//   - Bea's next start: the main menu's presents bring the request and the friend points of the
//     fight beside Ann (their notice, the number of requests on the other menu's button and on its
//     friend list entry), the friend list shows Ann as an applicant, and Bea accepts her;
//   - Ann's next start: the acceptance arrives, and Ann's friend list shows Bea;
//   - both started once more: each friend list still shows the other.
// Without a server the acceptance cannot be sent: the page says so and the request waits; a refusal
// drops it.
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
#include <string_view>
#include <vector>

#include "app/launch_pages.h"
#include "boot/fight_page_services.h"
#include "boot/zorq_system.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/win_or_lose.h"
#include "fight/seams/fight_event_manager.h"
#include "local_server_game.h"
#include "net/save_manager.h"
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
#include "player/course_library_key.h"
#include "player/record/loaded_friend.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "player/story_flag_box.h"
#include "render/renders.h"
#include "system/const.h"
#include "system/lstring.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Pages::RPT;

using Server = servertest::LocalServer;

// One start of one player's install over the real assets, saving into `folder`, speaking to
// `apiRoot` (none: no server).
struct Start : servertest::GameStart {
  Start(const fs::path& folder, const std::string& apiRoot) : GameStart(folder, apiRoot, "two players") {}
  // Taps it once it is there to tap (a page coming in, a list loading).
  bool tapWhenThere(std::string_view name, int limit = 600) {
    bool tapped = false;
    return until([&] { return tapped || (tapped = tap(name)); }, limit);
  }
  std::string text(std::string_view name) {
    plat::SceneObject* o = find(name);
    if (auto* rich = o ? o->getComponent<plat::RichTextWidget>() : nullptr) return rich->text();
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string("(none)");
  }
  // The name a friend cell shows.
  std::string cellName(std::string_view cell) {
    plat::SceneObject* o = find(cell);
    auto* prefab = o ? o->getComponent<Pages::FriendDetailPrefab>() : nullptr;
    return prefab ? prefab->textOf("name") : std::string("(none)");
  }
  // Frames until the loading window is down again (the server's calls are done).
  bool settled(int limit = 600) {
    return until([&] { return !shown("loadingWindow"); }, limit);
  }
  // Every save asked for is done before the game closes (one closed in the middle of an upload
  // would find the server's copy newer at its next start): the requests are taken, then a save of
  // its own, which waits for the one running, ends last.
  bool saved() {
    engine.runFrames(3);
    bool done = false;
    zorq->saveManager->startTask(zorq->saveManager->remoteAndLocalSave(
        false, [&done](net::SaveManager::RemoteSaveOutcome) { done = true; }));
    return until([&] { return done; }, 900);
  }
  // A player past the tutorial, with the starter party, who saw today's ranking summary and took
  // the day's bonus: the title leads straight to the main menu.
  void pastTheTutorial(const std::string& name) {
    ASSERT_TRUE(sys::giveStarterPartyIfNone(*zorq));
    player::User& u = user();
    u.identity.name = name;
    u.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    u.history.rankingAlreadyChecked = true;
    u.history.dailyAlreadyAquired = true;
    // The tutorial's course cleared, which opens the next.
    u.storyFlagBox.done({Story::StoryFlag(player::CourseLibraryKey::W_01_01)}, nullptr);
  }
  // From the title, once the start's own save is done (two remote saves of one device at once
  // can take each other's copy for a newer one), to the main menu, whose first refresh saves the
  // record on the server again: done once that save is.
  bool toMainMenu() {
    if (!onPage(RPT::TITLE, 3000) || !until([&] { return log.contains("local save: saved"); }, 1800))
      return false;
    engine.runFrames(15);
    const int before = log.count("remote save: saved");
    if (!tap("titleTap") || !onPage(RPT::MAIN_MENU)) return false;
    return !zorq->saveManager || !zorq->saveManager->web().configured() ||
           until([&] { return log.count("remote save: saved") > before; }, 900);
  }
  // Through the other menu to the friend list.
  bool toFriendList() {
    return tap("otherButton") && tap("otherFriendListButton") && onPage(RPT::FRIEND_LIST);
  }
};

class FriendApplication : public servertest::ScratchFolderTest {
 protected:
  FriendApplication() : ScratchFolderTest("vop_friends_", {"ann", "bea"}) {}
};

TEST_F(FriendApplication, ARequestFromAResultPageIsAcceptedOnTheOthersFriendListAndBothKeepIt) {
  Server server(folder / "vop.db", "20270105100000");
  ASSERT_FALSE(server.root().empty());
  std::int64_t ann = 0, bea = 0;

  // Bea plays first: her record, and so her public record, is on the server.
  {
    Start b(folder / "bea", server.root());
    ASSERT_TRUE(b.onPage(RPT::TITLE, 3000));
    b.pastTheTutorial("Bea");
    bea = b.user().identity.userId;
    ASSERT_TRUE(b.toMainMenu());
    EXPECT_TRUE(b.user().friendBox.friendIds.empty());
    ASSERT_TRUE(b.saved());
  }

  // Ann's quest beside Bea, and the request from its result page.
  {
    Start a(folder / "ann", server.root());
    ASSERT_TRUE(a.onPage(RPT::TITLE, 3000));
    a.pastTheTutorial("Ann");
    ann = a.user().identity.userId;
    ASSERT_NE(ann, bea);
    ASSERT_TRUE(a.toMainMenu());
    ASSERT_TRUE(a.tap("questButton"));
    ASSERT_TRUE(a.onPage(RPT::WORLD_SEL));
    ASSERT_TRUE(a.tapWhenThere("worldPicture1"));
    ASSERT_TRUE(a.onPage(RPT::WORLD_01));
    // The course icons are bound by the page's first refresh. The tutorial's course is behind her:
    // the next one.
    a.engine.runFrames(3);
    ASSERT_TRUE(a.tap("world01CourseIcon1"));
    ASSERT_TRUE(a.shown("courseSel_dialog"));
    ASSERT_TRUE(a.tapWhenThere("goButton", 120));
    ASSERT_TRUE(a.tapWhenThere("partyOk", 120));
    // The friend selection loads the server's players: Ann has no friend yet, Bea is another player.
    ASSERT_TRUE(a.until([&] { return a.shown("friendSelCell0"); }, 600)) << a.text("friendSelEmpty");
    EXPECT_EQ(a.cellName("friendSelCell0"), "Bea");
    EXPECT_FALSE(a.shown("friendSelCell1"));
    ASSERT_TRUE(a.tap("friendSelCell0"));
    ASSERT_TRUE(a.shown("friendSelConfirm"));
    EXPECT_EQ(a.cellName("friendSelConfirmCell"), "Bea");
    ASSERT_TRUE(a.tap("friendSelOk"));
    ASSERT_TRUE(a.onPage(RPT::FIGHT_WINDOW));
    Pages::FightPage* fight = a.screen->fightPage();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(a.until([&] { return fight->fight() != nullptr; }, 600));
    EXPECT_NE(a.zorq->viewParam->selectedFriend, nullptr) << "Bea's leader fights beside her";
    // A few seconds on the CPU brain; how the course is won is the fight's own tests': here it
    // ends as won.
    ASSERT_TRUE(a.tapWhenThere("controllerChangeButton_auto"));
    a.engine.runFrames(150);
    fight::Facilitator& f = *fight->facilitator();
    f.eventManager->registFightEnd(f, fight::WinOrLose::WIN);
    ASSERT_TRUE(a.onPage(RPT::FIGHT_RESULT, 900)) << "fight frame " << fight->frame;
    // The result page's follow-up chain, up to the offer to send Bea a friend request.
    bool offered = false;
    for (int i = 0; i < 20 && !offered; ++i) {
      if (a.shown("friendApply")) {
        offered = true;
        EXPECT_EQ(a.cellName("friendDetail"), "Bea");
        ASSERT_TRUE(a.tap("friendApply"));
      } else if (a.shown("elementGetClose")) {
        ASSERT_TRUE(a.tap("elementGetClose"));
      } else if (a.shown("rankUpClose")) {
        ASSERT_TRUE(a.tap("rankUpClose"));
      } else {
        ASSERT_TRUE(a.tap("resultNext"));
      }
      a.engine.runFrames(5);
    }
    ASSERT_TRUE(offered);
    ASSERT_TRUE(a.settled());
    a.engine.runFrames(3);
    EXPECT_FALSE(a.shown("networkNgDialog")) << a.text("networkNgDialog");
    EXPECT_FALSE(a.shown("friendApplyDialogGo"));
    // A request is no friendship yet.
    EXPECT_FALSE(a.user().friendBox.isFriend(bea));
    ASSERT_TRUE(a.saved());
  }

  // Bea's next start: the request arrives with the main menu's presents.
  {
    Start b(folder / "bea", server.root());
    ASSERT_TRUE(b.toMainMenu());
    ASSERT_TRUE(b.until([&] { return b.shown("friendPointDialogGo"); }, 600));
    EXPECT_NE(b.text("friendApplyNoticeText").find("1 new friend request"), std::string::npos)
        << b.text("friendApplyNoticeText");
    // Ann's fight beside her sent her friend points too.
    EXPECT_TRUE(b.shown("friendPointLine"));
    EXPECT_GT(b.user().asset.friendPoint, 0);
    EXPECT_EQ(b.text("aquiredFriendPointStr"), std::to_string(b.user().asset.friendPoint) + " point");
    EXPECT_EQ(b.user().friendBox.friendApplyIds, std::vector<std::int64_t>{ann});
    ASSERT_TRUE(b.shown("otherBadge"));
    EXPECT_EQ(b.text("otherBadgeText"), "1");
    ASSERT_TRUE(b.tap("friendPointOk"));
    EXPECT_FALSE(b.shown("friendPointDialogGo"));
    ASSERT_TRUE(b.tap("otherButton"));
    ASSERT_TRUE(b.shown("otherFriendListBadge"));
    EXPECT_EQ(b.text("otherFriendListBadgeText"), "1");
    ASSERT_TRUE(b.tap("otherFriendListButton"));
    ASSERT_TRUE(b.onPage(RPT::FRIEND_LIST));
    ASSERT_TRUE(b.until([&] { return b.shown("friendListApply0"); }, 600));
    EXPECT_EQ(b.text("friendListApplyTitle"), "Friend requests: 1 (tap one to answer)");
    EXPECT_EQ(b.cellName("friendListApply0"), "Ann");
    EXPECT_FALSE(b.shown("friendListCell0"));
    // Her detail, and the acceptance.
    ASSERT_TRUE(b.tap("friendListApply0"));
    ASSERT_TRUE(b.shown("friendDetailOrRemoveDialog"));
    EXPECT_EQ(b.text("friendDetailTitle"), "Wants to be your friend");
    EXPECT_FALSE(b.shown("friendDetailRemove"));
    ASSERT_TRUE(b.tap("friendDetailAccept"));
    ASSERT_TRUE(b.settled());
    b.engine.runFrames(3);
    EXPECT_FALSE(b.shown("networkNgDialog")) << b.text("networkNgDialog");
    EXPECT_FALSE(b.shown("friendDetailOrRemoveDialog"));
    EXPECT_TRUE(b.user().friendBox.isFriend(ann));
    EXPECT_TRUE(b.user().friendBox.friendApplyIds.empty());
    // The list: Ann among the friends now, no request waiting.
    EXPECT_FALSE(b.shown("friendListApplyTitle"));
    EXPECT_FALSE(b.shown("friendListApply0"));
    ASSERT_TRUE(b.shown("friendListCell0"));
    EXPECT_EQ(b.cellName("friendListCell0"), "Ann");
    ASSERT_TRUE(b.tap("friendListCell0"));
    EXPECT_EQ(b.text("friendDetailTitle"), "Friend");
    EXPECT_TRUE(b.shown("friendDetailRemove"));
    EXPECT_FALSE(b.shown("friendDetailAccept"));
    ASSERT_TRUE(b.tap("friendDetailClose"));
    ASSERT_TRUE(b.tap("footerBackButton"));
    ASSERT_TRUE(b.onPage(RPT::MAIN_MENU));
    EXPECT_FALSE(b.shown("otherBadge"));
    ASSERT_TRUE(b.saved());
  }

  // Ann's next start: Bea's acceptance arrives, and Bea is on Ann's friend list.
  {
    Start a(folder / "ann", server.root());
    ASSERT_TRUE(a.toMainMenu());
    ASSERT_TRUE(a.until([&] { return a.user().friendBox.isFriend(bea); }, 600));
    a.engine.runFrames(3);
    // An acceptance is no request: nothing to answer.
    EXPECT_FALSE(a.shown("friendPointDialogGo"));
    EXPECT_FALSE(a.shown("otherBadge"));
    ASSERT_TRUE(a.toFriendList());
    ASSERT_TRUE(a.until([&] { return a.shown("friendListCell0"); }, 600)) << a.text("friendListEmpty");
    EXPECT_EQ(a.cellName("friendListCell0"), "Bea");
    ASSERT_TRUE(a.tap("footerBackButton"));
    ASSERT_TRUE(a.onPage(RPT::MAIN_MENU));
    ASSERT_TRUE(a.saved());
  }

  // Both started once more: each is still the other's friend.
  for (const char* who : {"ann", "bea"}) {
    SCOPED_TRACE(who);
    Start s(folder / who, server.root());
    ASSERT_TRUE(s.toMainMenu());
    const std::int64_t other = std::string(who) == "ann" ? bea : ann;
    EXPECT_EQ(s.user().friendBox.friendIds, std::vector<std::int64_t>{other});
    EXPECT_TRUE(s.user().friendBox.friendApplyIds.empty());
    ASSERT_TRUE(s.settled());
    ASSERT_TRUE(s.toFriendList());
    ASSERT_TRUE(s.until([&] { return s.shown("friendListCell0"); }, 600)) << s.text("friendListEmpty");
    EXPECT_EQ(s.cellName("friendListCell0"), std::string(who) == "ann" ? "Bea" : "Ann");
    EXPECT_FALSE(s.shown("friendListCell1"));
  }
}

TEST_F(FriendApplication, WithoutAServerAnAcceptanceFailsAndKeepsTheRequestARefusalDropsIt) {
  Start s(folder / "bea", "");
  ASSERT_TRUE(s.onPage(RPT::TITLE, 3000));
  s.pastTheTutorial("Bea");
  // A request that came earlier, with the applicant's record as the server handed it over.
  constexpr std::int64_t kCleo = 20270101090000123;
  s.user().friendBox.friendApplyIds = {kCleo};
  auto cleo = player::LoadedFriend::read(
      R"({"identity":{"userId":20270101090000123,"name":"Cleo"},"growth":{"exp":0,"rank":3},)"
      R"("comment":"hello","leaderPerson":"","upses":[],"lastLogin":"20270104120000"})",
      &s.user());
  ASSERT_NE(cleo, nullptr);
  s.zorq->saveManager->friendLoads.applicants.push_back(std::move(cleo));
  ASSERT_TRUE(s.toMainMenu());
  EXPECT_EQ(s.text("otherBadgeText"), "1");
  ASSERT_TRUE(s.toFriendList());
  ASSERT_TRUE(s.until([&] { return s.shown("friendListApply0"); }, 60));
  EXPECT_EQ(s.cellName("friendListApply0"), "Cleo");
  EXPECT_NE(s.text("friendListEmpty").find("No friends yet"), std::string::npos);

  // Nobody to tell: the acceptance fails, says so, and the request waits.
  ASSERT_TRUE(s.tap("friendListApply0"));
  ASSERT_TRUE(s.tap("friendDetailAccept"));
  ASSERT_TRUE(s.settled());
  ASSERT_TRUE(s.shown("networkNgDialog"));
  EXPECT_NE(s.text("networkNgDialog").find("could not be accepted"), std::string::npos)
      << s.text("networkNgDialog");
  EXPECT_FALSE(s.user().friendBox.isFriend(kCleo));
  EXPECT_EQ(s.user().friendBox.friendApplyIds, std::vector<std::int64_t>{kCleo});
  EXPECT_TRUE(s.shown("friendDetailOrRemoveDialog"));
  s.vm().closeNetworkNgDialog();

  // The refusal needs nobody: the request is gone, and Cleo is no friend.
  ASSERT_TRUE(s.tap("friendDetailRefuse"));
  EXPECT_FALSE(s.shown("friendDetailOrRemoveDialog"));
  EXPECT_TRUE(s.user().friendBox.friendApplyIds.empty());
  EXPECT_TRUE(s.user().friendBox.friendIds.empty());
  s.engine.runFrames(3);
  EXPECT_FALSE(s.shown("friendListApply0"));
  EXPECT_FALSE(s.shown("friendListApplyTitle"));
  ASSERT_TRUE(s.tap("footerBackButton"));
  ASSERT_TRUE(s.onPage(RPT::MAIN_MENU));
  EXPECT_FALSE(s.shown("otherBadge"));
}

}  // namespace
