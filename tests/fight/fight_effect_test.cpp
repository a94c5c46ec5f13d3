/*
 * Exercises fight effects from their start by flag text to their end: status points and rates,
 * arrow icons, glow, and the work done once per start. An effect's state on a body is a frame
 * counter and a just-activated mark in its other state, both indexed by the effect's ordinal. Some
 * tests write the counters directly to pick which effects run; others start effects by text and
 * step the rig, so that the counters, the HP and the gauges move as they do in a fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/gauges/fight_effect.h"
#include "fight/owner/other_state.h"
#include "hit_fixture.h"
#include "render/calculators.h"
#include "render/simple_effector.h"

namespace hittest {
namespace {

// Returns a reference into the body's own counters, so that a test can both set and read an
// effect's remaining frames.
std::int32_t& framesOf(Bod& b, const FightEffect& e) {
  return b.otherState->fightEffectFrame[static_cast<std::size_t>(e.ordinal())];
}

TEST(FightEffectsTest, PointsBecomeRatesAndArrowIcons) {
  struct Rate {
    std::int32_t points;
    double rate;
  };
  // A positive point adds 0.25 and a negative one takes off 0.125: 2 gives 1.5, while -2 gives
  // 0.75. These values are exact in binary, so plain equality is enough.
  for (const Rate& r :
       {Rate{0, 1}, Rate{1, 1.25}, Rate{2, 1.5}, Rate{-1, 0.875}, Rate{-2, 0.75}, Rate{-4, 0.5}}) {
    EXPECT_EQ(FightEffects::fePoint2rate(r.points), r.rate) << r.points;
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(FightEffects::fePoint2ImageNames(2), (Names{"fe_u1", "fe_u2"}));
  EXPECT_EQ(FightEffects::fePoint2ImageNames(-3), (Names{"fe_d1", "fe_d2", "fe_d3"}));
  // The sign picks the up or down arrows and the size their number, capped at five: 9 and -7 both
  // give five icons, and 0 gives none.
  EXPECT_EQ(FightEffects::fePoint2ImageNames(9), (Names{"fe_u1", "fe_u2", "fe_u3", "fe_u4", "fe_u5"}));
  EXPECT_EQ(FightEffects::fePoint2ImageNames(-7).size(), 5u);
  EXPECT_TRUE(FightEffects::fePoint2ImageNames(0).empty());
}

TEST(FightEffectsTest, ActiveEffectsSumTheirPointsAndZeroSumsDropOut) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  framesOf(b, FightEffect::VOLTAGE_EXPROSION) = 5;
  framesOf(b, FightEffect::ULTRA_HIGHSPEED) = 5;
  framesOf(b, FightEffect::FREEZE_BARRIER) = 5;
  framesOf(b, FightEffect::MASCLE_CHARGE) = 0;  // run out: does not count
  const auto summary = FightEffects::feStatusPointSummary(b);
  EXPECT_EQ(summary.get(&Status::SP), 3);
  EXPECT_EQ(summary.get(&Status::PP), 3);
  // DP: +2 freeze, -2 voltage, -1 ultra.
  EXPECT_EQ(summary.get(&Status::DP), -1);
  EXPECT_FALSE(summary.ContainsKey(&Status::HP));
  // Without the ultra effect DP is +2 - 2 = 0. A zero sum has no entry at all, and the rate of a
  // status without an entry is 1.0.
  framesOf(b, FightEffect::ULTRA_HIGHSPEED) = 0;
  EXPECT_FALSE(FightEffects::feStatusPointSummary(b).ContainsKey(&Status::DP));
  EXPECT_EQ(b.pack().fightEffectRate(Status::DP), 1.0);
  EXPECT_TRUE(b.isInFightEffect(FightEffect::FREEZE_BARRIER));
  EXPECT_FALSE(b.isInFightEffect(FightEffect::ULTRA_HIGHSPEED));
}

TEST(FightEffectsTest, EachEffectAloneCountsInAStatusReadAndARunOutOneDoesNot) {
  // Each effect's slot on its own (the others run out or below zero): a status read sums what the
  // summary shows for it.
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  for (const FightEffect* running : FightEffect::values()) {
    // The idle slots hold 0 for even ordinals and -3 for odd ones, so both kinds of stopped
    // counter are covered. The running slot is written after this loop, which would overwrite it.
    for (const FightEffect* e : FightEffect::values()) framesOf(b, *e) = e->ordinal() % 2 == 0 ? 0 : -3;
    framesOf(b, *running) = 4;
    const auto summary = FightEffects::feStatusPointSummary(b);
    bool any = false;
    for (const Status* s : Status::values()) {
      EXPECT_EQ(FightEffects::pointSumOf(b, s), summary.get(s)) << running->name() << " " << s->name();
      any |= summary.get(s) != 0;
    }
    // An effect that raises or lowers no status must leave every sum at zero; one with points must
    // show in at least one.
    EXPECT_EQ(any, !running->statusUpPoints.empty()) << running->name();
    framesOf(b, *running) = 0;
    for (const Status* s : Status::values()) EXPECT_EQ(FightEffects::pointSumOf(b, s), 0) << running->name();
  }
}

TEST(FightEffectsTest, AnEffectGlowsOnlyWithAFlashAndTheGlowEndsWithTheEffect) {
  EXPECT_EQ(&FightEffect::PHOTOSYNTHESIS.effectorPack(), &render::EffectorPack::EMPTY);
  EXPECT_EQ(&FightEffect::ENERGY_CHARGE.effectorPack(), &render::EffectorPack::EMPTY);
  const render::EffectorPack& glow = FightEffect::VOLTAGE_EXPROSION.effectorPack();
  // A second call gives the same object, so the pack is not rebuilt on each request and its
  // address can be kept.
  EXPECT_EQ(&glow, &FightEffect::VOLTAGE_EXPROSION.effectorPack());
  ASSERT_EQ(glow.effectorAndTargets.size(), 1u);
  EXPECT_EQ(glow.effectorAndTargets[0].targetType, render::EffectorPack::EffectTargetType::ME);
  const auto* e = dynamic_cast<const render::SimpleEffector*>(glow.effectorAndTargets[0].effector.get());
  ASSERT_NE(e, nullptr);
  // The glow swings from no power to half power, with the same green part at both ends.
  EXPECT_EQ(e->startFlash->power(), 0.0);
  EXPECT_EQ(e->goalFlash->power(), 0.5);
  EXPECT_EQ(e->goalFlash->color().r(), 255);
  EXPECT_EQ(e->goalFlash->color().g(), 64);
  EXPECT_EQ(e->startFlash->color().g(), 64);
  EXPECT_EQ(e->calcurateType, &render::CalcurateType::COS);
  EXPECT_EQ(e->reachTime, 15);

  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  // One state is bound to the body and one to nothing; the latter counts as dead from the start.
  const auto onB = e->createState(&b, rig.fight);
  const auto onNothing = e->createState(nullptr, rig.fight);
  framesOf(b, FightEffect::VOLTAGE_EXPROSION) = 1;
  EXPECT_FALSE(e->dead(*onB));
  EXPECT_TRUE(e->dead(*onNothing));
  framesOf(b, FightEffect::VOLTAGE_EXPROSION) = 0;
  EXPECT_TRUE(e->dead(*onB));
  // The glow needs a target that is a fighter as well as a running counter: with 5 frames left it
  // still ends here.
  b.fighter = false;
  framesOf(b, FightEffect::VOLTAGE_EXPROSION) = 5;
  EXPECT_TRUE(e->dead(*onB));
}

// The text is a name and a frame count. With a skill map the frames grow by a tenth per level: 600
// at level 5 gives 900. They are added to what is left: at level 3, 600 becomes 780, and with 100
// remaining the counter reads 880. A missing or extra field or an unknown name gives null and
// changes nothing.
TEST(FightEffectsTest, AFlagTextStartsOrExtendsAnEffectScaledByTheSkillLevel) {
  struct Case {
    const char* text;
    bool hasSkillMap;
    std::int32_t level;
    std::int32_t framesBefore;
    const FightEffect* started;
    std::int32_t framesAfter;
  };
  const std::vector<Case> cases{
      {"DOPING,600", true, 5, 0, &FightEffect::DOPING, 900},
      {"DOPING,600", false, 0, 0, &FightEffect::DOPING, 600},
      {"DOPING,600", true, 0, 0, &FightEffect::DOPING, 600},  // the map lacks the skill: level 0
      {"DOPING,600", true, 3, 100, &FightEffect::DOPING, 880},
      {"DOPING", true, 5, 0, nullptr, 0},
      {"DOPING,600,1", true, 5, 0, nullptr, 0},
      {"DOPE,600", true, 5, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    HitRig rig;
    Bod& b = rig.add(rig.screen.enemy, "b");
    b.info().hasSkillMap = c.hasSkillMap;
    // Level 0 enters no row, which makes the case with a map but without the skill.
    if (c.level > 0) b.info().levels.byName = {{"DOPING", c.level}};
    framesOf(b, FightEffect::DOPING) = c.framesBefore;
    EXPECT_EQ(FightEffects::startFromFlagText(b, c.text), c.started) << c.text;
    EXPECT_EQ(framesOf(b, FightEffect::DOPING), c.framesAfter) << c.text;
    // The mark must be set by a successful start only, since it is what later triggers the
    // once-per-start step.
    EXPECT_EQ(b.otherState->fightEffectJustActivated[static_cast<std::size_t>(FightEffect::DOPING.ordinal())],
              c.started != nullptr)
        << c.text;
  }
}

TEST(FightEffectsTest, TheStartStepRunsOnceAfterEachStartAndTheLastFrameStillCounts) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  // HP begins below the usual 1000, so that the heal shows as a rise.
  b.pack().unitOf(Status::HP)->setChangedValue(500);
  FightEffects::startFromFlagText(b, "PHOTOSYNTHESIS,2");
  // The other state's step, then the pack (which applies the heal) in the same frame.
  auto frame = [&] { rig.step(); };
  frame();
  // One heal of 1000 / 24, about 41.67, brings HP to about 541.67, and the counter goes from 2 to
  // 1 in the same frame. The second frame ends the effect without healing again.
  EXPECT_DOUBLE_EQ(b.pack().unitOf(Status::HP)->changedValue(), 500 + 1000.0 / 24);
  EXPECT_EQ(framesOf(b, FightEffect::PHOTOSYNTHESIS), 1);
  ASSERT_EQ(b.popFigures.list().size(), 1u);
  frame();
  EXPECT_EQ(framesOf(b, FightEffect::PHOTOSYNTHESIS), 0);
  EXPECT_FALSE(b.isInFightEffect(FightEffect::PHOTOSYNTHESIS));
  EXPECT_DOUBLE_EQ(b.pack().unitOf(Status::HP)->changedValue(), 500 + 1000.0 / 24);
  // Started again: heals once more in the next frame.
  FightEffects::startFromFlagText(b, "PHOTOSYNTHESIS,600");
  frame();
  // The second start adds the same amount once more, giving about 583.33, and uses up one of its
  // 600 frames.
  EXPECT_DOUBLE_EQ(b.pack().unitOf(Status::HP)->changedValue(), 500 + 2 * 1000.0 / 24);
  EXPECT_EQ(framesOf(b, FightEffect::PHOTOSYNTHESIS), 599);
}

TEST(FightEffectsTest, DopingPaysHpAndEnergyChargeFillsTheSpecialGauges) {
  HitRig rig;
  Bod& b = rig.add(rig.screen.enemy, "b");
  b.info().hasSkillMap = true;
  b.info().levels.byName = {{"DOPING", 5}, {"ENERGY_CHARGE", 5}};
  // Gives the B command a special action. The A command has none, and its gauge stays at 74.5
  // below.
  rig.special.lists["B"] = {&rig.stand};
  FightEffects::startFromFlagText(b, "DOPING,600");
  FightEffects::startFromFlagText(b, "ENERGY_CHARGE,600");
  rig.step();
  // Level 5: the heal rate is 1.5, so the payment is 1000 / 12 / 1.5 and the
  // charge 18 (then the pack's own charge step adds 0.3 in the same frame).
  EXPECT_DOUBLE_EQ(b.pack().unitOf(FightSubStatus::CHARGE_B)->changedValue(), 92.8);
  EXPECT_EQ(b.pack().unitOf(FightSubStatus::CHARGE_A)->changedValue(), 74.5);
  // Rising from 74.5 to 92.8 passes 75, which sends the screen a single update with the matching
  // display type.
  ASSERT_EQ(rig.screen.gaugeUpdates.size(), 1u);
  EXPECT_EQ(rig.screen.gaugeUpdates[0].second.byCommand[6], &CommandGaugeDispType::CHARGE_75);
  // The payment is 1000 / 12 / 1.5, about 55.56, so HP falls to about 944.44; a higher skill level
  // makes it smaller.
  EXPECT_DOUBLE_EQ(b.pack().unitOf(Status::HP)->changedValue(), 1000 - 1000.0 / 12 / 1.5);
  // 600 frames at level 5 become 900, and the step has used one.
  EXPECT_EQ(framesOf(b, FightEffect::DOPING), 899);
}

}  // namespace
}  // namespace hittest
