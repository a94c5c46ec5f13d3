// The end of a fight settled into the player's record: the clear's records and first-clear bonus,
// friend points, the challenge's record and prizes, the gained items (receive-use, the tutorial
// stage's skills, the rare ones' advert), the items left lying on every step, the advert pacing,
// the tutorial demo's short way, and one settlement however many fight ends a fight raises.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "../fight/fight_fixture.h"
// After the fight fixture, which names fight::SpaceState unqualified.
#include "../fight/field_item_fixture.h"
#include "../player/catalogue_fixture.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/dungeon.h"
#include "course/end_of_fight_settlement.h"
#include "course/player_state.h"
#include "course/settlement_seams.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/course_state.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "player/kinds/challenge_prize_item.h"
#include "render/bgm_library.h"
#include "system/const.h"

namespace coursetest {
namespace {

using fight::WinOrLose;
using player::AdsenseType;
using player::CourseLibraryKey;
using player::ItemKey;
using EK = player::ItemLibraryEnumKey;
using SK = actions::SkillLibraryKey;

// The fight page as the settlement sees it.
struct Page final : fight::FacilitatorPage, course::SettlementScreens {
  explicit Page(fighttest::TestScreen& screen) : screen(&screen) {}
  sys::ZorqSystem* ZORQ() override { return nullptr; }
  fight::FightContext& fightContext() override { return *screen; }
  std::string selectedCourseKey() override { return "W_01_08"; }
  const fight::FightFriend* selectedFriend() override { return nullptr; }
  // QUEST for the free-battle tests too, so their different result pages come from the WinOrLose
  // and not from the mode.
  const fight::FightMode& fightMode() override { return fight::FightMode::QUEST; }

  std::optional<course::SettlementFriend> selectedFriendPlayer() override { return other; }
  std::int32_t continueNum() override { return continues; }
  bool alreadyMovieContinued() override { return movieContinued; }
  std::vector<player::FreeBattleResultUnit> freeBattleResultUnits() override { return slots; }
  player::UserPerson* challenger() override { return challengerUps; }
  void changePage(course::ResultPageChange page, double fadeSeconds) override {
    pages.push_back(page);
    fades.push_back(fadeSeconds);
  }

  fighttest::TestScreen* screen;
  std::optional<course::SettlementFriend> other;
  std::int32_t continues = 0;
  bool movieContinued = false;
  player::UserPerson* challengerUps = nullptr;
  std::vector<player::FreeBattleResultUnit> slots;
  std::vector<course::ResultPageChange> pages;
  std::vector<double> fades;
};

// A fighter of an owned character, as far as the free-battle ranking asks.
class CharacterOwner final : public fight::testing::InertOwner {
 public:
  // plane_ is set in the initialiser list because buildOwner in the body needs a finished object.
  // Virtual calls made from here already reach this class's overrides, createOwnerInfo among them,
  // which hands plane_ on.
  CharacterOwner(fight::Fight* fight, player::AllyPerson& ups, const fight::ActionMap* plane)
      : InertOwner(fight, "free", &ups), plane_(plane) {
    buildOwner(&fighttest::INITIAL);
  }
  bool isFighter() const override { return true; }
  std::unique_ptr<fight::SpaceState> initialSpaceState() override {
    return std::make_unique<fight::SpaceState>(this);
  }
  std::unique_ptr<fight::OwnerInfo> createOwnerInfo(fight::OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, nullptr);
  }
  void actReset(fight::Owner& owner, const fight::ActionAlias*, const fight::ActionWithAas&) override {
    if (!actionState) actionState = std::make_unique<fighttest::ActionStateProbe>(&owner);
  }
  using Owner::actReset;
  double changedValueOf(fight::OwnerStatus) const override { return 1000; }
  double defaultValueOf(fight::OwnerStatus) const override { return 1000; }
  std::optional<double> commandChargeOf(const fight::ActionAlias*) const override { return std::nullopt; }

