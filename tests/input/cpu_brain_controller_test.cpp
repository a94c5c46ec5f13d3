#include "input/cpu_brain_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "brain_fixture.h"
#include "input/cpu_brain_controller_supplier.h"

namespace input::testing {
namespace {

class CpuBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    me.team = 0;
    foe.team = 1;
    foe.at(3000, 0);
    fight.fighters = {&me, &foe};
    brain = supplier.provideController();
    brain->bindOwner(me, fight);
  }

  // The situation from me toward the foe, as the brain computes it.
  LegacySituation situation() const {
    return LegacyLog::situationOf(me.cond, fight.vecTo(me, foe), me.v.x());
  }
  // Sets a count of that situation and refreshes its group's sum.
  void record(std::int32_t logType, std::int32_t n) {
    const LegacySituation s = situation();
    LegacyLog& log = fight.log;
    log.setValue(LegacyLogKey::key(s.CDT, s.XXX, s.YYY, s.ZZZ, logType, s.FORWARD), n);
    for (std::int32_t g = 0; g < 3; ++g) {
      std::int32_t total = 0;
      for (std::int32_t t = LegacyLog::GROUPS[g][0]; t <= LegacyLog::GROUPS[g][1]; ++t)
        total += log.count(s, t);
      log.setSumValue(LegacyLogSumKey::sumKey(s.CDT, s.XXX, s.YYY, s.ZZZ, g, s.FORWARD), total);
    }
  }
  void think(std::int32_t frame) {
    fight.frame = frame;
    brain->thinking();
  }

  BrainFight fight;
  CpuBrainControllerSupplier supplier;
  Body me, foe;
  std::shared_ptr<CpuBrainController> brain;
};

TEST_F(CpuBrainTest, TargetIsTheNearestOtherTeamFighterWeightingDepthThreeTimes) {
  Body deep, mate, fallen, twin;
  deep.team = mate.team = fallen.team = twin.team = 1;
  mate.team = 0;
  deep.at(0, 100);   // 9 * 100^2 = 90,000
  foe.at(250, 0);    // 62,500
  twin.at(-250, 0);  // the same, later in the list
  mate.at(10, 0);    // my own team
  fallen.at(5, 0).as("DEAD_DOWN", 5);
  fight.fighters = {&me, &mate, &fallen, &deep, &foe, &twin};
  think(0);
  EXPECT_EQ(brain->aimFob, &foe);

  // Between re-choices the target stays, even when another comes nearer.
  deep.at(0, 10);
  think(11);
  EXPECT_EQ(brain->aimFob, &foe);
  think(15);
  EXPECT_EQ(brain->aimFob, &deep);

  // Nobody left to fight: no target.
  fight.fighters = {&me, &mate};
  think(20);
  EXPECT_EQ(brain->aimFob, nullptr);
}

TEST_F(CpuBrainTest, DrawsOnEvenFramesOnlyWhileTheTargetMayChangeOnAnyFrame) {
  record(1, 4);  // attack group: never an attack
  record(2, 1);  // stance group: stay
  record(5, 1);  // direction group: code 0
  struct Case {
    std::int32_t frame;
    bool draws;
  };
  for (const Case& c : std::vector<Case>{{10, true}, {15, false}, {16, true}, {17, false}}) {
    fight.asked.clear();
    fight.randoms = {0, 0, 0};
    think(c.frame);
    EXPECT_EQ(fight.asked.size(), c.draws ? 3u : 0u) << "frame " << c.frame;
    EXPECT_EQ(brain->aimFob, &foe);
  }
}

TEST_F(CpuBrainTest, AttackDrawSplitsTheUnitRangeByCounts) {
  record(0, 3);
  record(1, 1);
  fight.randoms = {7499, 1};
  think(0);
  EXPECT_EQ(brain->CPUbrain_ATK, 0);
  EXPECT_EQ(brain->CPUbrain_AorB, 1);
  // The stance and direction groups are empty: no number taken for them.
  EXPECT_EQ(fight.asked, (std::vector<std::pair<int, int>>{{0, 10000}, {0, 2}}));

  fight.asked.clear();
  fight.randoms = {7500};
  think(2);
  EXPECT_EQ(brain->CPUbrain_ATK, 1);
  EXPECT_EQ(brain->CPUbrain_AorB, 1);  // kept
  EXPECT_EQ(fight.asked, (std::vector<std::pair<int, int>>{{0, 10000}}));
}

