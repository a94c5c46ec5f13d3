// The login bonus page's mark that keeps the routes to the main menu from leading back to it while
// the server's date cannot be had, set and cleared; the friend cell's texts for a friend and a
// stranger, with today's friend points taken or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../net/net_test_support.h"
#include "../framework/page_rig.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/record/user_views.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/rpt.h"
#include "ui/lottery/login_bonus_page.h"

namespace {

using Pages::LoginBonusPage;
using Pages::RPT;

struct LoginBonusRig {
  Pages::testing::PageRig rig;
  plat::headless::ScriptedHttp http{rig.engine};
  plat::headless::MemoryPrefStore prefs;
  net::testing::FakeCodec codec;
  net::ServerHandOver handOver;
  net::ServerDialogs dialogs;
  net::PlainSaveCounters counters;
  net::SaveManager* sm = nullptr;
  LoginBonusPage* page = nullptr;

  LoginBonusRig() {
    net::SaveManagerParts parts;
    parts.http = &http;
    parts.apiRoot = net::testing::kRoot;
    parts.prefs = &prefs;
    parts.savePassword = "login bonus";
    parts.pbkdf2Iterations = 1000;
    parts.codec = &codec;
    parts.handOver = &handOver;
    parts.dialogs = &dialogs;
    parts.counters = &counters;
    parts.currentUser = [this] { return &rig.system.user; };
    sm = &rig.engine.scene().create("SaveManager").addComponent<net::SaveManager>(std::move(parts));
    Pages::RewardServices services;
    services.saveManager = sm;
    page = &LoginBonusPage::build(rig.engine.scene(), rig.vm, services);
    rig.system.user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    rig.vm.currentPage = &RPT::MAIN_MENU;
  }
  void visit() {
    rig.vm.pageChangeAction(&RPT::LOGIN_BONUS);
    // Its refresh comes in the next frame, then the server's answer.
    rig.engine.tick();
    for (int i = 0; i < 60 && page->state() == LoginBonusPage::State::ASKING; ++i) rig.engine.tick();
  }
  void leave() {
    rig.vm.pageChangeAction(&RPT::MAIN_MENU);
    rig.engine.tick();
  }
};

TEST(LoginBonusPage, NoServerDateMarksThePageSkippedAndTakingTheBonusClearsTheMark) {
  LoginBonusRig r;
  // No answer from the server: the page says so and marks itself.
  r.visit();
  ASSERT_EQ(r.page->state(), LoginBonusPage::State::NO_DATE);
  EXPECT_TRUE(r.rig.vp.cannotAutoJumpLoginBonus);
  EXPECT_FALSE(r.rig.system.user.history.dailyAlreadyAquired);
  // The way to the main menu no longer leads back here, though today's bonus is open.
  r.page->onClickNext();
  r.rig.engine.runFrames(20);
  EXPECT_EQ(r.rig.vm.currentPage, &RPT::MAIN_MENU);

  // The next visit has the date: the bonus is open, and taking it clears the mark and asks for a save.
  r.http.reply(std::string(net::testing::kRoot) + "/get_server_date", "20270105100000");
  r.leave();
  r.visit();
  ASSERT_EQ(r.page->state(), LoginBonusPage::State::OPEN);
  EXPECT_TRUE(r.rig.vp.cannotAutoJumpLoginBonus);
  const std::int64_t saves = r.rig.vm.remoteAndLocalSaveCount;
  r.page->onClickReceive();
  EXPECT_FALSE(r.rig.vp.cannotAutoJumpLoginBonus);
  EXPECT_TRUE(r.rig.system.user.history.dailyAlreadyAquired);
  EXPECT_EQ(r.rig.vm.remoteAndLocalSaveCount, saves + 1);
  EXPECT_EQ(r.page->state(), LoginBonusPage::State::RECEIVED);
  // Taken once: a second tap changes nothing.
  r.page->onClickReceive();
  EXPECT_EQ(r.rig.vm.remoteAndLocalSaveCount, saves + 1);
  EXPECT_EQ(r.rig.system.user.history.totalBonusCount, 1);
}

TEST(FriendCell, AFriendAndAStrangerWithTheirPointsTakenOrNot) {
  plat::headless::HeadlessEngine engine;
  plat::SceneObject& parent = engine.scene().create("list");
  parent.addComponent<plat::RectTransform>();
  auto& frame = engine.scene().create("cellObject");
  frame.addComponent<plat::RectTransform>(plat::Rect{0, 0, 300, 100}, parent.getComponent<plat::RectTransform>());
  auto& image = frame.addComponent<plat::ImageWidget>();
  auto& cell = frame.addComponent<Pages::FriendDetailPrefab>();
  sys::CurrentLocale::set(&sys::Locale::EN);

  player::User viewer;
  viewer.identity.userId = 1;
  viewer.friendBox.friendIds = {7};
  player::FriendData other;
  other.identity.name = "Mika";
  other.growth.rank = 12;
  other.comment = "hi";
  other.lastLogin = "20270105101500";
  struct Case {
    std::int64_t id;
    bool taken;
    Pages::FriendDetailPrefab::TextType type;
    const char* kind;
    const char* detail;
    plat::Color tint;
  };
  using T = Pages::FriendDetailPrefab::TextType;
  const Case cases[] = {
      {7, false, T::FRIEND_POINT, "Friend", "<color=#FFA>Earn friend points: 20</color>",
       Pages::FriendDetailPrefab::kFriendTint},
      {8, false, T::FRIEND_POINT, "Adventurer", "<color=#FFA>Earn friend points: 10</color>",
       Pages::FriendDetailPrefab::kStrangerTint},
      {7, true, T::FRIEND_POINT, "Friend", "<color=#888>Friend points earned</color>",
       Pages::FriendDetailPrefab::kFriendTint},
      {8, true, T::FRIEND_POINT, "Adventurer", "<color=#888>Friend points earned</color>",
       Pages::FriendDetailPrefab::kStrangerTint},
      {8, false, T::LAST_LOGIN, "Adventurer", "Last login: 2027/01/05 10:15", Pages::FriendDetailPrefab::kStrangerTint},
      // The player's own profile says neither.
      {1, false, T::LAST_LOGIN, "", "Last login: 2027/01/05 10:15", Pages::FriendDetailPrefab::kStrangerTint},
  };
  for (const Case& c : cases) {
    other.identity.userId = c.id;
    viewer.history.fpGetUserIds = c.taken ? std::vector<std::int64_t>{c.id} : std::vector<std::int64_t>{};
    cell.bindFriend(&other, &viewer, c.type);
    EXPECT_EQ(cell.textOf("kind"), c.kind) << c.id << c.taken;
    EXPECT_EQ(cell.textOf("detail"), c.detail) << c.id << c.taken;
    EXPECT_EQ(cell.textOf("name"), "Mika");
    EXPECT_EQ(cell.textOf("rank"), "Rank: 12");
    EXPECT_EQ(image.color().g, c.tint.g) << c.id;
    EXPECT_EQ(cell.friendOf(), &other);
  }
  sys::CurrentLocale::set(nullptr);
}

}  // namespace