 private:
  const fight::ActionMap* plane_;
};

struct Saves final : course::SettlementSaves {
  struct Present {
    std::int64_t from, to;
    std::int32_t point;
  };
  void sendFriendPointPresent(const player::User& from, std::int64_t to, std::int32_t point) override {
    presents.push_back({from.identity.userId, to, point});
  }
  void requestRemoteAndLocalSave() override { ++saves; }
  void saveCpuBrainLog() override { ++brainLogs; }
  std::vector<Present> presents;
  int saves = 0;
  int brainLogs = 0;
};

// One fight of a two-step course (no enemies: both steps clear at once) in its own facilitator,
// with a fresh transaction user and the settlement's page.
struct OneFight {
  // The rig's manager owns the facilitator, and the fight's world state owns progress; both
  // pointers here only look. The page belongs to this struct and the facilitator points back at
  // it, so a OneFight has to live until its fight is settled. On the heap the page keeps its
  // address when the struct is moved.
  fight::Facilitator* fac = nullptr;
  std::shared_ptr<player::User> tx;
  course::CourseState* progress = nullptr;
  std::unique_ptr<Page> page;
};

class Settlement : public player_test::Catalogue {
 protected:
  Settlement() {
    // The fight's boot reaches the same player data as the catalogue's.
    player::PlayerServices::current() = boot_.get<player::PlayerServices>();
    settlement = std::make_unique<course::EndOfFightSettlement>(player::PlayerServices::current(), &saves);
    me.identity.userId = 1001;
    me.asset.freeElement = 0;
    me.asset.money = 0;
  }

  // Registers the rig's screen once more and so gets a new facilitator for each call, while me,
  // the settlement and the hand-over stay the same for the whole test. That is how a test plays
  // several fights against one growing record.
  OneFight begin(std::vector<std::unique_ptr<fight::TeamState>> playerTeams = {}) {
    OneFight f;
    f.fac = rig.manager[rig.manager.registAndGetId(&rig.screen)];
    f.tx = std::make_shared<player::User>();
    // The facilitator and the test share one transaction user: what a test puts into f.tx after
    // begin is what settle later merges into me.
    f.fac->transactionParam.user = f.tx;
    std::unique_ptr<fight::CourseState> state = course.createState(f.fac->fight.get());
    // Taken before the state is moved into the world state below, since afterwards the local
    // pointer is empty. The cast relies on course::Course creating its own kind of state.
    f.progress = static_cast<course::CourseState*>(state.get());
    auto players = std::make_unique<course::PlayerState>(f.fac->fight.get(), std::move(playerTeams));
    f.fac->fight->ssetWorldState(std::make_unique<fight::CourseWorldState>(
        std::move(players), std::move(state), nullptr, f.fac->fight.get()));
    f.page = std::make_unique<Page>(rig.screen);
    f.fac->fightPage = f.page.get();
    return f;
  }
  // The frame is the fight's length as the settlement reads it, both for the best time and for the
  // advert pacing. The default 600 is shorter than the 900 frames that the advert test finds too
  // short to count.
  void settle(OneFight& f, const WinOrLose& w, std::int32_t frame = 600) {
    f.fac->frame = frame;
    settlement->settle(*f.fac, w);
  }
  void gain(OneFight& f, const ItemKey& key) { f.tx->itemBox.itemGet(&item(key)); }

