// The main menu's refresh: saves, the party window, unlocks, presents, notices and locks.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "home_rig.h"
#include "net/server_presents.h"
#include "platform/tween.h"
#include "player/course_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/story_flag.h"
#include "ui/home/main_menu_page.h"

namespace {

using Pages::MainMenuPage;
using Pages::RPT;
using Pages::testing::HomeRig;

// Opens the main menu over a rig of bare scene objects and checks what each refresh changes in
// them. Tests edit the user record or the view parameters, cause a refresh by goTo or by raising
// pageUpdateCount, and run a frame before reading the widgets. The page reads the record anew at
// each refresh, so one test can walk through several states. Presents come from a fake that
// answers from a settable list and counts its calls.
class FakePresents final : public net::ServerPresents {
 public:
  // Points at the counter of the fake that made it, since the list is moved to the page and the
  // test can no longer reach the presents themselves.
  struct Present final : net::ServerPresent {
    explicit Present(std::int32_t points, int* applied) : points(points), applied(applied) {}
    void receiveTo(player::User&) override { ++*applied; }
    std::int32_t friendPoint() const override { return points; }
    std::int32_t points;
    int* applied;
  };
  // The callback runs inside the coroutine with no suspension before it, so the reply is delivered
  // as soon as the task runs.
  plat::Task<> receiveAllPresent(std::int64_t, std::int64_t,
                                 std::function<void(std::optional<Presents>)> cb) override {
    ++fetches;
    if (!reply) {
      cb(std::nullopt);
      co_return;
    }
    Presents list;
    for (std::int32_t p : *reply) list.push_back(std::make_unique<Present>(p, &applied));
    cb(std::move(list));
    co_return;
  }
  plat::Task<> receivePresentComplete(std::int64_t, std::int64_t, std::function<void(bool)> cb) override {
    ++completes;
    cb(true);
    co_return;
  }
  // Unset means no reply came, which is not the same as a list: {0, 0} is a reply with two
  // presents that carry no points.
  std::optional<std::vector<std::int32_t>> reply;
  int fetches = 0;
  int completes = 0;
  int applied = 0;
};

// The fake and the widgets are made before the page, which is built last, in the constructor's
// body, from their addresses.
struct MenuRig : HomeRig {
  FakePresents presents;
  MainMenuPage::Widgets w;
  plat::SceneObject& friendPoint = engine.scene().create("friendPointDialogGo");
  plat::TextWidget& friendPointText = create<plat::TextWidget>("aquiredFriendPointStr");
  plat::TextWidget& otherText = create<plat::TextWidget>("otherButtonText");
  plat::TextWidget& itemSellText = create<plat::TextWidget>("itemSellButtonText");
  plat::SceneObject& flagDone = engine.scene().create("flagDoneDialog");
  MainMenuPage* page = nullptr;

