#include <gtest/gtest.h>

#include <vector>

#include "fight/gauges/damage_or_heal.h"
#include "fight/gauges/fight_effect.h"
#include "fight/owner/other_state.h"
#include "hit_fixture.h"

namespace hittest {
namespace {

using Fights::FightStatusUnit;

FightStatusUnit& unit(Bod& b, const Status& s) {
  return *b.pack().unitOf(s);
}
FightStatusUnit& gauge(Bod& b, const FightSubStatus& s) {
  return *b.pack().unitOf(s);
}

TEST(FightStatusPackTest, ANewPackHoldsTheStatusesAtFullAndTheGaugesAtSeventyFourAndAHalf) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  EXPECT_EQ(b.pack().units().size(), 24u);
  for (const Status* s : Status::values()) {
    const FightStatusUnit& u = unit(b, *s);
    EXPECT_EQ(u.changedValue(), u.defaultValue) << s->name();
    EXPECT_EQ(u.residual(), u.defaultValue) << s->name();
  }
  EXPECT_EQ(unit(b, Status::HP).defaultValue, 1000);
  for (const FightSubStatus* s : FightSubStatus::COMMAND_CHARGES()) {
    EXPECT_EQ(gauge(b, *s).defaultValue, 100) << s->name();
    EXPECT_EQ(gauge(b, *s).changedValue(), 74.5) << s->name();
  }
  // The generic key finds the same units.
  EXPECT_EQ(b.pack().unitOf(static_cast<const StatusOrSubstatus&>(Status::SP)), &unit(b, Status::SP));
  EXPECT_EQ(b.pack().unitOf(static_cast<const StatusOrSubstatus&>(FightSubStatus::CHARGE_G)),
            &gauge(b, FightSubStatus::CHARGE_G));
}

TEST(FightStatusPackTest, TheResidualHoldsSixteenFramesThenFallsFifteenAFrameToTheCurrentValue) {
  struct Case {
    const char* what;
    // (step, value) of each damage, made before that step
    std::vector<std::pair<int, double>> damages;
    std::vector<double> residuals;  // after each step
  };
  auto hold = [](double v, int n) { return std::vector<double>(static_cast<std::size_t>(n), v); };
  auto join = [](std::vector<std::vector<double>> parts) {
    std::vector<double> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<Case> cases{
      // the frame of the change and 16 after it, then 85, 70, and it stays
      {"one damage", {{0, -30}}, join({hold(100, 17), {85, 70}, hold(70, 3)})},
      // the second damage restarts the hold; the residual keeps the highest value
      {"a second damage during the hold",
       {{0, -30}, {10, -20}},
       join({hold(100, 27), {85, 70, 55, 50}, hold(50, 2)})},
      // a heal lifts the current value above the fallen residual; the next
      // damage first lifts the residual to where the bar stood
      {"heal, then damage",
       {{0, -30}, {20, 20}, {22, -40}},
       join({hold(100, 17), {85, 70, 70, 70}, {70, 90}, hold(90, 16), {75, 60}})},
  };
  for (const Case& c : cases) {
    HitRig rig;
    Bod& b = rig.add(rig.screen.enemy, "b", StatusPack(100, 400, 1, 1, 1, 1, 1, 1));
    std::vector<double> seen;
    for (int i = 0; i < static_cast<int>(c.residuals.size()); ++i) {
      for (const auto& [at, value] : c.damages) {
        if (at == i) DamageOrHeal::create(std::nullopt, &b, Status::HP, value, 1, 1);
      }
      rig.step();
      seen.push_back(unit(b, Status::HP).residual());
    }
    EXPECT_EQ(seen, c.residuals) << c.what;
  }
}

TEST(FightStatusPackTest, AResidualAtRestFallsAgainToAValueSetOutsideADamage) {
  // Set as the death rule or a spent charge sets a value: the unit, at rest since its residual
  // came down, steps again, and the residual falls at once (the last damage is long past).
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b", StatusPack(100, 400, 1, 1, 1, 1, 1, 1));
  DamageOrHeal::create(std::nullopt, &b, Status::HP, -30, 1, 1);
  for (int i = 0; i < 30; ++i) rig.step();
  ASSERT_EQ(unit(b, Status::HP).residual(), 70);
  unit(b, Status::HP).setChangedValue(40);
  std::vector<double> seen;
  for (int i = 0; i < 3; ++i) {
    rig.step();
    seen.push_back(unit(b, Status::HP).residual());
  }
  EXPECT_EQ(seen, (std::vector<double>{55, 40, 40}));
}

TEST(FightStatusPackTest, ValuesStayWithinTheBar) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  unit(b, Status::HP).setChangedValue(900);
  DamageOrHeal::create(std::nullopt, &b, Status::HP, 500, 1, 1);
  rig.step();
  EXPECT_EQ(unit(b, Status::HP).changedValue(), 1000);
  DamageOrHeal::create(std::nullopt, &b, Status::HP, -5000, 1, 1);
  rig.step();
  EXPECT_EQ(unit(b, Status::HP).changedValue(), 0);
}

TEST(FightStatusPackTest, MentalRegeneratesAndIsHeldAtHalfWhileDown) {
  struct Case {
    const char* alias;
    double mpBefore;
    double mpAfter;
  };
  for (const Case& c : {Case{"STAND", 10, 10.4}, Case{"DOWN", 10, 200}, Case{"DOWN", 300, 300.4}}) {
    HitRig rig;
    Bod& b = rig.add(rig.screen.enemy, "b");
    b.setAlias(c.alias);
    unit(b, Status::MP).setChangedValue(c.mpBefore);
    rig.step();
    EXPECT_DOUBLE_EQ(unit(b, Status::MP).changedValue(), c.mpAfter) << c.alias << " " << c.mpBefore;
    EXPECT_EQ(b.pack().formerMental, c.mpBefore) << c.alias;
  }
}

TEST(FightStatusPackTest, OnlyGaugesOfSpecialSkillsChargeEveryTenFramesAndCrossingsAreReported) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  rig.special.lists["A"] = {&rig.stand};
  std::vector<double> charges;
  for (int i = 0; i < 21; ++i) {
    rig.step();
    charges.push_back(gauge(b, FightSubStatus::CHARGE_A).changedValue());
  }
  // MP max 400: +0.3 in the pack's frames 0, 10 and 20.
  EXPECT_DOUBLE_EQ(charges[0], 74.8);
  EXPECT_DOUBLE_EQ(charges[9], 74.8);
  EXPECT_DOUBLE_EQ(charges[10], 75.1);
  EXPECT_DOUBLE_EQ(charges[20], 75.4);
  EXPECT_EQ(gauge(b, FightSubStatus::CHARGE_B).changedValue(), 74.5);
  // Crossing 75 was reported once, for the A command only.
  ASSERT_EQ(rig.screen.gaugeUpdates.size(), 1u);
  EXPECT_EQ(rig.screen.gaugeUpdates[0].first, &b);
  const CommandGaugeChanges& changes = rig.screen.gaugeUpdates[0].second;
  EXPECT_EQ(changes.byCommand[0], &CommandGaugeDispType::CHARGE_75);
  for (std::size_t i = 1; i < CommandGaugeChanges::COUNT; ++i) EXPECT_EQ(changes.byCommand[i], nullptr);
  // 74.5 to full in 85 charge steps, the 85th in the pack's frame 840, though 85 times 0.3
  // added in double falls short of 100.
  rig.step(840 - 21);
  EXPECT_NEAR(gauge(b, FightSubStatus::CHARGE_A).changedValue(), 99.7, 1e-9);
  rig.step();
  EXPECT_EQ(gauge(b, FightSubStatus::CHARGE_A).changedValue(), 100);
  EXPECT_EQ(rig.screen.gaugeUpdates.back().second.byCommand[0], &CommandGaugeDispType::CHARGE_100);
}