  player::User& me = playerAfterTutorial();
  // Owners outlive the fights of the rig's manager: declared before it.
  std::vector<std::unique_ptr<fight::Owner>> owners;
  fighttest::FightRig rig;
  course::Dungeon d1{"one", nullptr, 1, nullptr, nullptr};
  course::Dungeon d2{"two", nullptr, 1, nullptr, nullptr};
  course::Course course{CourseLibraryKey::W_01_08,
                        sys::Lstring("World 1-8", "World 1-8"),
                        render::BgmLibraryKey::WORLD,
                        course::BossFlag::HALF_BOSS,
                        3,
                        {},
                        {},
                        {&d1, &d2}};
  Saves saves;
  std::unique_ptr<course::EndOfFightSettlement> settlement;
  // Another name for the fixture's handOver, not a copy: the tests read the same object through
  // both.
  player::FightResultHandOver& result = handOver;
};

const CourseLibraryKey* K = &CourseLibraryKey::W_01_08;

TEST_F(Settlement, AFirstClearKeepsItsRecordsAndBonusAndALaterOneOnlyWhatItBeatsStrictly) {
  OneFight first = begin();
  first.tx->asset.money = 300;
  // The fraction is cut off and not rounded: 50.7 is kept as a best of 50.
  first.tx->growth.exp = 50.7;
  first.page->continues = 0;
  settle(first, WinOrLose::WIN, 1200);
  EXPECT_EQ(me.history.clearedCounts.get(K), 1);
  EXPECT_EQ(me.history.clearedBestTimes.get(K), 1200);
  EXPECT_EQ(me.history.earnedBestCoin.get(K), 300);
  EXPECT_EQ(me.history.earnedBestExp.get(K), 50);
  // No continue is a record too: an absent one counts as 99.
  ASSERT_TRUE(me.history.clearedContinueCounts.ContainsKey(K));
  EXPECT_EQ(me.history.clearedContinueCounts.get(K), 0);
  EXPECT_TRUE(me.storyFlagBox.contains(*K));
  EXPECT_EQ(me.asset.freeElement, 3);
  EXPECT_EQ(result.elementGetNum, 3);
  EXPECT_EQ(result.courseClearFrame, 1200);
  EXPECT_EQ(me.asset.money, 300) << "the fight's coins merged";
  // The unlock notice of the first clear is queued once.
  EXPECT_EQ(handOver.flagMessages.size(), 1u);

  // The first numbers are what the fight brings, the best ones what the record has to hold
  // afterwards. The rows run in order against one record, so each starts from the bests that the
  // row before left.
  struct Case {
    const char* what;
    std::int32_t frame, money, continues;
    double exp;
    std::int32_t bestTime, bestCoin, bestContinues, bestExp;
  };
  // Exp is again kept in whole numbers: 50.2 leaves the best at 50, 51 raises it. In the last row
  // 900 beats 1200 and 301 beats 300, while the zero continues stay, since no count is below them.
  const Case cases[] = {
      {"equal is no record", 1200, 300, 0, 50.2, 1200, 300, 0, 50},
      {"slower, fewer coins, more continues", 1500, 100, 2, 10, 1200, 300, 0, 50},
      {"faster and richer", 900, 301, 0, 51, 900, 301, 0, 51},
  };
  std::int32_t clears = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A value that no real bonus has: if it is still there afterwards, elementGetNum was not
    // touched, which a plain 0 could not tell from a written zero.
    result.elementGetNum = -1;
    OneFight again = begin();
    again.tx->asset.money = c.money;
    again.tx->growth.exp = c.exp;
    again.page->continues = c.continues;
    settle(again, WinOrLose::WIN, c.frame);
    EXPECT_EQ(me.history.clearedCounts.get(K), ++clears);
    EXPECT_EQ(me.history.clearedBestTimes.get(K), c.bestTime);
    EXPECT_EQ(me.history.earnedBestCoin.get(K), c.bestCoin);
    EXPECT_EQ(me.history.clearedContinueCounts.get(K), c.bestContinues);
    EXPECT_EQ(me.history.earnedBestExp.get(K), c.bestExp);
    EXPECT_EQ(me.asset.freeElement, 3) << "no second bonus";
    EXPECT_EQ(result.elementGetNum, -1) << "left as it was";
  }
  EXPECT_EQ(handOver.flagMessages.size(), 1u);
}

// The fight lasts 5000 frames and brings a super-rare plate. In a win the plate would reserve the
// positive advert and the length would count towards the routine one, so it is the loss that keeps
// reserved empty and the counter at zero.
TEST_F(Settlement, ALossMergesCountsAndSavesButRecordsNoClearAndReservesNoAdvert) {
  OneFight f = begin();
  f.tx->asset.money = 40;
  gain(f, ItemKey(SK::FLAME_SWORD));
  settle(f, WinOrLose::LOSE, 5000);
  EXPECT_FALSE(me.history.clearedCounts.ContainsKey(K));
  EXPECT_FALSE(me.storyFlagBox.contains(*K));
  EXPECT_EQ(me.asset.money, 40);
  EXPECT_EQ(me.history.acquiredItemCountsOf(*K, ItemKey(SK::FLAME_SWORD)), 1);
  EXPECT_EQ(saves.saves, 1);
  EXPECT_EQ(f.page->pages, std::vector<course::ResultPageChange>{course::ResultPageChange::FIGHT_RESULT});
  EXPECT_EQ(f.page->fades, std::vector<double>{0.25});
  EXPECT_EQ(handOver.reserved, nullptr);
  EXPECT_EQ(course::EndOfFightSettlement::count(), 0) << "a loss is not counted";
  EXPECT_EQ(result.winOrLose, &WinOrLose::LOSE);
  EXPECT_EQ(result.selUserForFightResult, f.tx);
}