  MenuRig() {
    w.partyWindowGo = &engine.scene().create("partyWindowGo");
    // Added by hand because this object does not come from create(), which adds one itself;
    // windowX() reads it.
    w.partyWindowGo->addComponent<plat::RectTransform>();
    w.pinupGo = &create<plat::ImageWidget>("pinupGo");
    w.pinupLvText = &create<plat::TextWidget>("pinupLvText");
    w.pinupPlusText = &create<plat::TextWidget>("pinupPlusText");
    w.pinupStarrankText = &create<plat::TextWidget>("pinupStarrankText");
    for (int i = 0; i < 3; ++i) {
      auto& c = w.subs[static_cast<std::size_t>(i)];
      c.go = &engine.scene().create("sub" + std::to_string(i));
      c.lvText = &create<plat::TextWidget>("subLv" + std::to_string(i));
      c.plusText = &create<plat::TextWidget>("subPlus" + std::to_string(i));
      c.starrankText = &create<plat::TextWidget>("subStar" + std::to_string(i));
    }
    w.friendPointDialogGo = &friendPoint;
    w.aquiredFriendPointStr = &friendPointText;
    w.freeBattle = &engine.scene().create("freeBattle");
    w.freeBattleSecret = &engine.scene().create("freeBattleSecret");
    w.challenge = &engine.scene().create("challenge");
    w.challengeSecret = &engine.scene().create("challengeSecret");
    w.otherButtonText = &otherText;
    w.itemSellButtonText = &itemSellText;
    persistent.flagDoneDialog = &flagDone;
    // Hidden at the start, so that a test finding it active knows the page opened it.
    flagDone.setActive(false);
    page = &object(Pages::PageObject::mainmenu)
                .addComponent<MainMenuPage>(w, MainMenuPage::Services{nullptr, &presents, nullptr});
  }
  // A party of n members at levels 11, 12, ...
  void party(int n) {
    player::Party::Members members;
    for (int i = 0; i < n; ++i) {
      auto ups = std::make_shared<player::AllyPerson>(nullptr);
      // Levels tell the members apart in the texts: "Lv.13" can only be members[2].
      ups->growth().level = 11 + i;
      members.push_back(ups);
    }
    // With n = 0 there is still one party, and it has no members.
    user().partyBox.parties = {player::Party::party("PARTY 01", 1, members)};
    user().identity.systemId = 7;
  }
  // Refreshes the page without leaving it; the raised count takes effect in the frame that
  // follows.
  void refresh() {
    vm.pageUpdateCount += 1;
    engine.runFrames(1);
  }
  float windowX() { return w.partyWindowGo->getComponent<plat::RectTransform>()->rect.x; }
};

TEST(MainMenu, TheFirstRefreshAsksARemoteSaveAndEveryLaterOneALocalSave) {
  MenuRig r;
  r.party(1);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  EXPECT_EQ(r.vm.remoteAndLocalSaveCount, 1);
  EXPECT_EQ(r.vm.localSaveCount, 0);
  // Leaving and coming back brings the second refresh and refresh() the third, hence two local
  // saves while the remote count stays at 1.
  r.goTo(RPT::INBOX);
  r.engine.runFrames(1);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  r.refresh();
  EXPECT_EQ(r.vm.remoteAndLocalSaveCount, 1);
  EXPECT_EQ(r.vm.localSaveCount, 2);
}

TEST(MainMenu, ThePartyWindowFillsFromTheLastMemberAndStandsBySize) {
  const struct {
    int n;
    // The resting place moves 88 to the right for each further member: for three, -291 + 2 * 88 =
    // -115.
    float x;
    std::vector<std::string> cells;  // A, B, C level texts; "" hidden
  } cases[] = {{1, -291, {"", "", ""}},
               {2, -203, {"Lv.12", "", ""}},
               {3, -115, {"Lv.13", "Lv.12", ""}},
               {4, -27, {"Lv.14", "Lv.13", "Lv.12"}}};
  for (const auto& c : cases) {
    MenuRig r;
    r.party(c.n);
    r.goTo(RPT::MAIN_MENU);
    r.engine.runFrames(1);
    // The leader, members[0], has a place of its own and never appears in cells A to C. With three
    // members A shows members[2] and B members[1].
    EXPECT_EQ(r.w.pinupLvText->text(), "Lv.11");
    EXPECT_TRUE(r.w.partyWindowGo->active());
    // After one frame the slide is still under way; 80 more bring it to its end, where the exact
    // place can be compared.
    EXPECT_LT(r.windowX(), c.x);  // sliding in from -400
    r.engine.runFrames(80);
    EXPECT_FLOAT_EQ(r.windowX(), c.x) << c.n;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& cell = r.w.subs[i];
      EXPECT_EQ(cell.go->active(), !c.cells[i].empty()) << c.n << " cell " << i;
      // The text of a hidden cell is left unchecked, since only its being hidden matters.
      if (!c.cells[i].empty()) {
        EXPECT_EQ(cell.lvText->text(), c.cells[i]);
      }
    }
  }
  // A party without members hides the whole window.
  MenuRig none;
  none.party(0);
  none.goTo(RPT::MAIN_MENU);
  none.engine.runFrames(1);
  EXPECT_FALSE(none.w.partyWindowGo->active());
}

TEST(MainMenu, PlusAndStarTextsOfTheLeader) {
  MenuRig r;
  r.party(1);
  // A shared pointer to the member in the party, so the edits below reach the page at its next
  // refresh.
  auto leader = r.user().partyBox.parties[0].members[0];
  leader->starRank = 12;
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  EXPECT_EQ(r.w.pinupStarrankText->text(), "★12");
  EXPECT_FALSE(r.w.pinupPlusText->object().active());
  // Rank 1 shows no star text, and the refresh has to clear the "★12" left from before.
  leader->starRank = 1;
  r.refresh();
  EXPECT_EQ(r.w.pinupStarrankText->text(), "");
}

TEST(MainMenu, FreeBattleAndChallengeOpenWithTheirCourses) {
  MenuRig r;
  r.party(1);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  // Each entry has an open object and a secret one in its place, and just one of the two is active
  // at a time.
  EXPECT_FALSE(r.w.freeBattle->active());
  EXPECT_TRUE(r.w.freeBattleSecret->active());
  EXPECT_FALSE(r.w.challenge->active());
  EXPECT_TRUE(r.w.challengeSecret->active());
  // This course opens the challenge alone; free battle stays secret until W_03_07 is done as well.
  r.user().storyFlagBox.done({Story::StoryFlag(player::CourseLibraryKey::W_02_07)}, nullptr);
  r.refresh();
  EXPECT_TRUE(r.w.challenge->active());
  EXPECT_FALSE(r.w.challengeSecret->active());
  EXPECT_FALSE(r.w.freeBattle->active());
  r.user().storyFlagBox.done({Story::StoryFlag(player::CourseLibraryKey::W_03_07)}, nullptr);
  r.refresh();
  EXPECT_TRUE(r.w.freeBattle->active());
  EXPECT_FALSE(r.w.freeBattleSecret->active());
}