TEST(FightStatusPackTest, TheFillFlagWinsOverTheEmptyFlagAndBothAreClearedAtTheStep) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  rig.special.lists["G"] = {};
  rig.special.lists["GUARD"] = {&rig.stand};
  b.otherState->commandChargeFullFlag = true;
  b.otherState->commandChargeZeroFlag = true;
  rig.step();
  EXPECT_EQ(gauge(b, FightSubStatus::CHARGE_G).changedValue(), 100);
  EXPECT_FALSE(b.otherState->commandChargeFullFlag);
  EXPECT_FALSE(b.otherState->commandChargeZeroFlag);
  b.otherState->commandChargeZeroFlag = true;
  rig.step(10);
  EXPECT_EQ(gauge(b, FightSubStatus::CHARGE_G).changedValue(), 0);
  EXPECT_EQ(rig.screen.gaugeUpdates.back().second.byCommand[15], &CommandGaugeDispType::CHARGE_0);
}

TEST(FightStatusPackTest, ActiveFightEffectsScaleWhatIsReadNotWhatIsStored) {
  struct Case {
    double speed;
    double read;
    double forMove;
  };
  for (const Case& c : {Case{120, 180, 180}, Case{150, 225, 200}}) {
    HitRig rig;
    Bod& b = rig.add(rig.screen.enemy, "b",
                     StatusPack(1000, 400, 100, 100, 100, 100, 100, static_cast<int>(c.speed)));
    EXPECT_EQ(b.pack().defaultValueOf(Status::SP), c.speed);
    b.otherState->fightEffectFrame[static_cast<std::size_t>(FightEffect::ULTRA_HIGHSPEED.ordinal())] =
        10;  // SP +2
    EXPECT_EQ(b.pack().defaultValueOf(Status::SP), c.read);
    // The owner's own reads of its HP, MP and SP scale the same.
    EXPECT_EQ(b.pack().defaultValueOf(fight::OwnerStatus::SP), c.read);
    EXPECT_EQ(b.pack().changedValueOf(fight::OwnerStatus::SP), c.read);
    EXPECT_EQ(b.pack().defaultSpValueForMove(), c.forMove);
    EXPECT_EQ(unit(b, Status::SP).defaultValue, c.speed);
    // DP -1: x 0.875 on both reads, so their ratio is the unit's own.
    unit(b, Status::DP).setChangedValue(40);
    EXPECT_EQ(b.pack().changedValueOf(Status::DP), 35);
    EXPECT_EQ(b.pack().changedValueOf(Status::DP) / b.pack().defaultValueOf(Status::DP),
              unit(b, Status::DP).changeRate());
  }
}

