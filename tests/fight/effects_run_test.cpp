// Effects in a fight: owners' firings start effects in the world from the next frame, every
// particle runs with a sub-owner (its mover steps twice a frame and still advances once), the
// sub-owners are dropped and the effect dies, and the named effects' gameplay.
#include <gtest/gtest.h>

// First: the fixture names fight's SpaceState unqualified, before the movers' namespace of the
// same name is seen.
#include "fight_fixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "body/pose.h"
#include "core/kelvanes_text.h"
#include "fight/settlement/effect_hit_spot.h"
#include "fight/effects/effect_manager_for_owner.h"
#include "fight/effects/effects_table.h"
#include "fight/settlement/guard_extension.h"
#include "fight/hits/hit.h"
#include "fight/settlement/hit_spot.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/settlement/owner_hit_lists.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/effects/world_effects.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"
#include "render/camera_r.h"
#include "render/particle_image.h"
#include "render/render_to_info.h"
#include "render/scr_manager_fp.h"

namespace fighttest {
namespace {

using arithmetic::Dim3;
using Aura::Effect;
using Aura::EffectCreator;
using Aura::EffectState;
using Aura::ParticleState;

// Makes every draw of its target fully transparent from its own frame `from` on.
struct FadeOut final : render::EffectorState {
  FadeOut(Tree::FrameProceeder* p, int from) : proceeder(p), from(from) {}
  void run() override {}
  bool deadCheck() override { return false; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }
  bool appliable() override { return frame >= from; }
  void affect(render::RenderToInfo& to) override { to.alpha = render::Alpha(0.0); }
  Tree::FrameProceeder* proceeder;
  int from;
};

// A fight with a catalogue of effects written inline, and the player owner firing through
// an effect manager run by its action state.
struct EffectFight : ::testing::Test {
  FightRig rig;
  render::ParticleImage image{"aura/particleImage/100/a.png"};
  Aura::AuraContext ctx;
  std::map<std::string, std::unique_ptr<Effect>, std::less<>> catalogue;
  std::vector<std::unique_ptr<EffectCreator>> creators;
  std::vector<std::unique_ptr<Aura::EffectCreatorPack>> packs;
  TestOwner& player = rig.add(rig.screen.player);
  std::unique_ptr<EffectManagerForOwner> manager;
  std::vector<std::string> log;
  int logHandle = 0;

  EffectFight() {
    ctx.particleImage = [this](const std::string&) -> const render::ParticleImage* { return &image; };
    ctx.effect = [this](const std::string& key) -> const Effect* {
      const auto at = catalogue.find(key);
      return at == catalogue.end() ? nullptr : at->second.get();
    };
    logHandle = rig.engine.log().subscribe([this](std::string_view l) { log.emplace_back(l); });
    manager = std::make_unique<EffectManagerForOwner>(player, Aura::EffectCreatorPack::EMPTY());
    player.state().onRun = [this](Owner&) { manager->runAndRunChildren(); };
  }
  ~EffectFight() override { rig.engine.log().unsubscribe(logHandle); }

  Effect& define(const std::string& key, const std::string& text) {
    auto e = std::make_unique<Effect>(&ctx, "aura/effect/" + key + ".txt", 100);
    e->effectArgs = Aura::EffectArgs::parse(&ctx, core::split(text, "\n"), 100, key);
    Effect& out = *e;
    catalogue[key] = std::move(e);
    return out;
  }
  // A creator of the player's that fires `count` times on whom the target names, at the
  // holder's own point.
  const EffectCreator& creator(const std::string& key, int count = 1,
                               const Aura::EffectTargetType* target = &Aura::EffectTargetType::HOST_OWNER) {
    creators.push_back(std::make_unique<EffectCreator>(
        &ctx, key, false, [](const Aura::EPCDprovider& p) { return p.ggetLandFixedCoord(); }, count,
        [](const Aura::OwnerParticleIF&) { return true; }, target));
    return *creators.back();
  }
  // The pack is kept for the firing's life, as an action's pack is.
  void fire(const EffectCreator& c) {
    packs.push_back(std::make_unique<Aura::EffectCreatorPack>(Aura::EffectCreatorPack::ecs(c)));
    manager->appendFires(*packs.back());
  }

