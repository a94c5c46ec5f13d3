// The mode referees: the challenge's remaining time and its two ends, the
// free battle's check cadence, the tutorial demo's end.
#include <gtest/gtest.h>

#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/free_battle_manager.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight_fixture.h"

namespace fighttest {
namespace {

using Ends = std::vector<const WinOrLose*>;

// The rest is 5430 minus the frame, held within 0 and 5430, and the seconds are that rest divided
// by 30 and rounded down: frame 29 leaves 5401 frames, which is 180 seconds. Frame -5 counts as
// the start and frame 9000 as the end.
TEST(ChallengeModeManagerTest, RemainingTime) {
  FightRig rig(FightMode::CHALLENGE_MODE);
  ChallengeModeManager& referee = *rig.fac->challengeModeManager;
  struct Case {
    std::int32_t frame, restFrame, restSec;
  };
  for (const Case& c : {Case{0, 5430, 181}, Case{29, 5401, 180}, Case{5400, 30, 1}, Case{5429, 1, 0},
                        Case{5430, 0, 0}, Case{9000, 0, 0}, Case{-5, 5430, 181}}) {
    // The counter is set by hand without a step, so both values must follow from it alone.
    referee.frame = c.frame;
    EXPECT_EQ(referee.restFrame(), c.restFrame) << c.frame;
    EXPECT_EQ(referee.restSec(), c.restSec) << c.frame;
  }
}

TEST(ChallengeModeManagerTest, EndsOnceAtTheTimeLimit) {
  FightRig rig(FightMode::CHALLENGE_MODE);
  ChallengeModeManager& referee = *rig.fac->challengeModeManager;
  EXPECT_EQ(referee.restSec(), 181);
  // Its counter reads 5430 in its 5431st step.
  rig.step(5430);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  // It read 5429 in that step; the facilitator advances it at the start of the next.
  EXPECT_EQ(referee.restFrame(), 1);
  rig.step();
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::CHALLENGE_END}));
  // The counter stays past the limit in these steps, and a referee that only compared frames would
  // report the end again in each.
  rig.step(20);
  EXPECT_EQ(rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(referee.restSec(), 0);
}

TEST(ChallengeModeManagerTest, ADefeatEndsAtOnce) {
  FightRig rig(FightMode::CHALLENGE_MODE);
  rig.step(200);
  // At 200 steps the time limit is far off, so the end in the next step can only come from this
  // flag.
  rig.fac->challengeModeManager->challengeLoseFlag = true;
  rig.step();
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::CHALLENGE_END}));
  EXPECT_TRUE(rig.fac->challengeModeManager->ended);
  rig.step(10);
  EXPECT_EQ(rig.screen.events->ends.size(), 1u);
}

// Two characters on stage (the fixture's player and enemy team states both
// count as player teams of a free battle).
struct FreeBattle : FightRig {
  // The team types and the two different team indexes are in place before the fighters are added.
  // With different indexes the pair counts as two sides, so a check finds two left, one left or
  // none.
  FreeBattle() : FightRig(FightMode::FREE_BATTLE) {
    screen.world->players = {&screen.player, &screen.enemy};
    screen.world->zakos.clear();
    screen.playerTeam.teamType = screen.enemyTeam.teamType = &TeamType::FREE_BATTLE_FIGHTER;
    screen.player.setTeamIndexForFreeBattle(1);
    screen.enemy.setTeamIndexForFreeBattle(2);
    add(screen.player);
    add(screen.enemy);
  }
};

TEST(FreeBattleManagerTest, KnockedOutTogetherIsADrawAtTheNextCheck) {
  FreeBattle rig;
  rig.step(102);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  // 102 steps run the frames 0 to 101, so the check at frame 100 has already seen both standing.
  // Both falls then wait for the check at frame 105, which finds nobody left.
  rig.screen.player.dead(rig.screen.player.stagings[0]);
  rig.screen.enemy.dead(rig.screen.enemy.stagings[0]);
  // Checks come at the referee's frames 100, 105, 110 ...: frame 105 is the 106th step.
  rig.step(3);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  rig.step();
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::FREE_BATTLE_DRAW_END}));
  rig.step(20);
  EXPECT_EQ(rig.screen.events->ends.size(), 1u);
}

TEST(FreeBattleManagerTest, NobodyChecksFromFrame100Only) {
  FightRig rig(FightMode::FREE_BATTLE);
  // These steps run the frames 0 to 99. The stage is empty from the start, yet the draw comes only
  // with frame 100 in the 101st step.
  rig.step(100);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  rig.step();
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::FREE_BATTLE_DRAW_END}));
}

TEST(FreeBattleManagerTest, OneLeftWinsAtTheCheckAndTwoGoOn) {
  FreeBattle rig;
  // The checks at frames 100, 105 and so on up to 145 each find two fighters and let the battle go
  // on.
  rig.step(150);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  EXPECT_EQ(rig.screen.player.rankingForFreeBattle, 1);
  EXPECT_EQ(rig.screen.enemy.rankingForFreeBattle, 1);
  rig.screen.player.dead(rig.screen.player.stagings[0]);
  // The fall itself sets the loser's rank, before the next check has run.
  EXPECT_EQ(rig.screen.player.rankingForFreeBattle, 2);
  // These steps run the frames 150 to 154, so exactly one check, at frame 150, finds the single
  // fighter left.
  rig.step(5);
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::FREE_BATTLE_END}));
  EXPECT_EQ(rig.screen.enemy.rankingForFreeBattle, 1);
}

TEST(TutorialDemoManagerTest, EndsOnceWhenTheDemoCharacterIsDefeated) {
  FightRig rig(FightMode::TUTORIAL_DEMO);
  TutorialDemoManager& referee = *rig.fac->tutorialDemoManager;
  EXPECT_EQ(referee.winorLoseType, NavyWinOrLoseType::EXIT);
  rig.step(50);
  EXPECT_TRUE(rig.screen.events->ends.empty());
  // The type alone ends nothing; the flag set after it does. Three steps with the flag still up
  // must leave a single end on record.
  referee.winorLoseType = NavyWinOrLoseType::LOSE;
  referee.endFlag = true;
  rig.step(3);
  EXPECT_EQ(rig.screen.events->ends, (Ends{&WinOrLose::TUTORIAL_DEMO_END}));
}

}  // namespace
}  // namespace fighttest
