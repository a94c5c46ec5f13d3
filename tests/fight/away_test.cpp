/*
 * Runs knockbacks on a victim built by the shared rig and checks what they leave behind: the
 * reserved reaction, the queued velocity, the spawned chained hit and the screen flash. Some tests
 * run a state on the spot through knockWith, while others queue it with Away::createState and need
 * rig.step() before there is a result. On either route the victim's decorators adjust level and
 * speed for that one state, and the Away shared between hits must come out unchanged. Levels, hits
 * and effectors are compared by address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fight/aim/owner_aim.h"
#include "fight/hits/away.h"
#include "fight/hits/away_decorator.h"
#include "fight/hits/away_state.h"
#include "fight/hits/hit.h"
#include "hit_fixture.h"
#include "render/effector_pack.h"

namespace hittest {
namespace {

// (1, 0, 1) speed units, absolute: (56, 0, 56) for an attacker facing right.
SpeedWithBase knock() {
  return SpeedWithBase::speed(SpeedBase::zzz(), 1, 0, 1);
}

// The references point at bodies added to the rig, so rig has to stay declared before attacker and
// victim. GoogleTest builds a new fixture for each test, but the cases inside one test share it.
struct Knock : ::testing::Test {
  HitRig rig;
  Bod& attacker = rig.add(rig.screen.player, "attacker");
  Bod& victim = rig.add(rig.screen.enemy, "victim");

  SimpleAttackerAndVictim av() { return SimpleAttackerAndVictim(attacker.ggetAsAttacker(), Victim(&victim)); }
  // Shares are fractions of a 400-point gauge, so 0.05 sets 20 points. The former value is set
  // separately because the finishing rule looks at it as well as at the current one.
  void mp(double share, double formerShare) {
    victim.pack().unitOf(Status::MP)->setChangedValue(share * 400);
    victim.pack().formerMental = formerShare * 400;
  }
  // Runs one knockback state of the away on the victim, as its knockback step would.
  void knockWith(std::shared_ptr<const Away> away, bool byFinishAlias = false) {
    victim.spaceState->moveState.vreset();
    // Without this, a case that expects no reservation would still find the one left by the case
    // before it.
    victim.state().ts.outerTransAndProcRsv.reflesh();
    // The state is built and run directly and is not put on victim.awayStates, so no step is
    // needed and the decorator list gets no dead check from this call.
    AwayState(av(), std::move(away), byFinishAlias).run();
  }
  // Call it only after a knockback that queued a velocity. A homing one that found its target
  // queues none, and back() would then have no element to return.
  Speed lastVelocity() { return victim.queued().back(); }
};

// The tolerance absorbs rounding in products such as 56 * 0.2 * 0.8, which have no exact binary
// form.
void expectSpeed(const Speed& got, double x, double y, double z, const char* what) {
  EXPECT_NEAR(got.xyz_x, x, 1e-9) << what;
  EXPECT_NEAR(got.xyz_y, y, 1e-9) << what;
  EXPECT_NEAR(got.xyz_z, z, 1e-9) << what;
}

TEST_F(Knock, TheStandingAndGuardDecoratorsComposeInListOrder) {
  struct Case {
    const char* what;
    const AwayLevel* level;
    bool awayable;
    bool byFinishAlias;
    // A bend-back turns into a finish when both shares are 0.05, but not when the former share is
    // still 0.2.
    double mpShare, formerShare;
    bool guarded;
    std::vector<std::string> reserved;
    double x;  // = z
    bool flash;
  };
  // The base speed is 56. Low MP gives 56 * 0.2 = 11.2, the finish adds 28 to make 39.2, and the
  // guard, coming last, gives 39.2 * 0.8 = 31.36. Guarding before the finish would give 11.2 * 0.8
  // + 28 = 36.96 instead, so the order of the list is part of what is tested.
  const std::vector<Case> cases{
      {"MP at 50 %: unchanged",
       &AwayLevel::BEND_BACK,
       true,
       false,
       0.5,
       0.5,
       false,
       {"BEND_BACK"},
       56,
       false},
      {"MP at 20 %: x 0.2", &AwayLevel::BEND_BACK, true, false, 0.2, 0.2, false, {"BEND_BACK"}, 11.2, false},
      {"MP at 5 %: x 0.2, then a finishing blow-away plus 28",
       &AwayLevel::BEND_BACK,
       true,
       false,
       0.05,
       0.05,
       false,
       {"FINISH_AWAY"},
       39.2,
       true},
      {"MP at 5 % only after regeneration: no finish",
       &AwayLevel::BEND_BACK,
       true,
       false,
       0.05,
       0.2,
       false,
       {"BEND_BACK"},
       11.2,
       false},
      {"MP at 5 %, guarded: the finish stays, x 0.8",
       &AwayLevel::BEND_BACK,
       true,
       false,
       0.05,
       0.05,
       true,
       {"FINISH_AWAY"},
       39.2 * 0.8,
       true},
      {"guarded at full MP: the guard reaction, x 0.8",
       &AwayLevel::BLOW_OFF,
       true,
       false,
       1,
       1,
       true,
       {"GUARD"},
       44.8,
       false},
      {"not awayable: no knockback, x 0.2", &AwayLevel::BLOW_OFF, false, false, 1, 1, false, {}, 11.2, false},
      {"not awayable, finishing alias: a finishing blow-away at full speed",
       &AwayLevel::BLOW_OFF,
       false,
       true,
       1,
       1,
       false,
       {"FINISH_AWAY"},
       56,
       true},
      {"a finishing blow-away is exempt from the 0.2",
       &AwayLevel::FINISH_AWAY,
       true,
       false,
       0.2,
       0.2,
       false,
       {"FINISH_AWAY"},
       56,
       true},
      {"but not from the guard's 0.8",
       &AwayLevel::FINISH_AWAY,
       true,
       false,
       0.2,
       0.2,
       true,
       {"FINISH_AWAY"},
       44.8,
       true},
      {"a guard knockback is not remapped but scaled",
       &AwayLevel::GUARD,
       true,
       false,
       0.2,
       0.2,
       false,
       {"GUARD"},
       11.2,
       false},
      {"no knockback is not remapped but scaled",
       &AwayLevel::NO_AWAY,
       true,
       false,
       0.2,
       0.2,
       false,
       {},
       11.2,
       false},
  };
  for (const Case& c : cases) {
    // The flag sits on a book entry that outlives the case, so it is written each time; otherwise
    // one case's false would carry into the next.
    rig.book.get("INITIAL")->canBeKnocked = c.awayable;
    mp(c.mpShare, c.formerShare);
    // Starts the case from a new default set, which drops the previous case's guard along with any
    // use already counted on the old decorators.
    victim.awayDecorators.reflesh(Tree::DeadTiming::DEAD_TO_RUN, AwayDecorator::defaults(&victim));
    // Appended behind the defaults, so it scales a speed they have already changed.
    if (c.guarded) victim.awayDecorators.list().push_back(AwayDecorator::guard(&victim));
    // Flashes add up over the cases on this one rig, hence the comparison by difference.
    const std::size_t flashesBefore = rig.screenFlashes();
    const auto shared = StaticAway::sAway(*c.level, knock());
    knockWith(shared, c.byFinishAlias);
    EXPECT_EQ(victim.state().reserved(), c.reserved) << c.what;
    expectSpeed(lastVelocity(), c.x, 0, c.x, c.what);
    EXPECT_EQ(rig.screenFlashes() - flashesBefore, c.flash ? 1u : 0u) << c.what;
    // The shared knockback is untouched.
    EXPECT_EQ(shared->level, c.level) << c.what;
    expectSpeed(shared->speed, 56, 0, 56, c.what);
  }
}

TEST_F(Knock, AGuardDecoratorDiesAtTheDeadCheckAfterItsFirstUseAndWaitsOtherwise) {
  victim.awayDecorators.list().push_back(AwayDecorator::guard(&victim));
  rig.step();  // no knockback yet: it stays
  ASSERT_EQ(victim.awayDecorators.list().size(), 5u);
  Away::createState(StaticAway::sAway(AwayLevel::BEND_BACK, knock()), av(), false);
  Away::createState(StaticAway::sAway(AwayLevel::BEND_BACK, knock()), av(), false);
  rig.step();  // both knockbacks of this frame use it, then the list drops it
  // Both bend-backs were turned into GUARD, and two reservations under one name show up as a
  // single entry.
  EXPECT_EQ(victim.state().reserved(), (std::vector<std::string>{"GUARD"}));
  // Four is the size of the default set; the guard was the fifth.
  EXPECT_EQ(victim.awayDecorators.list().size(), 4u);
  EXPECT_TRUE(victim.awayStates.list().empty());
}

TEST_F(Knock, AFlashNeedsAFighterAndTheReactionProcedureSpawnsTheChainedHit) {
  const auto chained = Hits::Hit::hit(Power::pow(5, 0, 0));
  const AwayChain chain = AwayChain::chain(chained, nullptr);
  // No knockback level: no reservation, the spawn runs at once, the velocity is still given.
  knockWith(StaticAway::sAway(AwayLevel::NO_AWAY, chain, knock()));
  EXPECT_TRUE(victim.state().reserved().empty());
  ASSERT_EQ(rig.services.spots.size(), 1u);
  EXPECT_EQ(rig.services.spots[0].hit, chained);
  // The victim enforces the chained hit, yet its host is still the original attacker.
  EXPECT_EQ(rig.services.spots[0].attacker.enforcer, &victim);
  EXPECT_EQ(rig.services.spots[0].attacker.host(), &attacker);
  expectSpeed(lastVelocity(), 56, 0, 56, "no away");
  // A bend-back: the spawn waits in the reservation until the reaction is entered.
  knockWith(StaticAway::sAway(AwayLevel::BEND_BACK, chain, knock()));
  // Still the one spawn from the knockback without a level.
  EXPECT_EQ(rig.services.spots.size(), 1u);
  const OwnerProc* proc = victim.state().ts.outerTransAndProcRsv.get("BEND_BACK");
  // A reservation can exist without a procedure, so both the pointer and the callable behind it
  // are checked before the call.
  ASSERT_TRUE(proc && *proc);
  (*proc)(victim);
  EXPECT_EQ(rig.services.spots.size(), 2u);
  // A finishing blow-away flashes the screen for a fighter only.
  knockWith(StaticAway::sAway(AwayLevel::FINISH_AWAY, knock()));
  ASSERT_EQ(rig.screenFlashes(), 1u);
  EXPECT_EQ(rig.fac->scrManager->_effectorStates.list()[0]->effector(),
            AwayState::effectorPack().effectorAndTargets[0].effector.get());
  EXPECT_EQ(AwayState::effectorPack().effectorAndTargets[0].targetType,
            render::EffectorPack::EffectTargetType::WINDOW);
  victim.fighter = false;
  knockWith(StaticAway::sAway(AwayLevel::FINISH_AWAY, knock()));
  EXPECT_EQ(rig.screenFlashes(), 1u);
}

TEST_F(Knock, TwoKnockbacksInOneFrameReserveInOrderAndTheLaterProcedureWins) {
  const auto first = Hits::Hit::hit(Power::pow(1, 0, 0));
  const auto second = Hits::Hit::hit(Power::pow(2, 0, 0));
  Away::createState(StaticAway::sAway(AwayLevel::BEND_BACK, AwayChain::chain(first, nullptr), knock()), av(),
                    false);
  Away::createState(StaticAway::sAway(AwayLevel::BEND_BACK, AwayChain::chain(second, nullptr), knock()), av(),
                    false);
  rig.step();
  // The name is reserved once, but its procedure is replaced, so the first knockback's chained hit
  // is not spawned.
  EXPECT_EQ(victim.state().reserved(), (std::vector<std::string>{"BEND_BACK"}));
  (*victim.state().ts.outerTransAndProcRsv.get("BEND_BACK"))(victim);
  ASSERT_EQ(rig.services.spots.size(), 1u);
  EXPECT_EQ(rig.services.spots[0].hit, second);
  // Both velocities were given, in order.
  EXPECT_EQ(victim.queued().size(), 2u);
}

TEST_F(Knock, AHomingKnockbackPullsTowardItsTargetOrFallsBack) {
  attacker.at(1000, 2000);
  victim.at(3000, 2000);
  rig.step();  // the fight lists its fighters
  const auto toHost = OwnerAim::oAim(1.0, {}, {}, &AimTargetType::HOST);
  // With just these two fighters listed, this aim finds no target and forces the fallback.
  const auto toNobody = OwnerAim::oAim(1.0, {}, {}, &AimTargetType::EXCEPT_HOST_OUTER);

  knockWith(OwnerAimAway::oAway(AwayLevel::BEND_BACK, AwayChain::EMPTY(), toHost, knock()));
  EXPECT_EQ(victim.aimStates.list().size(), 1u);
  EXPECT_TRUE(victim.queued().empty());  // the aim steers from the next frame on
  // The homing's own reservation (no procedure) replaced the state's.
  EXPECT_EQ(victim.state().reserved(), (std::vector<std::string>{"BEND_BACK"}));

  // Removes the first knockback's aim, so that the empty list below proves the second one added
  // none.
  victim.aimStates.list().clear();
  knockWith(OwnerAimAway::oAway(AwayLevel::BEND_BACK, AwayChain::EMPTY(), toNobody, knock()));
  EXPECT_TRUE(victim.aimStates.list().empty());
  expectSpeed(lastVelocity(), 56, 0, 56, "fallback");
  EXPECT_EQ(victim.state().reserved(), (std::vector<std::string>{"BEND_BACK"}));

  const auto homing = OwnerAimAway::oAway(AwayLevel::BEND_BACK, AwayChain::EMPTY(), toNobody, knock());
  // A homing knockback refuses to be copied, so code that clones an Away has to treat this kind
  // separately.
  EXPECT_THROW(homing->clone(), core::IllegalStateException);
}

TEST_F(Knock, AHomingFallbackIsDecoratedPerStateAndTheSharedHitNeverChanges) {
  attacker.at(1000, 2000);
  victim.at(3000, 2000);
  mp(0.2, 0.2);  // forKagami x 0.2 on every knockback
  const auto toNobody = OwnerAim::oAim(1.0, {}, {}, &AimTargetType::EXCEPT_HOST_OUTER);
  const auto hit =
      Hits::Hit::hit(OwnerAimAway::oAway(AwayLevel::BEND_BACK, AwayChain::EMPTY(), toNobody, knock()));
  const OwnerAimAway& shared = *hit->away->asOwnerAimAway();
  // Kept as a raw pointer to show at the end that the fallback object was not swapped for a
  // decorated one.
  const StaticAway* fallback = shared.noTargetAway.get();
  rig.step();
  // Repetition exposes a leak into the shared object: if the scaling stuck, the second hit would
  // already fly at 2.24 instead of 11.2.
  for (int i = 0; i < 50; ++i) {
    Away::createState(hit->away, av(), false);
    rig.step();
    // Every knockback flies the same: 0.2 of the fallback, never 0.2 of 0.2 of ...
    expectSpeed(victim.queued().back(), 11.2, 0, 11.2, "a hit");
    EXPECT_EQ(victim.state().reserved().back(), "BEND_BACK");
  }
  EXPECT_EQ(shared.noTargetAway.get(), fallback);
  EXPECT_EQ(fallback->level, &AwayLevel::BEND_BACK);
  expectSpeed(fallback->speed, 56, 0, 56, "the shared fallback");
}

}  // namespace
}  // namespace hittest
