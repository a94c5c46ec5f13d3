/*
 * Builds the hit spots, disablers and follow-up effects of the named attacking effects and hands
 * them to the loaded effects in one pass. The small helpers make conditions and spots; argSet
 * combines them, and its set lambda finds each effect by key and adds the finished list. The
 * conditions outlive argSet inside those arguments, so they capture their numbers by value.
 * Chained effects are named by key: BOMB_THREE fires RED_FLASH, and MAGMA_SEED fires MAGMA.
 */
#include "fight/effects/effects_table.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/diag_log.h"
#include "fight/settlement/effect_hit_spot.h"
#include "motion/effect.h"
#include "motion/particle_state.h"

namespace fight {

namespace {

using Aura::Effects;
using Aura::ParticleDisabler;
using Aura::ParticleState;
using Triple = SpeedBase::Triple;

// One name serves both the spots' particle filter and the creators and disablers below, so a
// particle under another name gets no spot from this table.
constexpr std::string_view HIT = "HIT";
// Levels are passed as text, so the compiler cannot catch a misspelt one.
constexpr std::string_view FINISH_AWAY = "FINISH_AWAY";
constexpr std::string_view BEND_BACK = "BEND_BACK";

// ---------------------------------------------------------------- conditions
ParticleDisabler::DisableWhen afterHitAbove(std::int32_t n) {
  // The comparison is strict: with n = 9 the condition is false at afterHitFrame 9 and first true
  // at 10.
  return [n](const ParticleState& p) { return p.afterHitFrame > n; };
}
bool onGround(const ParticleState& p) {
  return p.ggetLandFixedCoord().z() <= 0.0;
}
// Has the same signature as onGround, so its address can stand wherever a DisableWhen is expected.
bool always(const ParticleState&) {
  return true;
}
EffectHitSpot::SpotWhen frameIs(std::int32_t n) {
  return [n](const ParticleState& p) { return p.frame == n; };
}
// n must not be 0, because of the modulo. With n = 3 it holds at frames 0, 3, 6 and so on, so in
// WATER_BALL it never coincides with the single spot of frame 1. THUNDER_BALL uses its own lambda
// to stop the series: its last multiple of 3 below 31 is 30, and the stronger spot follows at 32.
EffectHitSpot::SpotWhen frameEvery(std::int32_t n) {
  return [n](const ParticleState& p) { return p.frame % n == 0; };
}

ParticleDisabler disabler(std::vector<ParticleDisabler::DisableWhen> whens) {
  return ParticleDisabler::particleDisabler(std::move(whens));
}

// ---------------------------------------------------------------- hit spots
// A spot of "HIT" particles: made while `when` holds; power punch/kick/magic; knockback of the
// level with speed (x, 0, z) relative to `bases`, times 56; it ends after deadFrame frames.
std::shared_ptr<EffectHitSpot> spot(EffectHitSpot::SpotWhen when, Power power, std::string_view level,
                                    Triple bases, double x, double z, std::int32_t deadFrame) {
  // The sideways speed is fixed at 0.0. The sign of x matters: HEART passes -5, which pushes the
  // opposite way along x from the 5 that STAR passes.
  return std::make_shared<EffectHitSpot>(
      [](const Aura::ParticleStateIF& p) { return p.particleName() == HIT; }, std::move(when), power, level,
      SpeedWithBase::speed(bases, x, 0.0, z), deadFrame);
}

// The suppliers share ownership of the spots, so a spot stays alive after the caller's own pointer
// is gone.
Aura::MarkingerForEffect spots(std::vector<std::shared_ptr<EffectHitSpot>> list) {
  std::vector<Aura::MarkingerForEffect::Supplier> suppliers(list.begin(), list.end());
  return Aura::MarkingerForEffect(std::move(suppliers));
}

}  // namespace

void EffectsTable::argSet(const std::function<Aura::Effect*(std::string_view key)>& effect,
                          const Aura::AuraContext* ZORQ) {
  // The argument list is built before the lookup, so for a missing effect it is simply dropped and
  // the next set call goes on. An empty effect function is treated like a missing effect for each
  // key. Capturing by reference is enough because set is used only while argSet runs.
  const auto set = [&effect](std::string_view key, std::vector<Aura::AuraArg> args) {
    Aura::Effect* e = effect ? effect(key) : nullptr;
    if (!e) {
      core::log::write("named effect " + std::string(key) + " has no effect file; it stays without gameplay");
      return;
    }
    e->addArgs(std::move(args));
  };
  // The same test as onGround, for creators, whose condition takes the ParticleStateIF interface.
  // Height exactly 0 already counts as ground.
  const auto onGroundIF = [](const Aura::ParticleStateIF& p) {
    return p.particleLandFixedCoord().z() <= 0.0;
  };
  // Takes whole numbers only. SAKURA_LEAF's 8.2 and THUNDERBOLT's 30.3 call Power::pow directly,
  // since here they would be cut to 8 and 30.
  const auto pow = [](std::int32_t p, std::int32_t k, std::int32_t m) { return Power::pow(p, k, m); };

  {
    // Held in a local so that onLand can be set on the same object that spots() then shares. The
    // spot's own disabler holds from afterHitFrame 10, the effect's from 30.
    auto ice = spot(frameIs(1), pow(0, 0, 40), FINISH_AWAY, SpeedBase::zzz(), 4, 1, 49);
    ice->onLand(disabler({afterHitAbove(9)}));
    set(Effects::ICE_THREE, {disabler({afterHitAbove(29)}), spots({ice})});
  }
  {
    // RED_FLASH is given twice: to the spot's onLand, and to the effect for a HIT particle at or
    // below the ground. The disabler beside the second uses the same ground test, so changing one
    // condition means changing the other.
    auto bomb = spot(frameIs(1), pow(0, 0, 18), FINISH_AWAY, SpeedBase::zzz(), 3.5, 2, 199);
    bomb->onLand(disabler({&always}),
                 Aura::EffectCreatorPackForEffect::ecs(Aura::EffectCreator::eatForParticle(
                     std::string(HIT), std::string(Effects::RED_FLASH), false, 1, ZORQ)));
    set(Effects::BOMB_THREE,
        {ParticleDisabler::particleDisabler(std::string(HIT), &onGround), spots({bomb}),
         Aura::EffectCreatorPackForEffect::ecs(Aura::EffectCreator::eatForParticle(
             std::string(HIT), onGroundIF, std::string(Effects::RED_FLASH), false, 1, ZORQ))});
  }
  set(Effects::MAGMA_SEED, {ParticleDisabler::particleDisabler(std::string(HIT), &onGround),
                            spots({spot(frameEvery(3), pow(0, 0, 16), BEND_BACK, SpeedBase::mzz(), 1, 1, 1)}),
                            Aura::EffectCreatorPackForEffect::ecs(Aura::EffectCreator::eatForParticle(
                                std::string(HIT), onGroundIF, std::string(Effects::MAGMA), false, 1, ZORQ))});
  set(Effects::MAGMA,
      {spots({spot(frameEvery(3), pow(0, 0, 14), FINISH_AWAY, SpeedBase::zzz(), 0.5, 2, 1)})});
  set(Effects::SAKURA_LEAF,
      {spots({spot(frameEvery(5), Power::pow(0.0, 0.0, 8.2), FINISH_AWAY, SpeedBase::mmm(), 3, 1, 1)})});
  set(Effects::WATER_BALL,
      {spots({spot(frameEvery(3), pow(0, 0, 10), FINISH_AWAY, SpeedBase::mmm(), 3, 1, 1),
              spot(frameIs(1), pow(0, 0, 29), FINISH_AWAY, SpeedBase::mmm(), 3, 1, 99)})});
  set(Effects::RED_FLASH,
      {spots({spot(frameIs(1), pow(0, 0, 24), FINISH_AWAY, SpeedBase::zzz(), 4.5, 3, 19)})});
  set(Effects::GREEN_FLASH,
      {spots({spot(frameIs(1), pow(0, 0, 85), FINISH_AWAY, SpeedBase::zzz(), 5, 5, 19)})});
  set(Effects::THUNDERBOLT,
      {spots({spot(frameIs(1), Power::pow(0.0, 0.0, 30.3), FINISH_AWAY, SpeedBase::zzz(), 3, 2, 7)})});
  set(Effects::TORNADO,
      {disabler({afterHitAbove(29)}),
       spots({spot(frameEvery(3), pow(0, 0, 12), FINISH_AWAY, SpeedBase::mmm(), 3, 1, 2)})});
  set(Effects::HEART, {disabler({afterHitAbove(29)}),
                       spots({spot(frameIs(1), pow(0, 0, 86), FINISH_AWAY, SpeedBase::zzz(), -5, 2, 99)})});
  {
    auto hadoh = spot(frameIs(1), pow(10, 10, 53), FINISH_AWAY, SpeedBase::zzz(), 5, 2, 31);
    // The condition holds at any afterHitFrame, unlike FIRE_BALL's, which needs more than 14.
    // HADOH has no disabler of its own besides this one.
    hadoh->onLand(disabler({&always}));
    set(Effects::HADOH, {spots({hadoh})});
  }
  set(Effects::FIRE_BALL,
      {disabler({afterHitAbove(14)}),
       spots({spot(frameIs(1), pow(1, 1, 38), FINISH_AWAY, SpeedBase::zzz(), 5, 2, 31)})});
  set(Effects::THUNDER_BALL,
      {disabler({afterHitAbove(29)}),
       spots({spot([](const ParticleState& p) { return p.frame % 3 == 0 && p.frame < 31; }, pow(0, 0, 10),
                   FINISH_AWAY, SpeedBase::mmm(), 3, 1, 31),
              spot(frameIs(32), pow(0, 0, 25), FINISH_AWAY, SpeedBase::mmm(), 3, 3, 31)})});
  set(Effects::STAR, {disabler({afterHitAbove(29)}),
                      spots({spot(frameIs(1), pow(0, 0, 85), FINISH_AWAY, SpeedBase::zzz(), 5, 2, 99)})});
  // Each star fall gets argument objects of its own.
  for (const std::string& key : Effects::starFalls()) {
    set(key, {disabler({&onGround, afterHitAbove(4)}),
              spots({spot(frameIs(1), pow(0, 0, 10), FINISH_AWAY, SpeedBase::zzz(), 5, 0.5, 199)})});
  }
  set(Effects::BURNING_ARROW,
      {disabler({afterHitAbove(29)}),
       spots({spot(frameIs(1), pow(0, 0, 88), FINISH_AWAY, SpeedBase::zzz(), 8, 2, 99)})});
  set(Effects::MOON_EXPROSION_01,
      {spots({spot(frameIs(1), pow(0, 0, 10), FINISH_AWAY, SpeedBase::zzz(), 2, 2, 99)})});
  set(Effects::MOON_EXPROSION_02,
      {spots({spot(frameIs(7), pow(0, 0, 76), FINISH_AWAY, SpeedBase::zzz(), 5, 3, 99)})});
}

}  // namespace fight