  WorldEffects& world() { return rig.fight->worldState->effects(); }
  std::vector<std::shared_ptr<EffectState>> running() {
    const auto& l = world().effectStates.list();
    return {l.begin(), l.end()};
  }
  // The player stands well inside the stage, on the floor.
  void place() { player.at(3000, 1000, 0); }
};

TEST_F(EffectFight, AFiringOfThreeStartsThreeEffectsThatRunFromTheNextFrame) {
  define("WAIT", "=== s|wait|100");
  place();
  fire(creator("WAIT", 3));
  std::vector<std::size_t> reserved, runningNow;
  for (int f = 0; f < 5; ++f) {
    rig.step();
    reserved.push_back(world().effectStatesRsv.size());
    runningNow.push_back(world().effectStates.list().size());
  }
  EXPECT_EQ(reserved, (std::vector<std::size_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(runningNow, (std::vector<std::size_t>{0, 1, 2, 3, 3}));
  EXPECT_TRUE(manager->effectCreatorFires.list().empty());
  EXPECT_EQ(running()[0]->epcdProvider, &player);
}

TEST_F(EffectFight, AMissingEffectIsLoggedOnceAndCountsAsFired) {
  place();
  fire(creator("NO_SUCH_EFFECT", 2));
  rig.step(4);
  EXPECT_TRUE(manager->effectCreatorFires.list().empty());
  EXPECT_TRUE(world().effectStates.list().empty());
  int lines = 0;
  for (const auto& l : log) lines += l.find("NO_SUCH_EFFECT") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(EffectFight, ANearestEnemyFiringStandsOnTheEnemyAndStartsNothingWithoutOne) {
  define("WAIT", "=== s|wait|100");
  place();
  fire(creator("WAIT", 1, &Aura::EffectTargetType::NEAREST_ENEMY));
  rig.step(2);
  EXPECT_TRUE(world().effectStates.list().empty()) << "nobody to stand on";
  EXPECT_TRUE(manager->effectCreatorFires.list().empty()) << "the frame still counts";

  TestOwner& enemy = rig.add(rig.screen.enemy);
  enemy.at(3500, 1000, 0);
  rig.step();
  fire(creator("WAIT", 1, &Aura::EffectTargetType::NEAREST_ENEMY));
  rig.step(2);
  ASSERT_EQ(world().effectStates.list().size(), 1u);
  EXPECT_EQ(running()[0]->epcdProvider, &enemy);
}

TEST_F(EffectFight, AParticleRunsTwiceAFrameUnderItsSubOwnerAndAdvancesOnce) {
  define("RISE", "=== p|HIT|$a*40; mover: up_linear");
  place();
  fire(creator("RISE"));
  rig.step(2);  // fired in the first frame, running from the second
  ASSERT_EQ(running().size(), 1u);
  EffectState& es = *running()[0];
  ASSERT_EQ(es.particleSubOwners.list().size(), 1u);
  ParticleState& p = *es.particleStates.list()[0];
  std::vector<double> z{p.ggetLandFixedCoord().z()};
  std::vector<int> moverFrames{p.moverState.frame};
  for (int f = 0; f < 3; ++f) {
    rig.step();
    z.push_back(p.ggetLandFixedCoord().z());
    moverFrames.push_back(p.moverState.frame);
  }
  EXPECT_EQ(z, (std::vector<double>{56, 168, 280, 392}));
  EXPECT_EQ(moverFrames, (std::vector<int>{0, 1, 2, 3}));
  // Queued twice a frame under the same key.
  int draws = 0;
  for (const auto& info : rig.fight->sm()->renderInfos()) draws += info.srkey == p.moverState.uniqueKey;
  EXPECT_EQ(draws, 2);
  // Where the sub-owner stands, and in whose name it acts.
  auto* subOwner = static_cast<ParticleSubOwner*>(es.particleSubOwners.list()[0].get());
  EXPECT_EQ(subOwner->ggetLandFixedCoord(), p.ggetLandFixedCoord());
  EXPECT_EQ(subOwner->attacker().enforcer, &player);
  EXPECT_EQ(subOwner->attacker().SubOwner, subOwner);
  EXPECT_EQ(subOwner->pose(), &body::Pose::EMPTY);
  // Its children: the particle's effector states and source effector, its markings and spots,
  // the particle's mover, its effect manager.
  const Tree::Children children = subOwner->ggetChildren();
  ASSERT_EQ(children.size(), 6u);
  EXPECT_EQ(children[0], &p._effectorStates);
  EXPECT_EQ(children[1], &p.feffectorState);
  EXPECT_EQ(children[3], &subOwner->hitSpots);
  EXPECT_EQ(children[4], &p.moverState);
  EXPECT_EQ(children[5], &subOwner->effectManager);
}

TEST_F(EffectFight, InAFightTheVanishCountRisesByTwoAndTheEffectDiesAfterFiveTransparentFrames) {
  define("FADE", "=== p|HIT|$a*100");
  place();
  fire(creator("FADE"));
  rig.step(2);
  const std::shared_ptr<EffectState> es = running()[0];
  const std::shared_ptr<ParticleState> p = es->particleStates.list()[0];
  p->_effectorStates.list().push_back(std::make_shared<FadeOut>(rig.fight->sm(), 1));
  std::vector<int> counts;
  for (int f = 0; f < 10 && !world().effectStates.list().empty(); ++f) {
    rig.step();
    if (!world().effectStates.list().empty()) counts.push_back(p->vanishedFrame);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 3, 5, 7, 9, 11}));
}

TEST_F(EffectFight, AnEndedParticlesSubOwnerIsDroppedAndTheEffectDiesWithItsLastParticle) {
  define("TWO", "=== p|LONG|$a*6\n=== p|HIT|$a*2");
  place();
  fire(creator("TWO"));
  rig.step(2);
  const std::shared_ptr<EffectState> es = running()[0];
  std::vector<std::size_t> subOwners{es->particleSubOwners.list().size()};
  int frames = 1;
  while (!world().effectStates.list().empty() && frames < 20) {
    rig.step();
    ++frames;
    subOwners.push_back(es->particleSubOwners.list().size());
  }
  // HIT's two frames end at the third's advance: its sub-owner goes at that frame's check;
  // LONG's six frames end the effect at the seventh's.
  EXPECT_EQ(subOwners, (std::vector<std::size_t>{2, 2, 1, 1, 1, 1, 1}));
  EXPECT_EQ(frames, 7);
}

TEST_F(EffectFight, ParticleSpawnsStartAtTheSubOwnerInTheEnforcersName) {
  define("SPAWN", "=== p|HIT|$a*10; aura: WAIT, n");
  define("WAIT", "=== s|wait|100");
  place();
  fire(creator("SPAWN"));
  rig.step(2);
  // The spawn's firing ran under the sub-owner in the same frame; it runs from the next.
  ASSERT_EQ(world().effectStatesRsv.size(), 1u);
  auto* subOwner = static_cast<ParticleSubOwner*>(running()[0]->particleSubOwners.list()[0].get());
  const auto* standsOn = dynamic_cast<const FiredFromParticle*>(world().effectStatesRsv[0]->epcdProvider);
  ASSERT_NE(standsOn, nullptr);
  EXPECT_EQ(standsOn->live().get(), subOwner->particleState);
  auto* side = dynamic_cast<FightEffectSide*>(world().effectStatesRsv[0]->fight.get());
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->attacker.enforcer, &player);
  EXPECT_EQ(side->attacker.SubOwner, subOwner);
}

TEST_F(EffectFight, ALandedSpotAddsItsFiringsAndDisablerAndStartsTheAfterHitCount) {
  define("SHOT", "=== p|HIT|$a*50\n=== p|TAIL|$a*50");
  define("WAIT", "=== s|wait|100");
  place();
  fire(creator("SHOT"));
  rig.step(2);
  const std::shared_ptr<EffectState> es = running()[0];
  auto* subOwner = static_cast<ParticleSubOwner*>(es->particleSubOwners.list()[0].get());
  ParticleState& hit = *subOwner->particleState;
  EXPECT_EQ(hit.afterHitFrame, -1);
  // The hit's pack outlives its firings, as a hit definition does.
  const auto landPack =
      Aura::EffectCreatorPackForEffect::ecs(EffectCreator::eatForParticle("HIT", "WAIT", false, 1, &ctx),
                                            EffectCreator::eatForParticle("TAIL", "WAIT", false, 1, &ctx));
  subOwner->onSpotLanded(landPack, Aura::ParticleDisabler::particleDisabler(
                                       {[](const ParticleState& p) { return p.afterHitFrame > 1; }}));
  subOwner->onHitSettled();
  EXPECT_EQ(subOwner->effectManager.effectCreatorFires.list().size(), 1u) << "only the pair for HIT";
  std::vector<int> after;
  for (int f = 0; f < 3; ++f) {
    rig.step();
    after.push_back(hit.afterHitFrame);
  }
  EXPECT_EQ(after, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(hit.isEnded()) << "the merged condition held once the count passed 1";
  EXPECT_FALSE(es->particleStates.list()[1]->isEnded());
}

// ---------------------------------------------------------------------------- particles' hits
// A shot whose HIT particle carries a live hit spot (made here directly, as the hit rules
// would) onto an enemy; the hit fires a WAIT from HIT and from TAIL particles, and switches
// particles off once they have hit.
struct ParticleHits : EffectFight {
  TestOwner& foe = rig.add(rig.screen.enemy);
  std::shared_ptr<EffectState> es;
  ParticleSubOwner* subOwner = nullptr;
  std::shared_ptr<Hits::Hit> hit;

  void SetUp() override {
    define("SHOT", "=== p|HIT|$a*50\n=== p|TAIL|$a*50");
    define("WAIT", "=== s|wait|100");
    place();
    foe.at(3100, 1000, 0);
    fire(creator("SHOT"));
    rig.step(2);
    es = running().at(0);
    subOwner = static_cast<ParticleSubOwner*>(es->particleSubOwners.list().at(0).get());
    hit = Hits::Hit::hit(
        Power::pow(10, 0, 0), JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr),
        Aura::EffectCreatorPackForEffect::ecs(EffectCreator::eatForParticle("HIT", "WAIT", false, 1, &ctx),
                                              EffectCreator::eatForParticle("TAIL", "WAIT", false, 1, &ctx)),
        Aura::ParticleDisabler::particleDisabler(
            {[](const ParticleState& p) { return p.afterHitFrame >= 0; }}));
  }
  ParticleState& particle() { return *subOwner->particleState; }
  std::size_t fires() const { return subOwner->effectManager.effectCreatorFires.list().size(); }
  std::size_t disablers() const { return es->particleDisablerState.disableWhens.size(); }
  // A spot of the hit lands on the foe; its settlement is returned, not yet run.
  Hits::GuardExtension& land(const Attacker& by) {
    auto spot = std::make_shared<Hits::HitSpot>(hit, by, nullptr, false, nullptr, 1, nullptr);
    spot->hitAct(&foe, foe.ggetLandFixedCoord());
    return *foe.hitLists().guardExtensions.list().back();
  }
  Hits::GuardExtension& landFromParticle() { return land(Attacker(&player, subOwner)); }
};

TEST_F(ParticleHits, ALandingFromAParticleFiresItsEffectsThereAndAddsItsDisabler) {
  const std::size_t firesBefore = fires();
  const std::size_t disablersBefore = disablers();
  landFromParticle();
  EXPECT_EQ(fires(), firesBefore + 1) << "only the pair for HIT accepts the particle";
  EXPECT_EQ(disablers(), disablersBefore + 1);
  EXPECT_EQ(particle().afterHitFrame, -1) << "the count starts with the settlement, not the landing";
  EXPECT_EQ(foe.hitLists().guardExtensions.list().size(), 1u);
}

TEST_F(ParticleHits, ALandingFromTheOwnerItselfLeavesTheParticlesAlone) {
  const std::size_t firesBefore = fires();
  const std::size_t disablersBefore = disablers();
  land(player.ggetAsAttacker()).createDamage();
  EXPECT_EQ(fires(), firesBefore);
  EXPECT_EQ(disablers(), disablersBefore);
  EXPECT_EQ(particle().afterHitFrame, -1);
}

TEST_F(ParticleHits, TheFirstSettledHitStartsTheCountAndALaterOneLeavesItRunning) {
  Hits::GuardExtension& first = landFromParticle();
  Hits::GuardExtension& second = landFromParticle();
  first.createDamage();
  EXPECT_EQ(particle().afterHitFrame, 0);
  particle().afterHitFrame = 3;  // frames went by
  second.createDamage();
  EXPECT_EQ(particle().afterHitFrame, 3);
}

TEST_F(ParticleHits, ACancelledSettlementDoesNotStartTheCount) {
  Hits::GuardExtension& settlement = landFromParticle();
  settlement.killed = true;
  settlement.createDamage();
  EXPECT_EQ(particle().afterHitFrame, -1);
}

TEST_F(ParticleHits, ThroughTheFightTheSettledHitEndsTheParticleByTheAddedDisabler) {
  landFromParticle();
  rig.step(2);
  EXPECT_GE(particle().afterHitFrame, 0);
  EXPECT_TRUE(particle().isEnded());
  EXPECT_FALSE(es->particleStates.list()[1]->isEnded()) << "TAIL never hit";
}

// ---------------------------------------------------------------------------- named effects
struct NamedEffects : EffectFight {
  void argSet() {
    EffectsTable::argSet(
        [this](std::string_view key) -> Effect* {
          const auto at = catalogue.find(key);
          return at == catalogue.end() ? nullptr : at->second.get();
        },
        &ctx);
  }
  static const EffectHitSpot& spotOf(const Effect& e, std::size_t i) {
    return static_cast<const EffectHitSpot&>(*e.markingerWithParticlePred.suppliers.at(i));
  }
};

TEST_F(NamedEffects, TheTableGivesNamedEffectsTheirSpotsAndLogsMissingOnes) {
  Effect& fireBall = define("FIRE_BALL", "=== p|HIT|$a*10");
  Effect& water = define("WATER_BALL", "=== p|HIT|$a*10");
  Effect& thunder = define("THUNDER_BALL", "=== p|HIT|$a*10");
  Effect& plain = define("HIT_SPARK", "=== p|HIT|$a*10");
  argSet();

  ASSERT_EQ(fireBall.markingerWithParticlePred.suppliers.size(), 1u);
  const EffectHitSpot& f = spotOf(fireBall, 0);
  EXPECT_EQ(f.deadFrame, 31);
  EXPECT_EQ(f.awayLevel, "FINISH_AWAY");
  EXPECT_DOUBLE_EQ(f.awaySpeed.xyz_x, 5 * 56.0);
  EXPECT_DOUBLE_EQ(f.awaySpeed.xyz_z, 2 * 56.0);
  EXPECT_EQ(fireBall.particleDisabler.disableWhens.size(), 1u);
  ASSERT_EQ(water.markingerWithParticlePred.suppliers.size(), 2u);
  EXPECT_EQ(spotOf(water, 1).deadFrame, 99);
  EXPECT_TRUE(plain.markingerWithParticlePred.suppliers.empty()) << "not a named effect";

  // The thunder ball's spots: every third frame below 31, and a stronger one at 32.
  std::vector<int> weak, strong;
  rig.step();
  define("PROBE", "=== p|HIT|$a*40\n=== p|OTHER|$a*40");
  place();
  fire(creator("PROBE"));
  rig.step(2);
  ParticleState& p = *running()[0]->particleStates.list()[0];
  for (int f = 0; f < 34; ++f) {
    p.frame = f;
    if (spotOf(thunder, 0).spotWhen(p)) weak.push_back(f);
    if (spotOf(thunder, 1).spotWhen(p)) strong.push_back(f);
  }
  EXPECT_EQ(weak, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
  EXPECT_EQ(strong, (std::vector<int>{32}));
  // Only particles named HIT carry the spots.
  EXPECT_EQ(fireBall.markingerWithParticlePred.attachListTo(p).size(), 1u);
  EXPECT_TRUE(
      fireBall.markingerWithParticlePred.attachListTo(*running()[0]->particleStates.list()[1]).empty());

  int missing = 0;
  for (const auto& l : log) missing += l.find("has no effect file") != std::string::npos;
  EXPECT_EQ(missing, 27 - 3) << "every named effect but the three defined";
}

TEST_F(NamedEffects, ABombParticleOnTheGroundEndsAndStartsARedFlashWhereItLanded) {
  // Starts 200 above the player and falls 112 a frame (two steps of 56).
  define("BOMB_THREE", "=== p|HIT|$a*50; adj: 0*0*200; mover: up_linear, -1");
  define("RED_FLASH", "=== s|wait|100");
  argSet();
  place();
  fire(creator("BOMB_THREE"));
  rig.step(2);
  const std::shared_ptr<EffectState> bomb = running()[0];
  ASSERT_EQ(bomb->particleDisablerState.disableWhens.size(), 1u);
  ParticleState& p = *bomb->particleStates.list()[0];
  std::vector<double> z{p.ggetLandFixedCoord().z()};
  std::vector<bool> ended{p.isEnded()};
  std::vector<std::size_t> flashes{world().effectStatesRsv.size()};
  for (int f = 0; f < 3; ++f) {
    rig.step();
    z.push_back(p.ggetLandFixedCoord().z());
    ended.push_back(p.isEnded());
    flashes.push_back(world().effectStatesRsv.size());
  }
  // A non-homing base point is taken in the first two frames; then the fall reaches the floor,
  // where the stage clamp holds it.
  EXPECT_EQ(z, (std::vector<double>{144, 32, 0, 0}));
  EXPECT_EQ(ended, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(flashes, (std::vector<std::size_t>{0, 0, 1, 0}));
  // The bomb, all its particles ended, is gone; its red flash runs.
  const auto now = running();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(&now[0]->effect(), catalogue["RED_FLASH"].get());
  const auto* bombSubOwner = static_cast<const ParticleSubOwner*>(bomb->particleSubOwners.list()[0].get());
  const auto* standsOn = dynamic_cast<const FiredFromParticle*>(now[0]->epcdProvider);
  ASSERT_NE(standsOn, nullptr);
  EXPECT_EQ(standsOn->live().get(), bombSubOwner->particleState);
  EXPECT_EQ(standsOn->ggetLandFixedCoord().z(), 0);
}

TEST_F(NamedEffects, ABlastOutlivesTheBombThatSetItOffAndStaysWhereItLanded) {
  // The bomb ends on the floor and, its effect dead, is dropped at once; the blast makes its
  // particle only three frames later, standing on what the bomb's sub-owner last gave.
  define("BOMB_THREE", "=== p|HIT|$a*50; adj: 0*0*200; mover: up_linear, -1");
  define("RED_FLASH", "=== s|wait|3\n=== p|BLAST|$a*5");
  argSet();
  place();
  fire(creator("BOMB_THREE"));
  rig.step(5);
  const auto now = running();
  ASSERT_EQ(now.size(), 1u);
  ASSERT_EQ(&now[0]->effect(), catalogue["RED_FLASH"].get());
  const auto* standsOn = dynamic_cast<const FiredFromParticle*>(now[0]->epcdProvider);
  ASSERT_NE(standsOn, nullptr);
  EXPECT_EQ(standsOn->live(), nullptr) << "the bomb is gone with its effect";
  rig.step(5);
  ASSERT_EQ(now[0]->particleStates.list().size(), 1u);
  const Dim3 at = now[0]->particleStates.list()[0]->ggetLandFixedCoord();
  EXPECT_EQ(at.x(), 3000);
  EXPECT_EQ(at.z(), 0);
}

}  // namespace
}  // namespace fighttest