TEST_F(Settlement, FriendPointsComeOncePerOtherPlayerTwentyForAFriendTenForAStranger) {
  struct Case {
    const char* what;
    std::optional<course::SettlementFriend> other;
    std::int32_t points;
    std::size_t presents;
  };
  // The rows share one record. The third pays nothing because 77 already stands in fpGetUserIds
  // from the first, yet its present still goes out, carrying 0 points.
  const Case cases[] = {
      {"a registered friend", course::SettlementFriend{77, true}, 20, 1},
      {"a stranger", course::SettlementFriend{88, false}, 10, 1},
      {"the friend again before the reset", course::SettlementFriend{77, true}, 0, 1},
      {"nobody", std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saves.presents.clear();
    const std::int32_t before = me.asset.friendPoint;
    OneFight f = begin();
    f.page->other = c.other;
    settle(f, WinOrLose::WIN);
    // The points are first put into the fight's user and reach the record by the merge, so both
    // sides show the same amount and it is not added twice.
    EXPECT_EQ(f.tx->asset.friendPoint, c.points);
    EXPECT_EQ(me.asset.friendPoint - before, c.points);
    ASSERT_EQ(saves.presents.size(), c.presents);
    if (c.presents) {
      EXPECT_EQ(saves.presents[0].from, 1001);
      EXPECT_EQ(saves.presents[0].to, c.other->userId);
      EXPECT_EQ(saves.presents[0].point, c.points) << "the present carries what was paid";
    }
  }
  // Each player is listed once, in the order of the first payment: the repeated 77 adds no second
  // entry.
  EXPECT_EQ(me.history.fpGetUserIds, (std::vector<std::int64_t>{77, 88}));
}

TEST_F(Settlement, AChallengeRecordIsNewOnlyWhenItBeatsEveryCharactersBestAndPrizesComeOnce) {
  player::AllyPerson& aria = own(me, player::PersonLibraryKey::ARIA);
  player::AllyPerson& flade = own(me, player::PersonLibraryKey::FLADE);
  aria.challengeBestRecord = 40;
  flade.challengeBestRecord = 55;
  // Settles one challenge with overcomeCount n, by Aria each time. reserved is emptied first, so
  // an advert found afterwards comes from this settlement.
  const auto challenge = [&](std::int32_t n) {
    OneFight f = begin();
    f.fac->challengeModeManager = std::make_unique<fight::ChallengeModeManager>(f.fac);
    f.fac->challengeModeManager->overcomeCount = n;
    f.page->challengerUps = &aria;
    handOver.reserved = nullptr;
    settle(f, WinOrLose::CHALLENGE_END);
    return f;
  };
  // Equal to the best (Flade's) is no new record, though Aria's own record rises.
  challenge(55);
  // Two comparisons are at work: 55 beats Aria's own 40, so her record rises, but it only equals
  // Flade's 55, so the flag for a record among all characters stays off.
  EXPECT_EQ(aria.challengeBestRecord, 55);
  EXPECT_FALSE(result.challengeBestRecordFlag);
  EXPECT_EQ(result.challengeModeOvercomeCount, 55);
  EXPECT_EQ(handOver.reserved, nullptr);
  EXPECT_EQ(me.history.challengeTotal, 55);
  // 55 passes 50 and not yet 60, hence one prize, which goes to the inbox as well.
  const std::vector<const player::ChallengePrizeItem*> firstPrize{
      &player::ChallengePrizeItem::CLG_ONE_50_ELEMENT_1};
  EXPECT_EQ(result.newGetChallengePrizeList, firstPrize);
  ASSERT_EQ(me.inbox.itemList.size(), 1u);

  // One more beats everybody: a new record, the positive advert, and only the new prize.
  challenge(56);
  EXPECT_TRUE(result.challengeBestRecordFlag);
  EXPECT_EQ(handOver.reserved, &AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
  EXPECT_EQ(aria.challengeBestRecord, 56);
  EXPECT_EQ(flade.challengeBestRecord, 55);
  EXPECT_TRUE(result.newGetChallengePrizeList.empty()) << "the 50 prize is not delivered again";
  EXPECT_EQ(me.history.challengeTotal, 111);
  EXPECT_EQ(me.inbox.itemList.size(), 1u);

  // Nobody is left on stage (no main owner): the challenger's record is still kept.
  challenge(61);
  EXPECT_EQ(aria.challengeBestRecord, 61);
  // 61 is the first run past 60: its prize comes now, and the 50 prize, passed again, stays away.
  EXPECT_EQ(result.newGetChallengePrizeList, std::vector<const player::ChallengePrizeItem*>{
                                                 &player::ChallengePrizeItem::CLG_ONE_60_ELEMENT_1});
}

TEST_F(Settlement, GainedItemsAreCountedUsedOnReceiptAndTheTutorialSkillClearsTheTutorialStage) {
  OneFight f = begin();
  gain(f, ItemKey(SK::FLAME_SWORD));
  gain(f, ItemKey(EK::COIN_1000));
  settle(f, WinOrLose::WIN);
  EXPECT_TRUE(me.history.tutorialStageCleared);
  // The coins are used at once and leave the box; the plate stays.
  ASSERT_EQ(me.itemBox.list.size(), 1u);
  EXPECT_EQ(me.itemBox.list[0]->item, &item(ItemKey(SK::FLAME_SWORD)));
  EXPECT_EQ(me.asset.money, 1000);
  EXPECT_EQ(me.history.acquiredItemCountsOf(*K, ItemKey(EK::COIN_1000)), 1);
  EXPECT_EQ(me.history.acquiredItemCountsOf(*K, ItemKey(SK::FLAME_SWORD)), 1);
  // A super-rare plate is worth the positive advert.
  EXPECT_EQ(handOver.reserved, &AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
}

TEST_F(Settlement, TheRanksBeforeAndAfterFrameTheMergeAndTheGainedCharactersAreHandedOver) {
  me.growth = player::UserGrowth(1210);
  OneFight f = begin();
  // Chosen so that the merge ends at exactly 4000: 1210 + 2790. The former rank and exp have to be
  // read before the merge and the current ones after it, or both pairs would be equal.
  f.tx->growth.exp = 4000 - 1210;
  own(*f.tx, player::PersonLibraryKey::LAINA);
  settle(f, WinOrLose::WIN);
  EXPECT_EQ(result.formerRank, 1);
  EXPECT_DOUBLE_EQ(result.formerExp, 1210);
  EXPECT_EQ(result.currentRank, 10);
  EXPECT_DOUBLE_EQ(result.currentExp, 4000);
  EXPECT_EQ(result.personGetList,
            std::vector<const player::PersonLibraryKey*>{&player::PersonLibraryKey::LAINA});
  EXPECT_NE(me.characterBox.get(player::PersonLibraryKey::LAINA), nullptr);
  EXPECT_EQ(result.resultPageIndex, 0);
}

TEST_F(Settlement, ItemsLeftOnAnyStepAreCollectedByTheMainOwner) {
  OneFight f = begin();
  rig.owners.push_back(
      std::make_unique<fighttest::TestOwner>(f.fac->fight.get(), fighttest::OwnerSpec{&rig.standOnly}));
  fighttest::TestOwner& walker = *rig.owners.back();
  fielditemtest::Item coin;
  coin.onUser = true;
  fielditemtest::Item hidden;
  hidden.onUser = true;
  // hidden differs from coin only in this, which shows that an item out of sight is collected too.
  hidden.visible = false;
  fielditemtest::Drop onFirst(coin), onSecond(hidden);
  fielditemtest::OnePack pack;
  // Drops an item on the step that is current and runs it once. The pack hands out the drop it
  // points at, so pack.drop has to change before createItem. A failed ASSERT in here leaves only
  // the lambda, not the test.
  const auto dropAndLay = [&](const fielditemtest::Drop& d) {
    pack.drop = &d;
    f.fac->fight->createItem(false, &pack, walker);
    course::CourseStepState& step = f.progress->currentStepState();
    ASSERT_EQ(step.fieldItemStates.list().size(), 1u);
    // Its first frame lays its pick-up spot.
    Tree::TreeRunnerEx::runAndRunChildrenCommon(*step.fieldItemStates.list().front());
  };
  dropAndLay(onFirst);
  // The first item stays behind on its step while the course moves on, so settle has to go through
  // the steps already left and not just the current one.
  ASSERT_TRUE(f.progress->goOtherStepAndSuccess(1));
  dropAndLay(onSecond);
  f.fac->fight->worldState->mainOwner = &walker;
  settle(f, WinOrLose::WIN);
  // One entry each: the item is used once, and by the transaction user rather than by me, whose
  // record gets its share through the merge.
  EXPECT_EQ(coin.users, std::vector<fight::TransactionUser*>{f.tx.get()});
  EXPECT_EQ(hidden.users, std::vector<fight::TransactionUser*>{f.tx.get()});
}

TEST_F(Settlement, TwoFightEndsOfOneFightSettleItOnce) {
  OneFight f = begin();
  f.tx->asset.money = 500;
  settle(f, WinOrLose::WIN);
  // The second end is dropped whole: a second merge would give 1000, and EXIT would replace the
  // WIN already handed over.
  settle(f, WinOrLose::EXIT);
  EXPECT_EQ(me.asset.money, 500);
  EXPECT_EQ(me.history.clearedCounts.get(K), 1);
  EXPECT_EQ(saves.saves, 1);
  EXPECT_EQ(f.page->pages.size(), 1u);
  EXPECT_EQ(result.winOrLose, &WinOrLose::WIN);
}

TEST_F(Settlement, RoutineAdvertsComeEveryFourthCountedSettlementFromTheSecond) {
  // A demo end (counted 1st), a long win (2nd: routine), a short win (not counted), a long exit
  // after a video continue (the continue advert, not counted), then long fights won or left:
  // the 6th counted is routine again.
  std::vector<const AdsenseType*> reserved;
  // Settles one fight in a new facilitator and notes which advert it reserved. Emptying reserved
  // first makes a null in the list mean that this run reserved nothing.
  const auto run = [&](const WinOrLose& w, std::int32_t frame, bool movie) {
    handOver.reserved = nullptr;
    OneFight f = begin();
    if (&w == &WinOrLose::TUTORIAL_DEMO_END)
      f.fac->tutorialDemoManager = std::make_unique<fight::TutorialDemoManager>(f.fac);
    f.page->movieContinued = movie;
    settle(f, w, frame);
    reserved.push_back(handOver.reserved);
  };
  run(WinOrLose::TUTORIAL_DEMO_END, 100, false);
  // One frame decides: 901 is counted and 900, in the next run, is not. The demo before it was
  // counted with just 100 frames.
  run(WinOrLose::WIN, 901, false);
  run(WinOrLose::WIN, 900, false);
  // By its length this one would count; the video continue takes precedence, with an advert of its
  // own and no step of the counter.
  run(WinOrLose::EXIT, 2000, true);
  // This run and the three after it are counted 3rd to 6th. Routine falls on counts 2 and 6, four
  // apart, and the list therefore ends with it.
  run(WinOrLose::WIN, 2000, false);
  run(WinOrLose::EXIT, 2000, false);
  run(WinOrLose::FREE_BATTLE_END, 2000, false);
  run(WinOrLose::WIN, 2000, false);
  const AdsenseType* routine = &AdsenseType::MOVIE_INTERSTITIALAD_ROUTINE;
  EXPECT_EQ(reserved,
            (std::vector<const AdsenseType*>{nullptr, routine, nullptr, &AdsenseType::MOVIE_REWORD_CONTINUE,
                                             nullptr, nullptr, nullptr, routine}));
  EXPECT_EQ(course::EndOfFightSettlement::count(), 6);
}

TEST_F(Settlement, TheTutorialDemoHandsOnItsOutcomeAndGoesToTheFirstCharacterWithoutTouchingTheRecord) {
  OneFight f = begin();
  f.fac->tutorialDemoManager = std::make_unique<fight::TutorialDemoManager>(f.fac);
  f.fac->tutorialDemoManager->winorLoseType = fight::NavyWinOrLoseType::LOSE;
  // These coins must not turn up afterwards: the short way merges nothing, so me keeps its 0
  // money, nothing is saved and no user is handed to the result page.
  f.tx->asset.money = 900;
  settle(f, WinOrLose::TUTORIAL_DEMO_END, 5000);
  EXPECT_EQ(result.demoNavyWinOrLoseType, fight::NavyWinOrLoseType::LOSE);
  EXPECT_EQ(f.page->pages,
            std::vector<course::ResultPageChange>{course::ResultPageChange::INITIAL_PERSON_SEL});
  EXPECT_EQ(me.asset.money, 0);
  EXPECT_EQ(saves.saves, 0);
  EXPECT_EQ(result.selUserForFightResult, nullptr);
}

TEST_F(Settlement, FreeBattlesGoToTheirOwnResultPageAndAnExitBackToThePreparation) {
  OneFight end = begin();
  settle(end, WinOrLose::FREE_BATTLE_DRAW_END);
  OneFight exit = begin();
  settle(exit, WinOrLose::FREE_BATTLE_EXIT);
  EXPECT_EQ(end.page->pages,
            std::vector<course::ResultPageChange>{course::ResultPageChange::FIGHT_RESULT_FOR_FREE});
  EXPECT_EQ(exit.page->pages,
            std::vector<course::ResultPageChange>{course::ResultPageChange::FREE_BATTLE_PREPARE});
}

TEST_F(Settlement, AFreeBattleRanksItsSlotsByTheirTeamsPlaces) {
  player::AllyPerson& aria = own(me, player::PersonLibraryKey::ARIA);
  player::AllyPerson& flade = own(me, player::PersonLibraryKey::FLADE);
  player::AllyPerson& navy = own(me, player::PersonLibraryKey::NAVY);
  std::vector<std::unique_ptr<fight::TeamState>> teams;
  // Builds a one-fighter team with its place already decided. fellFirst puts the fighter among the
  // dead instead of those on stage, so that the ranking has to find the characters in both lists.
  const auto team = [&](player::AllyPerson& ups, std::int32_t place, bool fellFirst) {
    teams.push_back(
        fight::TeamState::of(std::make_unique<fight::Team>(1, &fight::TeamType::FREE_BATTLE_FIGHTER)));
    fight::TeamState& ts = *teams.back();
    ts.rankingForFreeBattle = place;
    owners.push_back(std::make_unique<CharacterOwner>(rig.fight, ups, &rig.standOnly));
    (fellFirst ? ts.deads : ts.stagings).push_back(owners.back().get());
  };
  team(aria, 3, true);
  team(flade, 1, false);
  team(navy, 2, true);
  OneFight f = begin(std::move(teams));
  // Handed in as Aria, Flade, Navy, whose teams have the places 3, 1 and 2; the settlement returns
  // them sorted by place: Flade, Navy, Aria. The zeros are replaced, as Aria's 3 shows.
  f.page->slots = {{&aria, 0}, {&flade, 0}, {&navy, 0}};
  settle(f, WinOrLose::FREE_BATTLE_END);
  ASSERT_EQ(result.freeBattleResultRanking.size(), 3u);
  EXPECT_EQ(result.freeBattleResultRanking[0].ups, &flade);
  EXPECT_EQ(result.freeBattleResultRanking[1].ups, &navy);
  EXPECT_EQ(result.freeBattleResultRanking[2].ups, &aria);
  EXPECT_EQ(result.freeBattleResultRanking[2].resultRanking, 3);
  // Leaving the free battle ranks nobody.
  result.freeBattleResultRanking.clear();
  OneFight left = begin();
  // The slot is filled, so the ranking stays empty because of the exit and not for want of
  // characters.
  left.page->slots = {{&aria, 0}};
  settle(left, WinOrLose::FREE_BATTLE_EXIT);
  EXPECT_TRUE(result.freeBattleResultRanking.empty());
}

TEST_F(Settlement, TheCpuBrainLogIsSavedOnlyWhenTheBuildAsksForIt) {
  OneFight off = begin();
  settle(off, WinOrLose::WIN);
  EXPECT_EQ(saves.brainLogs, 0);
  // A static switch that outlives the test: it is put back before the expectation, so that later
  // tests do not save logs.
  Const::Const::setPlayerLogSaveon(true);
  OneFight on = begin();
  settle(on, WinOrLose::WIN);
  Const::Const::setPlayerLogSaveon(false);
  EXPECT_EQ(saves.brainLogs, 1);
}

}  // namespace
}  // namespace coursetest
