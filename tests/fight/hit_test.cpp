/*
 * Tests how a hit is put together and what it then does to owners. Hit::hit takes loose pieces and
 * fills gaps with shared empties, while HitsParticleMarking builds a hit from an effect's table
 * spot. createSpot turns a hit and an attacker into a request that the rig's services record;
 * after-hit speeds and follow-up windows act on the owner itself. Target types, levels, elements
 * and timings are compared by address, so an equal copy would not pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fight/settlement/after_hit_extention.h"
#include "fight/catalog/element.h"
#include "fight/settlement/effect_hit_spot.h"
#include "fight/hits/hit.h"
#include "fight/settlement/hits_particle_marking.h"
#include "fight/owner/other_state.h"
#include "fight/movement/speed_after_hit.h"
#include "hit_fixture.h"

namespace hittest {
namespace {

using Hits::Hit;
using Hits::HitFunction;
using Hits::HitHealing;
using Hits::HitTargetType;

// A live spot as a hit function sees it: a frame counter.
struct SpotFrames final : Tree::TreeRunnerWithFrame {
  // Running does nothing, so the frame changes only where a test sets it before asking the dead
  // predicate.
  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
};

TEST(HitTest, AHitOfNoPiecesTakesEveryKindsSharedEmpty) {
  const auto a = Hit::hit();
  const auto b = Hit::hit();
  EXPECT_EQ(a->area, JointStickAreaCalculator::EMPTY());
  EXPECT_EQ(a->ggetCuboidArea(), JointStickAreaCalculator::EMPTY()->area());
  // Without a Power piece the hit still has a power, which reads 0 for these three statuses.
  for (const Status* s : {&Status::PP, &Status::KP, &Status::EP}) EXPECT_EQ(a->power.powerUnits(s)->value, 0);
  // Away and healing have no empty object here: null is how a hit says it has none, so readers
  // must test for it.
  EXPECT_EQ(a->away, nullptr);
  EXPECT_EQ(a->healing, nullptr);
  EXPECT_EQ(a->targetType, &HitTargetType::ENEMY);
  EXPECT_FALSE(a->afterHitSkillOff);
  // The empty pieces are shared, not copied.
  EXPECT_EQ(a->function, b->function);
  EXPECT_EQ(a->speedAfterHit, SpeedAfterHit::EMPTY());
  EXPECT_EQ(a->transAfterHit.get(), &Trans::EMPTY());
  EXPECT_EQ(a->effectCreatorPack.get(), &Aura::EffectCreatorPack::EMPTY());
  // Its live spot tests on its frames 0 and 1 and dies at 2.
  HitRig rig;
  Bod& owner = rig.add(rig.screen.player, "owner");
  SpotFrames spot;
  std::vector<bool> dead;
  for (int f = 0; f < 3; ++f) {
    spot.frame = f;
    dead.push_back(a->function->deadPredicate(owner, spot));
  }
  EXPECT_EQ(dead, (std::vector<bool>{false, false, true}));
}

// The spot's last argument, 4, is its dead frame. The hit still lives on frame 4 and is dead from
// 5, so frames 3 to 6 give false, false, true, true.
TEST(HitTest, AnEffectsParticleSpotBecomesOneSharedHitOfItsPiecesThatDiesAfterItsDeadFrame) {
  const auto hitParticles = [](const Aura::ParticleStateIF&) { return true; };
  EffectHitSpot spot(hitParticles, nullptr, fight::Power::pow(3, 4, 5), "BLOW_OFF",
                     SpeedWithBase::speed(SpeedBase::zzz(), 2, 0, 1), 4);
  Aura::EffectCreatorPackForEffect landPack;
  // The land pack and disabler are handed over before the first hitOf, because the marking keeps
  // the hit it has built and returns that same one on the next call.
  spot.onLand(Aura::ParticleDisabler::particleDisabler({}), landPack);
  HitsParticleMarking marking;
  const auto hit = marking.hitOf(spot);
  EXPECT_EQ(marking.hitOf(spot), hit) << "one hit per table spot, shared by every particle";
  EXPECT_EQ(hit->power.powerUnits(&Status::PP)->value, 3);
  EXPECT_EQ(hit->power.powerUnits(&Status::EP)->value, 5);
  ASSERT_NE(hit->away, nullptr);
  // The table gives the level as a name, which is resolved to the one AwayLevel object the rest of
  // the code compares with.
  EXPECT_EQ(hit->away->level, &AwayLevel::BLOW_OFF);
  EXPECT_NE(std::dynamic_pointer_cast<const ParticleStickArea>(hit->area), nullptr);
  EXPECT_NE(hit->effectCreatorPackForEffect, nullptr);
  EXPECT_NE(hit->ParticleDisabler, nullptr);
  HitRig rig;
  Bod& owner = rig.add(rig.screen.player, "owner");
  SpotFrames live;
  std::vector<bool> dead;
  for (int f = 3; f < 7; ++f) {
    live.frame = f;
    dead.push_back(hit->function->deadPredicate(owner, live));
  }
  EXPECT_EQ(dead, (std::vector<bool>{false, false, true, true}));

  // An unknown level name goes unnoticed while the spot is constructed; it throws only when hitOf
  // has to build the hit.
  EffectHitSpot wrong(hitParticles, nullptr, fight::Power::pow(1, 1, 1), "NO_SUCH_LEVEL",
                      SpeedWithBase::speed(SpeedBase::zzz(), 1, 0, 1), 1);
  EXPECT_THROW(marking.hitOf(wrong), core::IllegalStateException);
}

// Pieces of one kind compete: of the powers 1, 2, 3 and 4, 5, 6 the hit reads 4 for PP and 6 for
// EP. Joint and particle areas count as one kind, so the particle area, given later, replaces the
// joint one. The bare nullptr between the powers changes nothing.
TEST(HitTest, PiecesAreSortedByKindAndTheLaterOfAKindWins) {
  const auto joint = JointStickAreaCalculator::areaJ(HitAreaSize::S_200, nullptr);
  const auto particle = std::make_shared<const ParticleStickArea>();
  const auto away = StaticAway::sAway(AwayLevel::BLOW_OFF, SpeedWithBase::speed(SpeedBase::zzz(), 1, 0, 1));
  auto trans = Trans::trn();
  // The address is noted before std::move gives the object away, so the test can show that the hit
  // took over this very object.
  const Trans* transMade = trans.get();

  const auto h =
      Hit::hit(Power::pow(1, 2, 3), nullptr, Power::pow(4, 5, 6), joint, particle, away, HitHealing(30),
               std::move(trans), SpeedAfterHit::afterSpeed(SpeedBase::zzz(), 1, 0, 0, nullptr),
               HitFunction::func(HitFunction::POSE_ONLY("PUNCH")));
  EXPECT_EQ(h->power.powerUnits(&Status::PP)->value, 4);
  EXPECT_EQ(h->power.powerUnits(&Status::EP)->value, 6);
  EXPECT_EQ(h->area, particle);
  EXPECT_EQ(h->away, away);
  EXPECT_EQ(h->healing->healingRatePercent, 30);
  EXPECT_EQ(h->transAfterHit.get(), transMade);
  // The speed was made with a null timing, which is read as BEFORE_GUARD_EXTENTION.
  EXPECT_EQ(h->speedAfterHit->timing, &SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);
  EXPECT_NE(h->function, HitFunction::EMPTY());
  // In the other order the joint-stuck box wins.
  EXPECT_EQ(Hit::hit(particle, joint)->area, joint);
  // A null pointer of a kind is skipped.
  EXPECT_EQ(Hit::hit(away, std::shared_ptr<const StaticAway>())->away, away);
  // Target type and the after-hit switch only through their setters.
  const auto healer = Hit::hit();
  healer->setTargetType(HitTargetType::ALLY).afterHitOff();
  EXPECT_EQ(healer->targetType, &HitTargetType::ALLY);
  EXPECT_TRUE(healer->afterHitSkillOff);
}

// ENEMY and ALLY give opposite answers in each row, and ALL accepts each target. The host
// outweighs the team: the summon stands on the enemy side, but its host is me, so it counts as an
// ally.
TEST(HitTest, TargetTypesByHostAndTeamGroup) {
  HitRig rig;
  Bod& me = rig.add(rig.screen.player, "me");
  Bod& mate = rig.add(rig.screen.player, "mate");
  Bod& foe = rig.add(rig.screen.enemy, "foe");
  Bod& mySummon = rig.add(rig.screen.enemy, "summon on another team");
  mySummon.host = &me;
  struct Case {
    const char* what;
    const Owner* meHost;
    const Owner* you;
    bool enemy, ally;
  };
  const std::vector<Case> cases{
      {"a foe", &me, &foe, true, false},
      {"a team mate", &me, &mate, false, true},
      {"my own host, whatever its team", &me, &mySummon, false, true},
      {"no host, an owner with a host", nullptr, &foe, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTargetType::ENEMY.hittable(c.meHost, *c.you), c.enemy) << c.what;
    EXPECT_EQ(HitTargetType::ALLY.hittable(c.meHost, *c.you), c.ally) << c.what;
    EXPECT_TRUE(HitTargetType::ALL.hittable(c.meHost, *c.you)) << c.what;
  }
}

// The level depends on whether a skill is running and whether there is a level map. A skill found
// in the map gives its level, 7; one missing from it gives 0; with no skill or no map the level is
// 1. So 0 and 1 are different answers and must not be merged.
TEST(HitTest, ASpotIsMadeFromWhatTheAttackersHostIsDoing) {
  struct Case {
    const char* what;
    std::string skill;
    bool hasSkillMap;
    // A negative value leaves the map empty, which sets up the row for a missing skill.
    std::int32_t levelInMap;
    std::int32_t level;
    const Element* element;
  };
  const std::vector<Case> cases{
      {"no skill", "", true, 7, 1, &Element::NORMAL},
      {"a skill the map holds", "FIRE_BALL", true, 7, 7, &Element::FIRE},
      {"a skill the map lacks", "FIRE_BALL", true, -1, 0, &Element::FIRE},
      {"no skill-level map", "FIRE_BALL", false, 7, 1, &Element::FIRE},
  };
  for (const Case& c : cases) {
    // A new rig for each row keeps the recorded spots at exactly one, so index 0 is this row's
    // request.
    HitRig rig;
    Bod& host = rig.add(rig.screen.player, "host");
    host.setAlias("A");
    host.otherState->specialSkillMode = true;
    host.state().skill = c.skill;
    // Without a skill the state has no element either, and the request must fall back to NORMAL
    // instead of carrying the null.
    host.state().element = c.skill.empty() ? nullptr : &Element::FIRE;
    host.info().hasSkillMap = c.hasSkillMap;
    if (c.levelInMap >= 0) host.info().levels.byName = {{"FIRE_BALL", c.levelInMap}};
    const auto hit = Hit::hit(Power::pow(10, 0, 0));
    hit->createSpot(host.ggetAsAttacker(), nullptr);
    ASSERT_EQ(rig.services.spots.size(), 1u) << c.what;
    const Hits::HitSpotRequest& r = rig.services.spots[0];
    EXPECT_EQ(r.hit, hit) << c.what;
    EXPECT_EQ(r.attacker.enforcer, &host) << c.what;
    EXPECT_EQ(r.skillLevel, c.level) << c.what;
    EXPECT_EQ(r.element, c.element) << c.what;
    EXPECT_EQ(r.creatingAlias, rig.book.get("A")) << c.what;
    EXPECT_TRUE(r.specialSkill) << c.what;
    EXPECT_TRUE(r.offsetCalculator) << c.what;
  }
}

TEST(SpeedAfterHitTest, GivenOnlyAtItsOwnMomentFacingRelative) {
  HitRig rig;
  Bod& attacker = rig.add(rig.screen.player, "attacker");
  const SpeedAfterHit speed =
      SpeedAfterHit::afterSpeed(SpeedBase::zzz(), 3, 0, 3, &SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);
  // A call for another moment, or the empty speed, must leave the queue empty, so the single entry
  // found later can only come from the matching call.
  speed.executeWhenTimingMatch(SpeedAfterHitTiming::AFTER_GUARD_EXTENTION, attacker);
  SpeedAfterHit::EMPTY()->executeWhenTimingMatch(SpeedAfterHitTiming::NO_APPLY, attacker);
  EXPECT_TRUE(attacker.queued().empty());
  speed.executeWhenTimingMatch(SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION, attacker);
  ASSERT_EQ(attacker.queued().size(), 1u);
  EXPECT_EQ(attacker.queued()[0], Speed(TypeEx::sss(), 168, 0, 168));
  // Facing left at the physics step, x is mirrored.
  attacker.spaceState->dir.isLeft = true;
  // This entry was queued before the turn, so the facing is applied when the speed is read, not
  // when it is queued. Only x changes sign; z stays 168.
  EXPECT_EQ(attacker.queued()[0], Speed(TypeEx::sss(), -168, 0, 168));
}

TEST(AfterHitExtentionTest, AWindowReservesAFollowUpTheFighterHasAnActionFor) {
  HitRig rig;
  Bod& fighter = rig.add(rig.screen.player, "fighter");
  HAlias& a = *rig.book.get("A");
  // The follow-ups hold pointers to these predicates, so both must outlive the table and the alias
  // that is given its rows.
  const OwnerPred always = [](Owner&) { return true; };
  const OwnerPred never = [](Owner&) { return false; };
  // Of the two follow-up names only B gets an action list. DASH_A has none, so a condition that
  // holds is not enough to reserve it.
  rig.plane.lists["B"] = {&rig.stand};
  fighter.setAlias("A");

  struct Case {
    const char* what;
    std::vector<ActionAlias::AfterHitTo> followUps;
    std::vector<std::string> reserved;
    int runs;  // until the window is gone
  };
  const std::vector<Case> cases{
      {"no follow-ups: ten runs, nothing reserved", {}, {}, 10},
      {"a follow-up without an action", {{"DASH_A", &always}}, {}, 10},
      {"a follow-up whose condition fails", {{"B", &never}}, {}, 10},
      {"a follow-up with an action", {{"DASH_A", &always}, {"B", &always}}, {"B"}, 1},
  };
  for (const Case& c : cases) {
    a.after = c.followUps;
    // Cleared before the window opens, so that a reservation from an earlier row cannot be taken
    // for this row's.
    fighter.state().ts.outerTransAndProcRsv.reflesh();
    AfterHitExtention::create(fighter);
    int runs = 0;
    // The cap of 20 lies above the ten runs a window lasts, so one that never closes fails the
    // count below instead of hanging the test. A reservation closes the window early: the last row
    // needs one run.
    while (!fighter.afterHitExtentions.list().empty() && runs < 20) {
      rig.step();
      ++runs;
    }
    EXPECT_EQ(runs, c.runs) << c.what;
    EXPECT_EQ(fighter.state().reserved(), c.reserved) << c.what;
  }
  fighter.fighter = false;
  EXPECT_THROW(AfterHitExtention::create(fighter), core::IllegalStateException);
}

}  // namespace
}  // namespace hittest
