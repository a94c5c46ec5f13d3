/*
 * Tests the recorder that counts what a fighter does in each situation, in the same kind of log
 * the CPU brain draws from. Raw keys become a direction code relative to the opponent, and each
 * run may raise counts by log type and refresh the sums of their groups. The fixture steps a
 * fighter through actions and reads the log back. The recorder remembers the condition of the
 * previous run, so the order of steps matters.
 */
#include "input/cpu_brain_register.h"

#include <gtest/gtest.h>

#include <vector>

#include "brain_fixture.h"
#include "input_fixture.h"

namespace input::testing {
namespace {

TEST(CpuBrainRegisterTest, DirectionCodesOfTheRawKeys) {
  using K = KeyIndex;
  struct Case {
    std::vector<K> down;
    double dx, dy;
    std::int32_t code;
  };
  // Codes go round the opponent: 1 toward, 2 toward and near, 3 near, 4 near and away, 5 away, 6
  // away and far, 7 far, 8 far and toward, and 0 for no direction. LEFT with UP against (500, 500)
  // leads away on both axes, so it gives 6.
  for (const Case& c : std::vector<Case>{
           {{}, 500, 500, 0},
           {{K::RIGHT}, 500, 500, 1},
           {{K::RIGHT}, 0, 500, 1},  // same x: RIGHT is toward
           {{K::LEFT}, -500, 500, 1},
           {{K::RIGHT, K::DOWN}, 500, 500, 2},
           {{K::DOWN}, 500, 0, 3},  // same lane: DOWN is near
           {{K::UP}, 500, -500, 3},
           {{K::LEFT, K::DOWN}, 500, 500, 4},
           {{K::LEFT}, 500, 500, 5},
           {{K::LEFT, K::RIGHT}, 0, 500, 5},  // both: away wins over toward
           {{K::LEFT, K::UP}, 500, 500, 6},
           {{K::UP, K::DOWN}, 500, -500, 7},  // both: far wins over near
           {{K::DOWN}, 500, -500, 7},
           {{K::RIGHT, K::DOWN}, 500, -500, 8},
           {{K::A, K::B, K::C}, 500, 500, 0},
       }) {
    std::array<std::int32_t, 7> keys{};
    for (K k : c.down) keys[static_cast<std::size_t>(k)] = 1;
    EXPECT_EQ(CpuBrainRegister::directionCodeOf(keys, c.dx, c.dy), c.code) << c.dx << ", " << c.dy;
  }
}

class CpuBrainRegisterFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    foe.team = 1;
    foe.at(500, 0);
    me.own = &pad;
  }
  // Only the condition varies, because the other fields describe a foe standing at (500, 0). A
  // test that moves the foe may have to look up another situation.
  LegacySituation at(std::int32_t cond) const { return {cond, 1, 0, 1, 1}; }
  std::int32_t count(std::int32_t cond, std::int32_t type) const { return fight.log.count(at(cond), type); }
  std::int32_t sum(std::int32_t cond, std::int32_t group) const { return fight.log.sum(at(cond), group); }
  // Alias, condition and action frame must be set before run, which records the fighter as it
  // finds it.
  void step(std::string alias, std::int32_t cond, std::int32_t actFrame) {
    me.as(std::move(alias), cond);
    me.actFrame = actFrame;
    recorder.run();
  }

  BrainFight fight;
  Body me, foe;
  GateSupplier gate;
  PadController pad{&gate};
  // Declared last, since it is built from me, foe and fight, and so it is also destroyed before
  // them.
  CpuBrainRegister recorder{me, &foe, fight};
};

TEST_F(CpuBrainRegisterFrames, StandingAndWalkingTowardCountsCodeOneEveryFrame) {
  pad.down = {&Key::RIGHT};
  for (int fr = 1; fr <= 5; ++fr) step("STAND", 0, fr);
  // RIGHT is slot 4 and still 1 after five frames: input holds flags, not the number of frames
  // held.
  EXPECT_EQ(recorder.input, (std::array<std::int32_t, 7>{0, 0, 0, 0, 1, 0, 0}));
  // Direction code n is counted under log type 5 + n, so code 1 is type 6.
  EXPECT_EQ(count(0, 6), 5);
  EXPECT_EQ(count(0, 5), 0);
  EXPECT_EQ(count(0, 2), 1);  // the action's first frame only
  EXPECT_EQ(count(0, 3), 0);
  EXPECT_EQ(count(0, 4), 0);
  EXPECT_EQ(count(0, 1), 1);  // frame 1 of an action without attack button
  EXPECT_EQ(sum(0, 0), 1);
  EXPECT_EQ(sum(0, 1), 1);
  EXPECT_EQ(sum(0, 2), 5);
}

