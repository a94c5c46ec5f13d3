// Live hit spots and their settlement, run through the fight frame by frame:
// the player owner "a" steps before the enemy owner "b" in every frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/catalog/element.h"
#include "fight/gauges/pop_figure.h"
#include "fight/hits/hit.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/settlement/damage_decorator.h"
#include "fight/settlement/finish_skill_spot.h"
#include "fight/settlement/guard_extension.h"
#include "fight/settlement/hit_spot.h"
#include "fight/settlement/owner_hit_lists.h"
#include "hit_fixture.h"

namespace hittest {
namespace {

using Hits::GuardExtension;
using Hits::Hit;
using Hits::HitFunction;
using Hits::HitSpot;

// Builds a hit whose box sits on the default joint and reaches well past the 100 units between the
// two owners, so distance never decides these tests and the power is what callers vary.
std::shared_ptr<Hit> hitOf(double punch, double kick, double magic) {
  return Hit::hit(Power::pow(punch, kick, magic),
                  JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr),
                  HitFunction::func([](Owner&, const Hits::HitSpotView&) { return false; }));
}

// Makes the spot directly, because the rig's own services only record requests. The special flag
// has to be on the request before create() takes it. The returned handle is not the only thing
// keeping the spot alive: it goes on living in the fight after the handle is dropped.
std::shared_ptr<HitSpot> spotOf(Bod& o, const std::shared_ptr<Hit>& hit, bool special = false) {
  Hits::HitSpotRequest request = hit->spotRequest(o.ggetAsAttacker(), nullptr);
  request.specialSkill = special;
  return HitSpot::create(request);
}

double hp(Bod& o) {
  return o.pack().changedValueOf(Status::HP);
}
double mp(Bod& o) {
  return o.pack().changedValueOf(Status::MP);
}

// The rig is declared first because a and b are references into it and members are initialised in
// order of declaration. It holds its owners by unique_ptr, so adding more does not move them.
struct Spots : ::testing::Test {
  HitRig rig;
  Bod& a = rig.add(rig.screen.player, "a");
  Bod& b = rig.add(rig.screen.enemy, "b");
  void SetUp() override {
    a.at(0, 0);
    b.at(100, 0);
  }
};

TEST_F(Spots, ASpotLandsOnceOnEachOwnerHoweverLongItLives) {
  auto spot = spotOf(a, hitOf(10, 0, 0));
  rig.step();
  EXPECT_EQ(spot->alreadyHitCountOf(&b), 1);
  const double afterFirst = hp(b);
  EXPECT_LT(afterFirst, 1000.0);
  rig.step(5);
  EXPECT_DOUBLE_EQ(hp(b), afterFirst);
  EXPECT_EQ(spot->alreadyHitCountOf(&a), 0) << "its own owner is no enemy";
  // Six frames have run, but the one in which the spot landed does not count.
  EXPECT_EQ(rig.fight->noHitFrame, 5);
}

TEST_F(Spots, TheHigherPriorityWinsAClashAndLandsOnTheLoserOnce) {
  auto strong = spotOf(a, hitOf(30, 0, 0));
  auto weak = spotOf(b, hitOf(10, 0, 0));
  ASSERT_GT(strong->calcHitpriority(), weak->calcHitpriority());
  rig.step();
  EXPECT_TRUE(weak->forcedDead);
  EXPECT_FALSE(strong->forcedDead);
  // A clash leaves this count at 2 for winner, loser and tie alike, where a plain hit on a body
  // leaves 1.
  EXPECT_EQ(strong->alreadyHitCountOf(&b), 2) << "met b's spot; b's body was not touched again";
  // b runs after a within the frame, so it has already settled the hit when the step returns.
  EXPECT_LT(hp(b), 1000.0);
  EXPECT_DOUBLE_EQ(hp(a), 1000.0) << "the loser, dropped before it ran, never lands";
  EXPECT_TRUE(b.hitLists().hitSpots.list().empty());
}

TEST_F(Spots, TheWalkerThatLosesKeepsOffTheWinnersOwnerAndTheWinnerLands) {
  auto weak = spotOf(a, hitOf(10, 0, 0));
  auto strong = spotOf(b, hitOf(30, 0, 0));
  rig.step();
  EXPECT_TRUE(weak->forcedDead);
  EXPECT_EQ(weak->alreadyHitCountOf(&b), 2);
  EXPECT_DOUBLE_EQ(hp(b), 1000.0) << "after losing, b's body is out of reach in that walk";
  rig.step();  // b's spot landed after a had run: a settles it in its next run
  EXPECT_LT(hp(a), 1000.0);
}

TEST_F(Spots, ATieKillsNeitherAndLandsOnNeither) {
  auto one = spotOf(a, hitOf(10, 0, 0));
  auto other = spotOf(b, hitOf(10, 0, 0));
  ASSERT_EQ(one->calcHitpriority(), other->calcHitpriority());
  // The extra frames show that a tie is not fought again and does not free either spot to reach
  // the body behind the other.
  rig.step(3);
  EXPECT_FALSE(one->forcedDead);
  EXPECT_FALSE(other->forcedDead);
  EXPECT_EQ(one->alreadyHitCountOf(&b), 2);
  EXPECT_EQ(other->alreadyHitCountOf(&a), 2);
  EXPECT_DOUBLE_EQ(hp(a), 1000.0);
  EXPECT_DOUBLE_EQ(hp(b), 1000.0);
}

TEST_F(Spots, AnOlderSpotLosesToAnOtherwiseEqualYoungerOne) {
  auto older = spotOf(b, hitOf(10, 0, 0));
  // The age is set by hand, so no frame runs and nothing lands. Three frames of age cost 6 points
  // of priority.
  older->frame = 3;
  auto younger = spotOf(a, hitOf(10, 0, 0));
  EXPECT_FLOAT_EQ(younger->calcHitpriority() - older->calcHitpriority(), 6.0f);
}

TEST_F(Spots, AWinCancelsTheLosersUnsettledHitAndItsGuardLeavesNothingBehind) {
  // b's spot lands on a in a frame in which a has already run: the settlement
  // waits in a's list for a's next run.
  auto early = spotOf(b, hitOf(10, 0, 0));
  a.setAlias("GUARD");
  rig.step();
  // Shows that the hit landed and is still pending; otherwise the unhurt a further down could just
  // mean that nothing had reached it.
  ASSERT_EQ(a.hitLists().guardExtensions.list().size(), 1u);
  // A weak handle watches the spot without prolonging its life, so once early is reset only the
  // fight's own lists can hold it.
  std::weak_ptr<HitSpot> watch = early;
  early.reset();
  // a's stronger spot wins the clash before a settles that hit.
  auto strong = spotOf(a, hitOf(30, 0, 0));
  rig.step();
  EXPECT_DOUBLE_EQ(hp(a), 1000.0) << "the cancelled hit dealt nothing";
  EXPECT_TRUE(a.damageDecorators.list().empty()) << "no guard decorator waits for an unrelated hit";
  EXPECT_TRUE(a.hitLists().guardExtensions.list().empty());
  EXPECT_LT(hp(b), 1000.0);
  rig.step();
  EXPECT_TRUE(watch.expired()) << "the dropped spot goes once nothing holds it";
}

TEST_F(Spots, AnOwnerWithOneFrameInvincibilityIsNotTouched) {
  auto spot = spotOf(a, hitOf(10, 0, 0));
  // The same spot is asked with the flag on and then off, so the flag alone accounts for the
  // change.
  b.flagManager->oneFrameMuteki = true;
  EXPECT_FALSE(spot->personalFilters(&b));
  b.flagManager->oneFrameMuteki = false;
  EXPECT_TRUE(spot->personalFilters(&b));
}

TEST_F(Spots, AHitMakesItsSpotThroughTheFightsServicesIntoItsCarriersList) {
  Hits::HitSpotServices services;
  // Replaces the rig's recording services with ones that make real spots. The fight keeps only the
  // address, so this object must outlive the steps below.
  rig.fight->hitServices = &services;
  hitOf(10, 0, 0)->createSpot(a.ggetAsAttacker(), nullptr);
  ASSERT_EQ(a.hitLists().hitSpots.list().size(), 1u);
  EXPECT_EQ(a.hitSpotList().size(), 1u);
  rig.step();
  EXPECT_EQ(rig.fight->hitSpotStream().size(), 1u) << "collected at the start of the step";
  EXPECT_LT(hp(b), 1000.0);
}

TEST_F(Spots, RenderKeysComeFromAPoolOfAHundred) {
  auto hit = hitOf(1, 0, 0);
  std::vector<std::shared_ptr<HitSpot>> made;
  // All 101 spots stay alive in the vector, so the last one shares its key with a spot that still
  // exists: keys repeat every hundred spots, whether or not the earlier holder is gone.
  for (int i = 0; i < 101; ++i) made.push_back(spotOf(a, hit));
  EXPECT_EQ(made[0]->srkeyForArea(), "Spot0");
  EXPECT_EQ(made[99]->srkeyForArea(), "Spot99");
  EXPECT_EQ(made[100]->srkeyForArea(), "Spot0");
}

// Attacker punch 300, kick 200, magic 150; hit punch 10, magic 5; victim
// defence 100, magic defence 500.
struct Settlement : ::testing::Test {
  HitRig rig;
  Bod& a = rig.add(rig.screen.player, "a", StatusPack(1000, 400, 300, 200, 150, 100, 100, 120));
  Bod& b = rig.add(rig.screen.enemy, "b", StatusPack(1000, 400, 100, 100, 100, 100, 500, 120));
  void SetUp() override {
    a.at(0, 0);
    b.at(100, 0);
  }
};

// The plain row is attack x hit power / 1000 x defence rate, summed over the kinds: 300 x 10 /
// 1000 x 3.9697 + 150 x 5 / 1000 x 0.6287 = 11.909 + 0.472 = 12.381. A guard leaves a quarter of
// that and a special skill makes it one and a half times. In each row the MP loss is 5 + 5 x
// damage, for example 5 + 5 x 3.0952 = 20.476.
TEST(Settlements, DamageAndMpLossFollowPowerDefenceGuardAndSpecial) {
  struct Case {
    const char* what;
    bool guard;
    bool special;
    double damage;
    double mpLoss;
  };
  const Case cases[] = {
      {"plain", false, false, 12.3806, 66.903},
      {"guarded", true, false, 3.0952, 20.476},
      {"special skill", false, true, 18.5709, 97.855},
  };
  for (const Case& c : cases) {
    // Each case gets a new fight, so HP, MP and the guard alias do not carry over into the next.
    HitRig rig;
    Bod& a = rig.add(rig.screen.player, "a", StatusPack(1000, 400, 300, 200, 150, 100, 100, 120));
    Bod& b = rig.add(rig.screen.enemy, "b", StatusPack(1000, 400, 100, 100, 100, 100, 500, 120));
    a.at(0, 0);
    b.at(100, 0);
    if (c.guard) b.setAlias("GUARD");
    auto spot = spotOf(a, hitOf(10, 0, 5), c.special);
    rig.step();
    EXPECT_NEAR(1000.0 - hp(b), c.damage, 1e-4) << c.what;
    EXPECT_NEAR(400.0 - mp(b), c.mpLoss, 1e-3) << c.what;
  }
}

// The rate falls as defence rises and stays at 0.069 from 1501 on. The values 250 and 900 still
// belong to the range below them: just above each the rate drops by more than the 1e-3 tolerance,
// so moving either boundary to the other side would fail here.
TEST(Settlements, DefenceRatesAtTheirReferencePoints) {
  const std::pair<double, double> points[] = {
      {0, 9.2424},   {100, 3.9697},      {250, 1.2879},  {250.0001, 1.2855}, {500, 0.6287},
      {900, 0.1873}, {900.0001, 0.1859}, {1500, 0.0696}, {1501, 0.069},      {5000, 0.069}};
  for (const auto& [x, rate] : points) EXPECT_NEAR(GuardExtension::drateOf(x), rate, 1e-3) << x;
}

// The blow is worth about 12.38, but the victim has only 8 HP left, so the 50 percent heal is
// taken from 8: 500 + 4 = 504, not 500 + 6.19.
TEST_F(Settlement, HealingIsBoundByTheVictimsHpLeft) {
  auto hit = Hit::hit(Power::pow(10.0, 0.0, 5.0),
                      JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr), Hits::HitHealing(50));
  a.pack().unitOf(Status::HP)->setChangedValue(500);
  b.pack().unitOf(Status::HP)->setChangedValue(8);
  auto spot = spotOf(a, hit);
  rig.step();
  EXPECT_DOUBLE_EQ(hp(b), 0.0);
  rig.step();  // a ran before the settlement: its heal applies at its next run
  EXPECT_DOUBLE_EQ(hp(a), 504.0);
  bool healFigure = false;
  // Entries of the list may be null, so each is tested before its value is read.
  for (const auto& f : a.popFigures.list())
    if (f && f->value == 4) healFigure = true;
  EXPECT_TRUE(healFigure);
}

