/*
 * Covers how HP changes are timed, capped and recorded, and how damage decorators alter a
 * settlement's rate. DamageOrHeal::create places a change on the victim's status pack, and nothing
 * happens to the HP until rig.step() runs it. Decorators act at once when use() is called, but a
 * spent one leaves its list at a later step. Both lists drop finished entries in a dead check,
 * which is why several tests step once more before counting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fight/settlement/damage_decorator.h"
#include "fight/gauges/damage_or_heal.h"
#include "fight/owner/other_state.h"
#include "fight/gauges/pop_figure.h"
#include "hit_fixture.h"

namespace hittest {
namespace {

// Reads the current HP, which starts at 1000 for a body from the rig.
double hpOf(Bod& b) {
  return b.pack().unitOf(Status::HP)->changedValue();
}

TEST(DamageOrHealTest, RepeatAndSpanDecideOnWhichFramesTheChangeApplies) {
  struct Case {
    const char* what;
    // How often the change applies and how many frames lie between two applications.
    std::int32_t repeat, span;
    // Transforms the value before it is applied, the first time included.
    DamageOrHeal::SequenceFunction sequence;
    std::vector<double> hpAfterEachStep;  // 25 steps
    std::size_t pendingAtEnd;
  };
  auto hold = [](double v, int n) { return std::vector<double>(static_cast<std::size_t>(n), v); };
  auto join = [](std::vector<std::vector<double>> parts) {
    std::vector<double> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // With repeat 3 and span 10 the change lands on steps 1, 11 and 21, so HP reads 900 for ten
  // steps, 800 for ten and 700 for the last five. The halving sequence turns -100 into -50, -25
  // and -12.5, hence 950, 925 and 912.5. Five repeats would also need steps 31 and 41, so that
  // change is still pending after 25.
  const std::vector<Case> cases{
      {"once", 1, 1, {}, join({hold(900, 25)}), 0},
      {"three times ten apart", 3, 10, {}, join({hold(900, 10), hold(800, 10), hold(700, 5)}), 0},
      {"each time half the last", 3, 10, [](double v) { return v / 2; },
       join({hold(950, 10), hold(925, 10), hold(912.5, 5)}), 0},
      {"never", 0, 1, {}, join({hold(1000, 25)}), 0},
      {"not yet done", 5, 10, {}, join({hold(900, 10), hold(800, 10), hold(700, 5)}), 1},
  };
  for (const Case& c : cases) {
    // A new rig per case puts the HP back to its starting value and leaves no earlier change in
    // the list.
    HitRig rig;
    Bod& victim = rig.add(rig.screen.enemy, "victim");
    DamageOrHeal::create(std::nullopt, &victim, Status::HP, -100, c.repeat, c.span, c.sequence);
    std::vector<double> seen;
    for (int i = 0; i < 25; ++i) {
      rig.step();
      seen.push_back(hpOf(victim));
    }
    EXPECT_EQ(seen, c.hpAfterEachStep) << c.what;
    rig.step();  // the list's next dead check
    EXPECT_EQ(victim.pack().damageOrHeals.list().size(), c.pendingAtEnd) << c.what;
  }
}

TEST(DamageOrHealTest, ADeadPredicateEndsTheChangeEarly) {
  HitRig rig;
  Bod& victim = rig.add(rig.screen.enemy, "victim");
  // The predicate stops the change after two of its hundred applications: 1000 - 2 * 10 = 980,
  // although five steps run.
  DamageOrHeal::create(std::nullopt, &victim, Status::HP, -10, 100, 1, {},
                       {[](const DamageOrHeal& d) { return d.accumNumber >= 2; }});
  rig.step(5);
  EXPECT_EQ(hpOf(victim), 980);
  EXPECT_TRUE(victim.pack().damageOrHeals.list().empty());
}

TEST(DamageOrHealTest, AFriendsDamageToABossAddsUpToHalfItsMaximumHp) {
  struct Hit {
    // The requested change, while hpChange is what remains of it after the cap.
    double value;
    double hpChange;
    double tallyAfter;
  };
  struct Case {
    const char* what;
    const char* victimTeam;
    const char* attackerTeam;
    std::vector<Hit> hits;
  };
  // Half of 1000 HP is 500 and the tally starts at 450, so a friend's -100 on a boss is cut to -50
  // and the following -30 to nothing. On a zako the tally runs on past 500, to 550 and 580. A
  // player's damage leaves it at 450.
  const std::vector<Case> cases{
      {"boss, friend reaches the cap", "BOSS", "QUEST_FRIEND", {{-100, -50, 500}, {-30, 0, 500}}},
      {"boss, friend under the cap", "BOSS", "QUEST_FRIEND", {{-40, -40, 490}}},
      {"zako, friend never capped", "ZAKO", "QUEST_FRIEND", {{-100, -100, 550}, {-30, -30, 580}}},
      {"boss, player never capped nor tallied", "BOSS", "QUEST_PLAYER", {{-100, -100, 450}}},
  };
  for (const Case& c : cases) {
    HitRig rig;
    Bod& victim = rig.add(rig.screen.enemy, "victim");
    Bod& friend_ = rig.add(rig.screen.player, "friend");
    victim.teamType = c.victimTeam;
    friend_.teamType = c.attackerTeam;
    victim.otherState->fromFriendDamage = 450;
    // The hits share one victim, so the tally left by the first decides how much of the second
    // gets through.
    for (const Hit& h : c.hits) {
      const double before = hpOf(victim);
      DamageOrHeal::create(Attacker(&friend_, nullptr), &victim, Status::HP, h.value, 1, 1);
      rig.step();
      EXPECT_DOUBLE_EQ(hpOf(victim) - before, h.hpChange) << c.what;
      EXPECT_DOUBLE_EQ(victim.otherState->fromFriendDamage, h.tallyAfter) << c.what;
    }
  }
}

TEST(DamageOrHealTest, DamageRecordsTheAttackersHostAndAHealDoesNot) {
  HitRig rig;
  Bod& victim = rig.add(rig.screen.enemy, "victim");
  Bod& attacker = rig.add(rig.screen.player, "attacker");
  // Positive values heal and negative ones do damage; this one must leave lastAttacker unset.
  DamageOrHeal::create(Attacker(&attacker, nullptr), &victim, Status::HP, 50, 1, 1);
  rig.step();
  EXPECT_EQ(victim.otherState->lastAttacker, nullptr);
  // create returns the pending change, so the figure can be requested before the step that applies
  // it.
  DamageOrHeal::create(Attacker(&attacker, nullptr), &victim, Status::HP, -50, 1, 1).setShowFigure(true);
  rig.step();
  EXPECT_EQ(victim.otherState->lastAttacker, &attacker);
  // Only the change that asked for it popped a figure: over the victim, its value, 50 frames, speed 1.
  ASSERT_EQ(victim.popFigures.list().size(), 1u);
  const PopFigure& figure = *victim.popFigures.list()[0];
  EXPECT_EQ(figure.owner, &victim);
  // The figure shows the amount without its sign: -50 pops as 50.
  EXPECT_EQ(figure.value, 50);
  EXPECT_EQ(figure.lifeSpan, 50);
  EXPECT_EQ(figure.popSpeed, 1.0 * MOVE_V);  // a pop speed of 1, in world units a frame
}

TEST(DamageOrHealTest, AChangeNeedsAVictimWithAStatusPackAndASpanOfAtLeastOne) {
  HitRig rig;
  Bod& victim = rig.add(rig.screen.enemy, "victim");
  // A span of 0 is refused at creation and not at the first step.
  EXPECT_THROW(DamageOrHeal::create(std::nullopt, &victim, Status::HP, -1, 1, 0),
               core::IllegalArgumentException);
  victim.ownerInfo->fightStatusPack.reset();
  EXPECT_THROW(DamageOrHeal::create(std::nullopt, &victim, Status::HP, -1, 1, 1),
               core::IllegalStateException);
  // The pack behind this pointer was released by the reset above, so the victim's own pointer is
  // cleared as well before the rig is torn down.
  victim.fightStatusPack = nullptr;
}

// Adds nothing to its base; the tests need just an object whose damageRate a decorator can change.
struct Settlement final : DamageRateSettlement {};

// Single use is enforced by the dead check and not by use() itself, so two settlements in the same
// frame both get the 0.25.
TEST(DamageDecoratorTest, ASingleUseDecoratorServesEverySettlementBeforeItsListsDeadCheck) {
  HitRig rig;
  Bod& victim = rig.add(rig.screen.enemy, "victim");
  victim.damageDecorators.list().push_back(std::make_shared<DamageDecorator>(&victim, 0.25));
  Settlement first, second;
  for (DamageDecorator* d : victim.activeDamageDecoratorStream()) d->use(first);
  for (DamageDecorator* d : victim.activeDamageDecoratorStream()) d->use(second);
  EXPECT_EQ(first.damageRate, 0.25);
  EXPECT_EQ(second.damageRate, 0.25);
  EXPECT_EQ(victim.damageDecorators.list().front()->usedCount, 2);
  rig.step();  // the owner runs its decorator lists: the used one is dropped
  EXPECT_TRUE(victim.damageDecorators.list().empty());
}

// The stream must test its predicates lazily. Were they evaluated up front, the first decorator
// would still have usedCount 0 and the second would be skipped.
TEST(DamageDecoratorTest, TheActiveStreamAsksEachApplyPredicateWhenItReachesIt) {
  HitRig rig;
  Bod& victim = rig.add(rig.screen.enemy, "victim");
  auto first = std::make_shared<DamageDecorator>(&victim, 0.5);
  auto onlyAfterFirst = std::make_shared<DamageDecorator>(&victim, 0.1);
  auto never = std::make_shared<DamageDecorator>(&victim, 9.0);
  // Holds only once the first was used in this very walk.
  onlyAfterFirst->applyWhen([first](const DamageDecorator&) { return first->usedCount > 0; });
  onlyAfterFirst->deadWhen(&DamageDecorator::IMMOTAL);
  never->applyWhen([](const DamageDecorator&) { return false; });
  victim.damageDecorators.list() = {first, onlyAfterFirst, never};
  Settlement s;
  std::vector<double> rates;
  for (DamageDecorator* d : victim.activeDamageDecoratorStream()) {
    d->use(s);
    rates.push_back(s.damageRate);
  }
  // A decorator sets the rate instead of multiplying it: after 0.5 the second gives 0.1, not 0.05.
  EXPECT_EQ(rates, (std::vector<double>{0.5, 0.1}));
  EXPECT_EQ(never->usedCount, 0);
  rig.step();
  // The single-use first is gone; the immortal one and the unused one stay.
  ASSERT_EQ(victim.damageDecorators.list().size(), 2u);
  // It has been used too, but its dead rule was replaced, so the use does not remove it.
  EXPECT_EQ(victim.damageDecorators.list()[0], onlyAfterFirst);
  // Made single-use again, the used one goes at the next step.
  onlyAfterFirst->deadWhen(&DamageDecorator::SINGLE);
  // Its earlier use still counts, so no further use is needed for it to be dropped here.
  rig.step();
  ASSERT_EQ(victim.damageDecorators.list().size(), 1u);
  // Its apply predicate kept it from being used, and an unused single-use decorator waits in the
  // list.
  EXPECT_EQ(victim.damageDecorators.list()[0], never);
}

}  // namespace
}  // namespace hittest