TEST_F(CpuBrainTest, EmptyCountsTakeNoRandomNumberAndGiveNoAttackDashAndNoDirection) {
  brain->CPUbrain_ATK = 0;
  brain->CPUbrain_SDJ = 0;
  brain->CPUbrain_DIR = 4;
  think(0);
  EXPECT_TRUE(fight.asked.empty());
  EXPECT_EQ(brain->CPUbrain_ATK, 1);
  EXPECT_EQ(brain->CPUbrain_SDJ, 1);
  EXPECT_EQ(brain->CPUbrain_DIR, 0);

  // Without a log at all the same.
  fight.svc.legacyCpuBrainLog = nullptr;
  think(2);
  EXPECT_TRUE(fight.asked.empty());
  EXPECT_EQ(brain->CPUbrain_SDJ, 1);
}

TEST_F(CpuBrainTest, StanceAndDirectionDraws) {
  // Stance counts 0, 0, 5: always a jump, which presses A and B.
  record(4, 5);
  for (int u : {0, 9999}) {
    fight.randoms = {u};
    think(0);
    EXPECT_EQ(brain->CPUbrain_SDJ, 2) << u;
  }
  foe.fighter = false;  // no attack timing
  EXPECT_EQ(keysOf(brain->cpuInput()), "A,B");

  // Stance counts 2, 1, 1: stay below 2, dash from 2 to 3, jump from 3 to 4.
  record(2, 2);
  record(3, 1);
  record(4, 1);
  struct Case {
    int u, sdj;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {4999, 0}, {5000, 1}, {7499, 1}, {7500, 2}, {9999, 2}}) {
    fight.randoms = {c.u};
    think(0);
    EXPECT_EQ(brain->CPUbrain_SDJ, c.sdj) << c.u;
  }

  // Direction counts: code 3 twice, code 7 twice.
  record(2, 0);
  record(3, 0);
  record(4, 0);
  record(5 + 3, 2);
  record(5 + 7, 2);
  for (const Case& c : std::vector<Case>{{0, 3}, {4999, 3}, {5000, 7}, {9999, 7}}) {
    fight.randoms = {c.u};
    think(0);
    EXPECT_EQ(brain->CPUbrain_DIR, c.sdj) << c.u;
  }
}

TEST_F(CpuBrainTest, DirectionCodesPressTheirKeys) {
  foe.fighter = false;  // no attack timing
  struct Case {
    std::int32_t dir;
    double dx, dy;
    bool left;
    const char* keys;
  };
  for (const Case& c : std::vector<Case>{
           {0, 3000, 500, false, ""},
           {1, 3000, 0, false, "RIGHT"},
           {1, -3000, 0, false, "LEFT"},
           {2, 3000, -500, false, "UP,RIGHT"},
           {3, 3000, 500, false, "DOWN"},
           {3, 3000, 0, false, ""},
           {4, 3000, 500, false, "C,DOWN,LEFT"},  // away from a target it faces: C too
           {4, 3000, 500, true, "DOWN,LEFT"},
           {4, 0, 500, false, "DOWN"},  // same x: no horizontal key
           {5, 0, 0, false, "LEFT"},    // same x: LEFT, and no C
           {5, -3000, 0, true, "C,RIGHT"},
           {6, 0, 500, false, "UP"},
           {6, 3000, -500, false, "C,DOWN,LEFT"},
           {7, 3000, -500, false, "DOWN"},
           {8, 3000, -500, false, "RIGHT,DOWN"},
       }) {
    foe.at(c.dx, c.dy);
    me.left = c.left;
    brain->aimFob = &foe;
    brain->CPUbrain_DIR = c.dir;
    brain->CPUbrain_SDJ = 0;
    EXPECT_EQ(keysOf(brain->cpuInput()), c.keys) << "code " << c.dir << " at " << c.dx << ", " << c.dy;
  }
}

TEST_F(CpuBrainTest, HoldingRhythmByCpuLevel) {
  foe.fighter = false;
  brain->aimFob = &foe;
  me.held.set(Key::UP, 5);
  me.held.set(Key::A, 2);

  // Level 11: held keys stay held while the counter runs 1 to 39, are let go on the 40th.
  brain->CPUlevel = 11;
  for (int frame = 1; frame <= 41; ++frame) {
    const bool holds = frame != 40;
    EXPECT_EQ(keysOf(brain->cpuInput()), holds ? "A,UP" : "") << "frame " << frame;
  }
  // Level 50: the rhythm never holds.
  brain->CPUlevel = 50;
  brain->CPUheartFrame = 0;
  for (int frame = 1; frame <= 60; ++frame) EXPECT_EQ(keysOf(brain->cpuInput()), "") << "frame " << frame;
}