TEST(FightStatusPackTest, ALevelUpKeepsThePointsLostAndANewMaximumNeverLeavesTheBar) {
  struct Case {
    double newMax;
    double current;
  };
  // 400 of 1000: +100 keeps 600 lost; a maximum of 300 would leave -300, kept at 0.
  for (const Case& c : {Case{1100, 500}, Case{300, 0}}) {
    HitRig rig;
    Bod& b = rig.add(rig.screen.enemy, "b");
    unit(b, Status::HP).setChangedValue(400);
    gauge(b, FightSubStatus::CHARGE_A).setChangedValue(80);
    StatusPack next(&Status::HP, c.newMax);
    b.pack().updateStatus(next);
    EXPECT_EQ(unit(b, Status::HP).defaultValue, c.newMax);
    EXPECT_EQ(unit(b, Status::HP).changedValue(), c.current);
    EXPECT_EQ(unit(b, Status::HP).residual(), c.current);
    EXPECT_EQ(unit(b, Status::MP).defaultValue, 400);
    EXPECT_EQ(gauge(b, FightSubStatus::CHARGE_A).changedValue(), 80);
  }
}

TEST(FightStatusPackTest, EnteringDeadDownEmptiesHpAndMpAndStartsTheDeathOnce) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  rig.step();
  b.setAlias("DEAD_DOWN");
  rig.step();
  ASSERT_NE(b.deadState, nullptr);
  const DeadState* death = b.deadState.get();
  EXPECT_EQ(unit(b, Status::HP).changedValue(), 0);
  EXPECT_EQ(unit(b, Status::MP).changedValue(), 0);
  rig.step(3);
  EXPECT_EQ(b.deadState.get(), death);
  // Once dead, no regeneration.
  EXPECT_EQ(unit(b, Status::MP).changedValue(), 0);
}

}  // namespace
}  // namespace hittest
