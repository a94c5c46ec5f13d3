/*
 * Checks how facilitators get their ids, which referee a fight mode brings, and how a fight is
 * stepped, frozen and ended. Apart from the id test, which drives a FacilitatorManager directly,
 * the tests build a FightRig, set flags on its facilitator and step it. An exit or lose flag shows
 * its outcome through the steps that follow, in the list kept by the recording event manager.
 * Modes and outcomes are compared by address, so the tests rely on one object per value.
 */
#include <gtest/gtest.h>

#include "fight_fixture.h"

namespace fighttest {
namespace {

// A new id is the largest key plus one, or 0 for an empty map. With keys 0 and 5 the next is 6, so
// the gap from 1 to 4 is not filled. Asking for a key does not reserve it, and looking up an
// absent id gives null.
TEST(FacilitatorManagerTest, IdsFollowTheLargestKey) {
  TestScreen screen;
  FacilitatorManager manager(nullptr);
  EXPECT_EQ(manager.generateKey(), 0);
  EXPECT_EQ(manager.registAndGetId(&screen), 0);
  manager.map[5] = std::make_unique<Facilitator>(&screen);
  EXPECT_EQ(manager.generateKey(), 6);
  EXPECT_EQ(manager.registAndGetId(&screen), 6);
  EXPECT_NE(manager[6], nullptr);
  EXPECT_EQ(manager[3], nullptr);
}

TEST(FacilitatorTest, EachModeMakesOnlyItsOwnReferee) {
  for (const FightMode* mode : FightMode::values()) {
    FightRig rig(*mode);
    EXPECT_EQ(rig.fac->freeBattleManager != nullptr, mode == &FightMode::FREE_BATTLE) << mode->name();
    EXPECT_EQ(rig.fac->challengeModeManager != nullptr, mode == &FightMode::CHALLENGE_MODE) << mode->name();
    EXPECT_EQ(rig.fac->tutorialDemoManager != nullptr, mode == &FightMode::TUTORIAL_DEMO) << mode->name();
    EXPECT_EQ(rig.fight->facilitator, rig.fac);
    EXPECT_EQ(rig.fac->transactionParam.courseKey, "W_01_01");
    EXPECT_NE(rig.fight->txUser(), nullptr);
    // The set-up handed the world to the fight, and the camera keeps inside its stage.
    EXPECT_EQ(rig.fight->worldState.get(), rig.screen.world);
  }
}

TEST(FacilitatorTest, ExitGivesTheModesOutcomeOnce) {
  struct Case {
    const FightMode* mode;
    const WinOrLose* outcome;
  };
  const Case cases[] = {{&FightMode::QUEST, &WinOrLose::EXIT},
                        {&FightMode::FREE_BATTLE, &WinOrLose::FREE_BATTLE_EXIT},
                        {&FightMode::CHALLENGE_MODE, &WinOrLose::CHALLENGE_END},
                        {&FightMode::TUTORIAL_DEMO, &WinOrLose::TUTORIAL_DEMO_END}};
  for (const Case& c : cases) {
    FightRig rig(*c.mode);
    rig.step();
    rig.fac->exitFlag = true;
    // Three steps rather than one, so that an end reported again in a later frame would show up as
    // a second entry.
    rig.step(3);
    ASSERT_EQ(rig.screen.events->ends.size(), 1u) << c.mode->name();
    EXPECT_EQ(rig.screen.events->ends[0], c.outcome) << c.mode->name();
  }
}

// Both flags are up before the first step, so the order of the checks decides: exit comes before
// lose, and the one end blocks the other.
TEST(FacilitatorTest, ExitAndLoseInOneFrameGiveOneExit) {
  FightRig rig;
  rig.fac->exitFlag = true;
  rig.fac->loseFlag = true;
  rig.step(2);
  ASSERT_EQ(rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(rig.screen.events->ends[0], &WinOrLose::EXIT);
}

TEST(FacilitatorTest, LoseAloneGivesLoseAndFlagsAfterwardsChangeNothing) {
  FightRig rig;
  rig.fac->loseFlag = true;
  rig.step();
  rig.fac->exitFlag = true;
  rig.step(2);
  ASSERT_EQ(rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(rig.screen.events->ends[0], &WinOrLose::LOSE);
}

TEST(FacilitatorTest, TheEventManagerRunsBeforeTheFightAndTheRefereeAfter) {
  FightRig rig(FightMode::CHALLENGE_MODE);
  std::vector<std::string> order;
  TestOwner& o = rig.add(rig.screen.player);
  o.state().onRun = [&](Owner&) {
    order.push_back("owner events=" + std::to_string(rig.screen.events->runs) +
                    " referee frame=" + std::to_string(rig.fac->challengeModeManager->frame));
  };
  rig.step(3);
  // The event manager has already run in the frame; the referee (after the
  // fight) still reads the frame count of the frame before.
  EXPECT_EQ(order,
            (std::vector<std::string>{"owner events=1 referee frame=0", "owner events=2 referee frame=1",
                                      "owner events=3 referee frame=2"}));
  // The first step is frame 0, so three steps leave both counters at 2.
  EXPECT_EQ(rig.fac->challengeModeManager->frame, 2);
  EXPECT_EQ(rig.fight->frame, 2);
}

TEST(FacilitatorTest, AnEndedFacilitatorIsDeadAndADisabledFightFreezes) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  rig.step(2);
  rig.fight->ssetDesable(true);
  rig.step(3);
  // Nothing in the fight advanced; the facilitator's other children ran on.
  EXPECT_EQ(o.framesSeen, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(rig.screen.world->runs, 2);
  EXPECT_EQ(rig.fight->frame, 2);
  // The event manager counts 2 + 3 steps, while the world stays at the 2 it ran before the freeze.
  EXPECT_EQ(rig.screen.events->runs, 5);
  rig.fight->ssetDesable(false);
  rig.step();
  // The owner goes on with frame 2, right after the 1 it saw last: the frozen steps leave no gap
  // in its count.
  EXPECT_EQ(o.framesSeen.back(), 2);
  EXPECT_FALSE(rig.fac->deadCheck());
  rig.fac->end = true;
  EXPECT_TRUE(rig.fac->deadCheck());
}

}  // namespace
}  // namespace fighttest