TEST_F(Settlement, TheAttackersGaugeGainsUnshrunkByAGuard) {
  rig.special.lists["A"] = {&rig.stand};
  a.setAlias("A");
  b.setAlias("GUARD");
  const FightSubStatus& gauge = *FightSubStatus::ofAliasName("A");
  rig.step();  // the pack's own charging step (frames 0, 10, ...) passes first
  const double before = a.pack().changedValueOf(gauge);
  auto hit = hitOf(10, 0, 5);
  auto spot = spotOf(a, hit);
  rig.step();
  // The expected gain is built from the hit's own power units and has no guard factor, although
  // the same guard cuts the damage to a quarter.
  const double units = hit->power.powerUnitsSum(1, &Element::NORMAL, nullptr);
  EXPECT_NEAR(a.pack().changedValueOf(gauge) - before, 0.15 + units * 0.05, 1e-9);
}

TEST_F(Settlement, AHitOnAnOwnerThatIsNoFighterStillDealsDamageWithoutAFigure) {
  b.fighter = false;
  auto spot = spotOf(a, hitOf(10, 0, 5));
  rig.step();
  // The same damage as the plain case of the table: not being a fighter removes the figure and
  // leaves the settlement as it is.
  EXPECT_NEAR(1000.0 - hp(b), 12.3806, 1e-4);
  EXPECT_TRUE(b.popFigures.list().empty());
}