TEST_F(CpuBrainTest, AttackKeyIsPressedFourFramesOutOfFiveAtLevel50) {
  KeyState keys(&me, brain);
  me.keyState = &keys;
  foe.at(500, 0);  // meets in 500 / 112 frames
  std::vector<std::int32_t> charges;
  for (int frame = 1; frame <= 11; ++frame) {
    fight.frame = frame;
    keys.run();
    charges.push_back(keys.charge(Key::A));
  }
  EXPECT_EQ(charges, (std::vector<std::int32_t>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(keys.charge(Key::B), 0);
}

TEST_F(CpuBrainTest, DownedFighterMashesAAndBByItsLevel) {
  KeyState keys(&me, brain);
  me.keyState = &keys;
  me.as("DOWN", 5);
  foe.fighter = false;
  brain->CPUlevel = 48;  // let go once held 5 frames
  std::vector<std::int32_t> charges;
  for (int frame = 1; frame <= 7; ++frame) {
    fight.frame = frame;
    keys.run();
    charges.push_back(keys.charge(Key::B));
  }
  EXPECT_EQ(charges, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 0, 1}));
}

TEST_F(CpuBrainTest, AirborneFarFromTheTargetPressesAAndBEarlyInTheAction) {
  foe.fighter = false;
  brain->aimFob = &foe;
  brain->CPUbrain_SDJ = 0;
  me.as("AIR", 2);
  foe.at(5600, 0);
  me.actFrame = 5;
  EXPECT_EQ(keysOf(brain->cpuInput()), "A,B");
  me.actFrame = 6;
  EXPECT_EQ(keysOf(brain->cpuInput()), "");
  me.actFrame = 0;
  foe.at(5599, 0);
  EXPECT_EQ(keysOf(brain->cpuInput()), "");
}

TEST_F(CpuBrainTest, TurnsToATargetBehindItWhenTheyWillMeet) {
  // The foe is behind, moving right faster than 112: they meet in 500 / 88 frames.
  foe.at(-500, 0).moving(200);
  brain->aimFob = &foe;
  brain->CPUbrain_DIR = 5;  // away: RIGHT
  brain->CPUbrain_SDJ = 0;
  EXPECT_EQ(keysOf(brain->cpuInput()), "A,LEFT");

  // Moving away from it, they never meet.
  foe.moving(-200);
  EXPECT_EQ(keysOf(brain->cpuInput()), "RIGHT");
}

TEST_F(CpuBrainTest, WithoutATargetItStopsARunOrWalksOutOfAWonStep) {
  fight.fighters = {&me};
  me.as("RUN", 1);
  fight.frame = 1;
  brain->routineUpdate();
  EXPECT_EQ(keysOf(brain->inputKeys), "LEFT");
  me.left = true;
  brain->routineUpdate();
  EXPECT_EQ(keysOf(brain->inputKeys), "RIGHT");
  me.as("STAND", 0);
  brain->routineUpdate();
  EXPECT_EQ(keysOf(brain->inputKeys), "");

  // The step is won and I am the player's: RIGHT on two frames, let go on the third.
  me.left = false;
  me.playerIndex = 0;
  fight.bossDone = true;
  KeyState keys(&me, brain);
  me.keyState = &keys;
  std::vector<std::int32_t> charges;
  for (int i = 0; i < 6; ++i) {
    keys.run();
    charges.push_back(keys.charge(Key::RIGHT));
  }
  EXPECT_EQ(charges, (std::vector<std::int32_t>{1, 2, 0, 1, 2, 0}));

  // Running at the right limit: held until its count reaches 32, let go for one frame.
  me.as("RUN", 1);
  me.rightLimit = true;
  charges.clear();
  for (int i = 0; i < 34; ++i) {
    keys.run();
    charges.push_back(keys.charge(Key::RIGHT));
  }
  EXPECT_EQ(charges[31], 32);
  EXPECT_EQ(charges[32], 0);
  EXPECT_EQ(charges[33], 1);
}

TEST_F(CpuBrainTest, LevelComesFromThePerson) {
  EXPECT_EQ(brain->CPUlevel, 50);
  me.level = 7;
  brain->bindOwner(me, fight);
  EXPECT_EQ(brain->CPUlevel, 7);
  me.level.reset();  // neither ally nor enemy: kept
  brain->bindOwner(me, fight);
  EXPECT_EQ(brain->CPUlevel, 7);
}

TEST(CpuBrainControllerSupplierTest, KeepsEachControllerWhileAKeyStateReadsIt) {
  CpuBrainControllerSupplier supplier;
  Body a, b;
  auto first = supplier.provideController();
  auto second = supplier.provideController();
  EXPECT_NE(first, second);
  ASSERT_EQ(supplier.controllers().size(), 2u);
  EXPECT_EQ(first->controllerSupplier, &supplier);
  EXPECT_TRUE(supplier.prepared(nullptr));
  {
    KeyState ka(&a, first);
    KeyState kb(&b, second);
  }
  // Both fighters' key states are gone (their fight ended): the list lets go of them.
  EXPECT_TRUE(supplier.controllers().empty());
  EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
}  // namespace input::testing