TEST_F(CpuBrainRegisterFrames, BreakingIntoARunOrAJumpMovesAStayCount) {
  step("STAND", 0, 1);
  ASSERT_EQ(count(0, 2), 1);
  // The stay is taken from condition 0, the one being left, and becomes a dash (type 3) there, not
  // in the run's own condition.
  step("RUN", 1, 0);  // into a run
  EXPECT_EQ(count(0, 2), 0);
  EXPECT_EQ(count(0, 3), 1);
  // Frame 1 of the run records a stay under condition 1, which the jump in the next step turns
  // into type 4.
  step("RUN", 1, 1);
  step("RUN_AIR", 3, 0);  // a jump out of the run
  EXPECT_EQ(count(1, 2), 0);
  EXPECT_EQ(count(1, 4), 1);
  // Again into a run from a condition without stays: held at 0.
  step("STAND", 0, 5);
  step("DASH_A", 1, 0);
  EXPECT_EQ(count(0, 2), 0);
  EXPECT_EQ(count(0, 3), 2);
  // The sums of the condition just left wait for its next recorded frame.
  EXPECT_EQ(sum(0, 1), 1);
  // Before this step the counts add up to 0 + 2 + 0 = 2 while the stored sum is still 1; recording
  // in condition 0 again brings it up to date.
  step("STAND", 0, 7);
  EXPECT_EQ(sum(0, 1), count(0, 2) + count(0, 3) + count(0, 4));
}

TEST_F(CpuBrainRegisterFrames, AnAttackCountsOnItsFourthFrame) {
  me.attackButton = true;
  for (int fr = 0; fr <= 3; ++fr) step("A", 0, fr);
  EXPECT_EQ(count(0, 0), 0);
  // Only frame 4 counts, so an attack broken off earlier leaves no trace and a longer one is not
  // counted twice.
  for (int fr = 4; fr <= 10; ++fr) step("A", 0, fr);
  EXPECT_EQ(count(0, 0), 1);
  EXPECT_EQ(sum(0, 0), 1);
  // Without attack button: frames 1, 65, 129.
  me.attackButton = false;
  for (int fr = 0; fr <= 130; ++fr) step("STAND", 0, fr);
  EXPECT_EQ(count(0, 1), 3);
}

TEST_F(CpuBrainRegisterFrames, CountsAndSumsAtTheThirtyTwoBitLimitStayThere) {
  constexpr std::int32_t kMax = 2147483647;
  const LegacySituation s = at(0);
  auto key = [&](std::int32_t type) {
    return LegacyLogKey::key(s.CDT, s.XXX, s.YYY, s.ZZZ, type, s.FORWARD);
  };
  fight.log.setValue(key(6), kMax);  // walking toward, code 1
  // Two full counts in one group: their total of 4294967294 does not fit a signed 32-bit integer,
  // so the summing has to stop at the limit as well as the increment.
  fight.log.setValue(key(7), kMax);
  fight.log.setValue(key(2), kMax);
  pad.down = {&Key::RIGHT};
  for (int fr = 1; fr <= 3; ++fr) step("STAND", 0, fr);
  EXPECT_EQ(count(0, 6), kMax);
  EXPECT_EQ(count(0, 7), kMax);
  EXPECT_EQ(count(0, 2), kMax);
  EXPECT_EQ(sum(0, 2), kMax);
  EXPECT_EQ(sum(0, 1), kMax);
}

TEST_F(CpuBrainRegisterFrames, WithoutAnOpponentNothingIsCounted) {
  CpuBrainRegister alone(me, nullptr, fight);
  pad.down = {&Key::A};
  me.as("RUN", 1);
  alone.run();
  EXPECT_EQ(alone.input[0], 1);  // the keys are still read
  // The fighter is in condition 1, yet the remembered condition stays 0: without an opponent, run
  // ends its work after reading the keys.
  EXPECT_EQ(alone.old_condition, 0);
  // Comparing the saved text with that of a new log checks the whole saved content at once, not
  // just a few chosen counts.
  EXPECT_EQ(fight.log.saveText(), LegacyLog().saveText());
}

}  // namespace
}  // namespace input::testing