TEST(MainMenu, TheTutorialLocksTheOtherMenuAndTheItemSale) {
  MenuRig r;
  r.party(1);
  r.at(player::TutorialPhase::PHASE_02);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  // Half alpha is how a locked button looks.
  EXPECT_FLOAT_EQ(r.otherText.color().a, 0.5f);
  EXPECT_FLOAT_EQ(r.itemSellText.color().a, 0.5f);
  // Called directly, as a tap would: the handler must refuse by itself, because the faded text
  // does not stop the call.
  r.page->goOtherMenu();
  EXPECT_FALSE(r.object(Pages::PageObject::otherMenuDialog).active());
  r.at(player::TutorialPhase::PHASE_99_ALLDONE);
  r.refresh();
  EXPECT_FLOAT_EQ(r.otherText.color().a, 1.0f);
  r.page->goOtherMenu();
  EXPECT_TRUE(r.object(Pages::PageObject::otherMenuDialog).active());
}

TEST(MainMenu, PresentsComeOncePerTitleVisitAndOnlyFromAReply) {
  MenuRig r;
  r.party(1);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(2);  // no reply: nothing applied, nothing acknowledged
  EXPECT_EQ(r.presents.fetches, 1);
  EXPECT_EQ(r.presents.completes, 0);
  EXPECT_FALSE(r.friendPoint.active());
  // The fetch without a reply has already used up this visit's one try, so a refresh does not ask
  // again.
  r.refresh();
  EXPECT_EQ(r.presents.fetches, 1);  // once per visit to the title
  // Clearing the flag stands in for another visit to the title.
  r.vp.serverInboxChecked = false;
  r.presents.reply = std::vector<std::int32_t>{0, 0};
  r.refresh();
  // Both presents are applied though they carry no points, and the list as a whole is acknowledged
  // once.
  EXPECT_EQ(r.presents.applied, 2);
  EXPECT_EQ(r.presents.completes, 1);
  EXPECT_FALSE(r.friendPoint.active());  // points summing to 0 show no notice
  r.vp.serverInboxChecked = false;
  // 20 + 0 + 5 gives the notice's 25.
  r.presents.reply = std::vector<std::int32_t>{20, 0, 5};
  r.refresh();
  EXPECT_TRUE(r.friendPoint.active());
  EXPECT_EQ(r.friendPointText.text(), "25 point");
}

TEST(MainMenu, UnlockNoticesComeBeforeThePresents) {
  MenuRig r;
  r.party(1);
  auto& dialog = r.flagDone.addComponent<Pages::FlagDoneDialog>(&r.create<plat::TextWidget>("flagMessage"));
  // Queued before the menu opens, so its first refresh already finds notices waiting and holds
  // back the fetch.
  r.vp.flagDoneMessages = {"one", "two"};
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(2);
  EXPECT_TRUE(r.flagDone.active());
  EXPECT_EQ(dialog.message->text(), "one");
  EXPECT_EQ(r.presents.fetches, 0);
  // Closing moves on to the next message; the dialog hides only after the last one.
  dialog.onClose();
  EXPECT_EQ(dialog.message->text(), "two");
  dialog.onClose();
  EXPECT_FALSE(r.flagDone.active());
  r.engine.runFrames(2);  // the refresh the close brings fetches them
  EXPECT_EQ(r.presents.fetches, 1);
}

TEST(MainMenu, TheQuestEntryStopsAtAFullItemBoxFirst) {
  MenuRig r;
  r.party(1);
  r.goTo(RPT::MAIN_MENU);
  r.engine.runFrames(1);
  // It is the friend box that is filled here: 31 ids put it over its limit, and goQuest opens the
  // excess dialog.
  for (int i = 0; i < 31; ++i) r.user().friendBox.friendIds.push_back(i);
  r.page->goQuest();
  EXPECT_TRUE(r.object(Pages::PageObject::friendBoxExcessDialog).active());
  // With the box emptied the same call goes through, and the page changes within the frames below.
  r.user().friendBox.friendIds.clear();
  r.page->goQuest();
  r.engine.runFrames(20);
  EXPECT_EQ(r.vm.currentPage, &RPT::WORLD_SEL);
}

}  // namespace
