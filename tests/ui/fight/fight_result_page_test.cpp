// The result pages: the outcome texts, the quest block with its clear time in both languages, the
// item grid's places and heights, the follow-up chain in order (reward dialogs in between, each of
// the consumed dialogs once), the rank bar with its one task, the friend application, and the
// free battle's placings.
#include "ui/fight/fight_result_page.h"

#include <gtest/gtest.h>

#include "fight/loop/win_or_lose.h"
#include "fight_rig.h"
#include "input/fight_controller_type.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item_box.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/user.h"
#include "player/record/user_views.h"
#include "ui/battles/free_battle_prepare.h"

namespace Pages::fighttest {
namespace {

using W = fight::WinOrLose;
using K = player::PersonLibraryKey;

// Stands in for the sending of friend requests. It notes the receiver and the present's line as
// one string, then calls done with the preset answer before the coroutine ends, so a test chooses
// success or failure without a network.
class Presents final : public PresentSender {
 public:
  plat::Task<> sendPresent(const player::User&, std::int64_t receiver, const FriendApply& present,
                           std::function<void(bool)> done) override {
    sent.push_back(std::to_string(receiver) + " " + present.presentLine());
    done(answer);
    co_return;
  }
  bool answer = true;
  std::vector<std::string> sent;
};

// Puts the page on the view manager's own fightResult object and hands it widgets made as children
// of that object. Tests drive it in two ways: show() goes through a page change and a frame, while
// a direct pageUpdate() refreshes the page at once with no time passing.
class ResultPage : public FightRig {
 protected:
  ResultPage() {
    plat::SceneObject& root = *vm.object(PageObject::fightResult);
    FightResultPageIF::OutcomeWidgets o{text("win", &root), text("lose", &root), text("exit", &root),
                                        text("challengeResult", &root)};
    FightResultPage::Widgets w;
    w.coin = text("coin", &root);
    w.exp = text("exp", &root);
    w.expSliderText = text("expSliderText", &root);
    w.expSlider = &child("expSlider", &root).addComponent<plat::SliderWidget>();
    w.onlyQuest = &child("onlyQuest", &root);
    w.courseName = text("courseName", &root);
    w.cleartime = text("cleartime", &root);
    w.continueNum = text("continueNum", &root);
    w.onlyChallenge = &child("onlyChallenge", &root);
    w.challengeOneCount = text("challengeOneCount", &root);
    w.challengeSumCount = text("challengeSumCount", &root);
    w.itemListGo = &child("itemListGo", &root);
    w.itemListScalerGo = &child("itemListScalerGo", w.itemListGo);
    w.elementGetDialogGo = &child("elementGetDialogGo", &root);
    w.elementGetNum = text("elementGetNum", w.elementGetDialogGo);
    w.rankUpDialogGo = &child("rankUpDialogGo", &root);
    w.rankUpText = text("rankUpText", w.rankUpDialogGo);
    w.friendApplyDialogGo = &child("friendApplyDialogGo", &root);
    w.friendDetail = cell<FriendDetailPrefab>("friendDetail", w.friendApplyDialogGo);
    page = &root.addComponent<FightResultPage>(data, routes, &presents, o, w);
    // The view data points at the same user object as the fixture, so what a test writes into
    // earned later is what the next refresh reads: money set to 350 shows as the coin text 350.
    vp.selUserForFightResult = earned;
  }
  void show() {
    vm.pageChangeAction(&RPT::FIGHT_RESULT);
    ticks(1);
  }
  const std::string& shown(plat::TextWidget* t) { return t->text(); }
  bool on(plat::SceneObject* o) { return o->active(); }
  bool on(plat::TextWidget* t) { return t->object().active(); }