TEST(FinishSkillSpots, AReachSpotCoversOwnersInsideItsBoxOnly) {
  HitRig rig;
  Bod& staggered = rig.add(rig.screen.enemy, "staggered");
  Bod& near = rig.add(rig.screen.player, "near");
  Bod& far = rig.add(rig.screen.player, "far");
  staggered.at(0, 0);
  near.at(900, 150);
  far.at(1100, 0);
  // The corners are relative to the staggered owner. It stands at x = 0, y = 0, so they read
  // directly as stage positions: near at (900, 150) is within 1000 and 200, while far at x = 1100
  // is beyond the edge even with the width of its body.
  const Spot::FinishSkillSpotSupplier reach(arithmetic::Dim3(-1000, -200, 1000),
                                            arithmetic::Dim3(1000, 200, 0));
  Spot::FinishSkillSpot spot(&staggered, reach, nullptr);
  EXPECT_TRUE(spot.hitCheck(static_cast<const Owner&>(near)));
  EXPECT_FALSE(spot.hitCheck(static_cast<const Owner&>(far)));
  // Asked with the box the caller took, the spot tests that box: the owner's own gives the
  // same answers, another owner's box answers for where that one stands.
  EXPECT_TRUE(spot.hitCheck(near, near.area()));
  EXPECT_FALSE(spot.hitCheck(far, far.area()));
  EXPECT_FALSE(spot.hitCheck(near, far.area()));
  EXPECT_TRUE(spot.hitCheck(far, near.area()));
  // hitCheck() only answers the question; asking, even with a positive answer, does not record the
  // owner as hit.
  EXPECT_TRUE(spot.alreadyHits.empty());
}

}  // namespace
}  // namespace hittest