  Presents presents;
  std::shared_ptr<player::User> earned = std::make_shared<player::User>();
  FightResultPage* page = nullptr;
};

TEST_F(ResultPage, EachOutcomeShowsOneWidgetWithItsText) {
  auto unit = [](std::int32_t no, std::int32_t place) { return player::FreeBattleResultUnit{nullptr, no, place}; };
  // The widget field is an index into the array below: 0 win, 1 lose, 2 exit, 3 challengeResult.
  // The free battle's end, draw and exit all use the win widget. The winner's number comes from
  // the ranking's first entry, so unit(3, 1) in front gives 3P, and an empty ranking falls back to
  // 1P.
  struct Case {
    const W* outcome;
    bool best;
    std::vector<player::FreeBattleResultUnit> ranking;
    int widget;
    std::string text;
  } cases[] = {
      {&W::WIN, false, {}, 0, "CLEAR!"},
      {&W::LOSE, false, {}, 1, "LOSE.."},
      {&W::EXIT, false, {}, 2, "EXIT"},
      {&W::FREE_BATTLE_END, false, {unit(3, 1), unit(1, 2)}, 0, "3P WIN!!"},
      {&W::FREE_BATTLE_END, false, {}, 0, "1P WIN!!"},
      {&W::FREE_BATTLE_DRAW_END, false, {}, 0, "DRAW"},
      {&W::FREE_BATTLE_EXIT, false, {}, 0, "EXIT！"},
      {&W::CHALLENGE_END, false, {}, 3, "7体 撃破!"},
      {&W::CHALLENGE_END, true, {}, 3, "記録更新!!7体 撃破!"},
      {&W::TUTORIAL_DEMO_END, false, {}, 0, ""},
  };
  vp.challengeModeOvercomeCount = 7;
  plat::TextWidget* widgets[] = {page->outcome.win, page->outcome.lose, page->outcome.exit,
                                 page->outcome.challengeResult};
  for (const Case& c : cases) {
    vp.winOrLose = c.outcome;
    vp.challengeBestRecordFlag = c.best;
    vp.freeBattleResultRanking = c.ranking;
    // The expected text is the same for both languages, so these outcome lines must not follow the
    // locale.
    for (const sys::Locale* locale : {&sys::Locale::JA, &sys::Locale::EN}) {
      sys::CurrentLocale::set(locale);
      page->pageUpdate();
      // All four widgets are checked, not just the expected one: the same page serves every case,
      // so a widget left on by the case before would show up here.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(on(widgets[i]), i == c.widget) << c.outcome->name() << " " << i;
      EXPECT_EQ(shown(widgets[c.widget]), c.text) << c.outcome->name();
    }
  }
}

TEST_F(ResultPage, TheQuestBlockShowsTheCourseTheClearTimeAndTheContinues) {
  const course::Course& w23 = makeCourse(player::CourseLibraryKey::W_02_03, "砂の道", "Sand Road");
  const course::Course& free = makeCourse(player::CourseLibraryKey::FREE_BATTLE_COURSE, "腕試し", "Arm Test");
  vp.fightMode = &fight::FightMode::QUEST;
  // At 30 frames a second, 1234 frames are 41 whole seconds (1230 frames) and 4 frames over. 4 /
  // 30 is 0.133, cut to the two digits 13, hence 0 min 41 sec 13 below.
  vp.courseClearFrame = 1234;
  vp.continueNum = 2;
  select(w23);
  vp.winOrLose = &W::WIN;
  page->pageUpdate();
  EXPECT_TRUE(on(page->w.onlyQuest));
  EXPECT_FALSE(on(page->w.onlyChallenge));
  // The prefix is the world and step of the course's key, W_02_03, without their leading zeros.
  EXPECT_EQ(shown(page->w.courseName), "2-3: 砂の道");
  EXPECT_EQ(shown(page->w.cleartime), "0分41秒13");
  EXPECT_EQ(shown(page->w.continueNum), "2");
  EXPECT_EQ(*vp.tweetMessage, "砂の道に挑戦しました！");
  sys::CurrentLocale::set(&sys::Locale::EN);
  page->pageUpdate();
  EXPECT_EQ(shown(page->w.cleartime), "0min 41sec 13");
  EXPECT_EQ(shown(page->w.courseName), "2-3: Sand Road");
  EXPECT_EQ(*vp.tweetMessage, "Sand Road Result!");
  // The frame count is still 1234 here, so the dash comes from the outcome alone: a fight that was
  // not won has no clear time to show.
  for (const W* notWon : {&W::LOSE, &W::EXIT}) {
    vp.winOrLose = notWon;
    page->pageUpdate();
    EXPECT_EQ(shown(page->w.cleartime), "-");
  }
  select(free);
  page->pageUpdate();
  // The free battle's course is shown by its bare name, without a world and step prefix. The
  // locale is still the English set above, which also decides the challenge's message at the end.
  EXPECT_EQ(shown(page->w.courseName), "Arm Test");
  // A challenge shows its own block and no course.
  vp.fightMode = &fight::FightMode::CHALLENGE_MODE;
  vp.winOrLose = &W::CHALLENGE_END;
  vp.challengeModeOvercomeCount = 31;
  // The two counts have different sources: the one for this run is in the view data (31), while
  // the running total is read from the player's own history (400).
  player_.history.challengeTotal = 400;
  page->pageUpdate();
  EXPECT_FALSE(on(page->w.onlyQuest));
  EXPECT_FALSE(on(page->w.courseName));
  EXPECT_TRUE(on(page->w.onlyChallenge));
  EXPECT_EQ(shown(page->w.challengeOneCount), "31");
  EXPECT_EQ(shown(page->w.challengeSumCount), "400");
  EXPECT_EQ(*vp.tweetMessage, "Defeated 31 bodies in kumite");
}

TEST_F(ResultPage, TheItemGridFillsRowsOfSevenAndTheListGrowsARowAtATime) {
  player::Item* any = items.get(player::ItemKey(K::ARIA));
  earned->asset.money = 350;
  // The fraction shows that the exp text is rounded and not cut: 1234.6 becomes 1235, where
  // truncation would give 1234.
  earned->growth.exp = 1234.6;
  // Reads the rectangle anew on each call, so the same lambda gives the height after whichever
  // refresh came last.
  auto height = [&] { return page->w.itemListGo->getComponent<plat::RectTransform>()->rect.h; };
  page->pageUpdate();
  EXPECT_TRUE(page->itemPrefabs.empty());
  EXPECT_EQ(height(), 100);
  EXPECT_EQ(shown(page->w.coin), "350");
  EXPECT_EQ(shown(page->w.exp), "1235");
  // The merge has moved what the fight found into the player's box: the grid reads the kept list.
  for (int i = 0; i < 7; ++i) earned->itemBox.itemGet(any);
  // The list is copied before the box is emptied. A grid that read the user's box would show
  // nothing after this, while the kept list still gives seven cells.
  vp.gainedItemList = earned->itemBox.list;
  earned->itemBox.list.clear();
  page->pageUpdate();
  EXPECT_EQ(page->itemPrefabs.size(), 7u);
  EXPECT_EQ(height(), 100);
  // The box was emptied above, so this puts a single entry in it, and appending that entry makes
  // the kept list eight long, the first length that needs a second row.
  earned->itemBox.itemGet(any);
  vp.gainedItemList.push_back(earned->itemBox.list.back());
  page->pageUpdate();
  // This one must stop the test on failure, because the cell at index 7 is read just below.
  ASSERT_EQ(page->itemPrefabs.size(), 8u);
  EXPECT_EQ(height(), 200);
  const plat::Rect first = page->itemPrefabs[0]->object().getComponent<plat::RectTransform>()->rect;
  const plat::Rect seventh = page->itemPrefabs[6]->object().getComponent<plat::RectTransform>()->rect;
  const plat::Rect eighth = page->itemPrefabs[7]->object().getComponent<plat::RectTransform>()->rect;
  // (240, -220) and a second row at -700 as the layout reads y upward; the screen's y is downward.
  EXPECT_EQ(first.x, 240);
  EXPECT_EQ(first.y, 220);
  // Columns are 480 apart, so the seventh cell of a row stands at 240 + 2880 = 3120. The eighth
  // has index 7, which wraps to column 0 of row 1: x is 240 again and y is 220 + 480 = 700.
  EXPECT_EQ(seventh.x, 240 + 480 * 6);
  EXPECT_EQ(seventh.y, 220);
  EXPECT_EQ(eighth.x, 240);
  EXPECT_EQ(eighth.y, 700);
  EXPECT_EQ(page->itemPrefabs[0]->textOf("name"), any->name().loc());
  // The lengths sit on both sides of each row's edge: 7 still fits 100 and 8 needs 200, 14 still
  // fits 200 and 15 needs 300. An empty list keeps the height of one row.
  for (std::size_t n : {0, 1, 7, 8, 14, 15})
    EXPECT_EQ(FightResultPage::itemListHeight(n), n <= 7 ? 100 : n <= 14 ? 200 : 300);
}

// Everything the chain can show after a won quest is filled in at once, so the order seen below is
// the page's own choice: elements, rank up, friend request, new character, learnt skill, main
// menu.
TEST_F(ResultPage, TheChainShowsEachFollowUpOnceInOrderWithTheRewardDialogsBetween) {
  own(player_, K::ARIA);
  vp.fightMode = &fight::FightMode::QUEST;
  vp.winOrLose = &W::WIN;
  vp.elementGetNum = 3;
  vp.formerRank = 4;
  vp.currentRank = 6;
  auto stranger = std::make_shared<player::FriendData>();
  stranger->identity = {77, "Rin"};
  stranger->lastLogin = "20240130081500";
  vp.selectedFriendData = stranger;
  vp.personGetList = {&K::ARIA};
  vp.skillLearnDialogDataQueueList.push_back({nullptr, nullptr, 0, 1});
  // The dialogs empty their queues as the player closes them.
  routes.hooks["openPersonGetDialog"] = [&] { vp.personGetList.clear(); };
  // This hook plays the player closing the dialog and going on. It empties the queue before it
  // calls onNext, so that the nested step finds no skill left to show and ends at the main menu.
  // The character dialog's hook only empties its list, which is why the test calls onNext itself
  // after it.
  routes.hooks["openSkillLearnDialog"] = [&] {
    vp.skillLearnDialogDataQueueList.clear();
    page->onNext();
  };
  show();
  page->onNext();
  EXPECT_TRUE(on(page->w.elementGetDialogGo));
  EXPECT_EQ(shown(page->w.elementGetNum), "× 3");
  // Showing the dialog uses up its data: the element count drops to 0 here, and the former rank is
  // raised to the current one further down. That keeps a later step or refresh from showing the
  // same dialog again.
  EXPECT_EQ(vp.elementGetNum, 0);
  page->onElementDialogCloseAndToNext();
  EXPECT_FALSE(on(page->w.elementGetDialogGo));
  EXPECT_TRUE(on(page->w.rankUpDialogGo));
  EXPECT_EQ(shown(page->w.rankUpText), "ランクアップ！ <br>4 → 6");
  EXPECT_EQ(vp.formerRank, 6);
  page->onRankUpDialogCloseAndToNext();
  EXPECT_TRUE(on(page->w.friendApplyDialogGo));
  EXPECT_EQ(page->w.friendDetail->textOf("name"), "Rin");
  EXPECT_EQ(page->w.friendDetail->textOf("detail"), "最終ログイン: 2024/01/30 08:15");
  page->onNotApply();  // declined: straight on to the new character
  EXPECT_FALSE(on(page->w.friendApplyDialogGo));
  EXPECT_EQ(vp.selectedFriendData, nullptr);
  page->onNext();
  // The last two calls both come from the single onNext above: it opens the skill dialog, whose
  // hook runs onNext once more.
  EXPECT_EQ(routes.calls, (std::vector<std::string>{"openPersonGetDialog", "openSkillLearnDialog",
                                                    "goMainMenuFromResult"}));
  // A second refresh brings none of the used-up dialogs back.
  page->pageUpdate();
  EXPECT_FALSE(on(page->w.elementGetDialogGo) || on(page->w.rankUpDialogGo) ||
               on(page->w.friendApplyDialogGo));
}

TEST_F(ResultPage, WhereTheChainEndsAndWhoIsOfferedAFriendRequest) {
  auto stranger = std::make_shared<player::FriendData>();
  stranger->identity = {77, "Rin"};
  // No case may show the friend dialog, though a stranger is set in each: the quest because the id
  // is already among the friends, the challenge and the free battle even though it is not. The
  // calls then give the place where each mode's chain ends.
  struct Case {
    const fight::FightMode* mode;
    const W* outcome;
    bool friendAlready;
    std::vector<std::string> calls;
  } cases[] = {
      {&fight::FightMode::QUEST, &W::LOSE, true, {"goMainMenuFromResult"}},
      {&fight::FightMode::CHALLENGE_MODE, &W::CHALLENGE_END, false, {"goChallengePrepare"}},
      {&fight::FightMode::FREE_BATTLE, &W::FREE_BATTLE_DRAW_END, false, {"goFreeBattlePrepare"}},
  };
  page->pageUpdate();
  for (const Case& c : cases) {
    routes.calls.clear();
    vp.fightMode = c.mode;
    vp.winOrLose = c.outcome;
    vp.selectedFriendData = stranger;
    // The friend box is emptied for every case so that id 77, added for the quest, does not hide
    // why the later cases offer nothing.
    player_.friendBox = {};
    if (c.friendAlready) player_.friendBox.friendIds.push_back(77);
    page->onNext();
    EXPECT_FALSE(on(page->w.friendApplyDialogGo)) << c.outcome->name();
    EXPECT_EQ(routes.calls, c.calls) << c.outcome->name();
  }
  // A challenge with new prizes opens the prize dialog before anything else.
  routes.calls.clear();
  vp.elementGetNum = 2;
  vp.newGetChallengePrizeList = {player::ChallengePrizeItem::values()[0]};
  vp.fightMode = &fight::FightMode::CHALLENGE_MODE;
  page->onNext();
  EXPECT_EQ(routes.calls, std::vector<std::string>{"openPrizeGetDialog"});
  // The element count is untouched, which proves the order: the prize dialog opened first and the
  // element dialog has not yet had its turn.
  EXPECT_EQ(vp.elementGetNum, 2);
}

// Both rounds must close the dialog, drop the stranger and reach the main menu. A failed send only
// adds the network dialog in front of that last step; it neither keeps the request nor holds the
// player on the page.
TEST_F(ResultPage, TheFriendRequestIsSentOnceAndAFailureSaysSoAndGoesOn) {
  vp.fightMode = &fight::FightMode::QUEST;
  vp.winOrLose = &W::WIN;
  player_.identity.userId = 5;
  for (bool answer : {true, false}) {
    routes.calls.clear();
    presents.sent.clear();
    presents.answer = answer;
    // A new stranger is needed in each round, since the page lets go of the selected one after the
    // request, whatever the answer.
    auto stranger = std::make_shared<player::FriendData>();
    stranger->identity = {77, "Rin"};
    vp.selectedFriendData = stranger;
    page->onNext();
    ASSERT_TRUE(on(page->w.friendApplyDialogGo));
    page->onApply();
    ticks(1);
    // The noted string joins the receiver's id, 77, and the present's line, which carries the
    // sender's own id, 5. One element in the list means one send for one press.
    EXPECT_EQ(presents.sent, std::vector<std::string>{"77 fa:5"});
    EXPECT_FALSE(on(page->w.friendApplyDialogGo));
    EXPECT_EQ(vp.selectedFriendData, nullptr);
    std::vector<std::string> expected;
    if (!answer)
      expected.push_back(
          "openNetworkNgDialog フレンド申請できませんでした。<br>ネットワーク状況をご確認ください。");
    expected.push_back("goMainMenuFromResult");
    EXPECT_EQ(routes.calls, expected);
  }
}

TEST_F(ResultPage, TheRankBarClimbsByOneAfterThreeSecondsInOneTaskPerPage) {
  vp.formerRank = 1;
  vp.currentRank = 1;
  vp.formerExp = 1300;
  vp.currentExp = 1305;
  show();
  // The bar's end follows from the rank: at rank 1 the next rank is 2, and 10 x 12 x 12 = 1440.
  EXPECT_EQ(page->w.expSlider->maxValue(), 1440);  // 10 x (2 + 10)²
  EXPECT_EQ(shown(page->w.expSliderText), "1300 / 1440");
  EXPECT_EQ(page->expBarStarts(), 1);
  ticks(45);  // 1.5 s: a refresh in the middle restarts the running task, no second one
  // Raising the counter asks for a refresh the way the framework sees it, and the tick after it
  // lets the page notice.
  vm.pageUpdateCount += 1;
  ticks(1);
  EXPECT_EQ(page->expBarStarts(), 1);
  // By now about 130 frames have passed since the page was shown, more than the 90 of the wait,
  // but only some 86 since the refresh. The exp still at 1300 therefore shows that the refresh
  // began the wait again.
  ticks(85);  // still inside the new 3-second wait
  EXPECT_EQ(vp.formerExp, 1300);
  EXPECT_TRUE(page->expBarRunning());
  // This takes the time since the refresh past 90 frames and leaves room for the five steps of one
  // from 1300 to 1305.
  ticks(12);
  EXPECT_EQ(vp.formerExp, 1305);
  EXPECT_EQ(shown(page->w.expSliderText), "1305 / 1440");
  ticks(2);
  EXPECT_FALSE(page->expBarRunning());
  EXPECT_EQ(page->expBarStarts(), 1);
  // Each refresh released the fight's assets 2 seconds on, under the loading window.
  EXPECT_EQ(system.releases, 2);
  EXPECT_EQ(routes.loadingTasks, 2);
  // Without exp to add, the bar shows the total at once and stays.
  vp.currentExp = vp.formerExp;
  vm.pageUpdateCount += 1;
  ticks(100);
  EXPECT_EQ(vp.formerExp, 1305);
  EXPECT_FALSE(page->expBarRunning());
  // The first task had ended before this refresh, so a second one is started; only a task still
  // running is reused.
  EXPECT_EQ(page->expBarStarts(), 2);
}

// ---------------------------------------------------------------- the free battle's page
class FreeResultPage : public FightRig {
 protected:
  FreeResultPage() {
    plat::SceneObject& root = *vm.object(PageObject::fightResultForFree);
    FightResultPageIF::OutcomeWidgets o{text("win", &root), text("lose", &root), text("exit", &root),
                                        text("challengeResult", &root)};
    // Four rows, one for each possible place. Their number is also the limit that the last check
    // of the test below goes past.
    for (int i = 0; i < 4; ++i)
      rows.push_back(cell<UpsOfFreeBattleResultPrefab>("row" + std::to_string(i), &root));
    page = &root.addComponent<FightResultPageForFree>(data, routes, o, rows);
  }
  std::vector<UpsOfFreeBattleResultPrefab*> rows;
  FightResultPageForFree* page = nullptr;
};

TEST_F(FreeResultPage, ThePlacesAreListedBestFirstAndNextGoesBackToThePreparation) {
  player::AllyPerson& aria = own(player_, K::ARIA);
  player::AllyPerson& flade = own(player_, K::FLADE);
  auto third = std::make_shared<FreeBattleUpsUnit>(3, player_.characterBox.shared(K::FLADE),
                                                   input::FightControllerType::AUTO, "CPU");
  auto first = std::make_shared<FreeBattleUpsUnit>(1, player_.characterBox.shared(K::ARIA),
                                                   input::FightControllerType::AUTO, "me");
  (void)aria;
  (void)flade;
  vp.winOrLose = &W::FREE_BATTLE_END;
  // The settlement ranks the slots' characters; the page finds each one's slot.
  vp.freeBattleUpsUnits = {first, third};
  // The ranking runs best first while the slots above stand in player order, so the two lists
  // disagree on purpose. The character pointer links them: row 0 must show slot 3, and row 1 must
  // find the owner text of slot 1.
  vp.freeBattleResultRanking = {{third->ups.get(), 3, 1}, {first->ups.get(), 1, 2}};
  sys::CurrentLocale::set(&sys::Locale::EN);
  page->pageUpdate();
  EXPECT_EQ(page->outcome.win->text(), "3P WIN!!");
  EXPECT_TRUE(rows[0]->object().active());
  EXPECT_EQ(rows[0]->textOf("playerNo"), "3P");
  EXPECT_EQ(rows[0]->textOf("ranking"), "1st");
  EXPECT_EQ(rows[1]->textOf("ranking"), "2nd");
  EXPECT_EQ(rows[1]->textOf("owner"), "me");
  // Two placings fill two rows, and a row without a placing is switched off rather than left
  // empty.
  EXPECT_FALSE(rows[2]->object().active());
  sys::CurrentLocale::set(&sys::Locale::JA);
  page->pageUpdate();
  EXPECT_EQ(rows[0]->textOf("ranking"), "1位");
  page->onNext();
  EXPECT_EQ(routes.calls, std::vector<std::string>{"goFreeBattlePrepare"});
  // More players than rows is a scene that cannot show them.
  vp.freeBattleResultRanking.assign(5, player::FreeBattleResultUnit{first->ups.get(), 1, 2});
  EXPECT_THROW(page->pageUpdate(), std::out_of_range);
}

}  // namespace
}  // namespace Pages::fighttest
