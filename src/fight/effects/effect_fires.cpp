#include "fight/effects/effect_fires.h"

#include <vector>

#include "core/diag_log.h"
#include "core/object_pool.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/seams/particle_hit_marking.h"
#include "motion/effect.h"
#include "motion/effect_state.h"

namespace fight {

namespace {
// The stage's own clamp of things moved by movers: no landing height, up to this height.
constexpr double kMoverZLimit = 10000.0;
}  // namespace

std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> FightEffectSide::createParticleSubOwner(
    Aura::ParticleState& particle) {
  const Aura::Effect& effect = particle.effectState->effect();
  // From the fight's pool, back there once its effect state's list drops it (its particle faded
  // or ended, or the effect state itself went) and the fight has advanced it.
  auto subOwner = core::makeShared(core::poolOf<ParticleSubOwner>(pools()), particle, attacker, fight,
                                   effect.markingerWithParticlePred, effect.effectCreator);
  particle.auraManager = &subOwner->effectManager;
  return subOwner;
}

core::PoolSet* FightEffectSide::pools() const {
  return fight ? &fight->pools() : nullptr;
}

Aura::EffectFight::AreaClamp FightEffectSide::moverClamp() const {
  const WorldState* world = fight ? fight->worldState.get() : nullptr;
  if (!world) return {};
  return [world](const arithmetic::Dim3& c) { return world->areaCheck(c, nullptr, kMoverZLimit); };
}

std::shared_ptr<Aura::EffectState> EffectStarts::start(const Aura::EffectCreator& creator,
                                                       const Aura::EPCDprovider& provider,
                                                       const Attacker& attacker, Fight* fight,
                                                       bool& unknownLogged) {
  if (creator.effect() == nullptr) {
    if (!unknownLogged) {
      unknownLogged = true;
      core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
    }
    return nullptr;
  }
  WorldState* world = fight ? fight->worldState.get() : nullptr;
  if (!world) return nullptr;
  // Both from the fight's pools, back there once the world's effect list drops the state (its
  // timeline and particles done) and the screen manager has advanced it; the side goes with it.
  auto state = fight->pools().of<Aura::EffectState>().make(
      creator, fight->camera, &provider, fight->pools().of<FightEffectSide>().make(attacker, fight), nullptr,
      world->effects().moverKeys);
  world->effects().effectStatesRsv.push_back(state);
  return state;
}

// ---------------------------------------------------------------------------- on an owner
Tree::FrameProceeder* EffectCreatorFireOwner::ggetFrameProceeder() {
  return owner->am;
}

const Aura::OwnerParticleIF& EffectCreatorFireOwner::holder() const {
  return *owner;
}

void EffectCreatorFireOwner::startEffect(const Aura::EffectTargetType* targetType) {
  if (targetType == &Aura::EffectTargetType::HOST_OWNER) {
    EffectStarts::start(*effectCreator, *owner, owner->ggetAsAttacker(), owner->am, unknownLogged_);
  } else if (targetType == &Aura::EffectTargetType::NEAREST_ENEMY) {
    std::vector<Owner*> enemies;
    for (Owner* o : owner->otherTeamFighters()) enemies.push_back(o);
    if (Owner* enemy = owner->eyeNearest(enemies))
      EffectStarts::start(*effectCreator, *enemy, owner->ggetAsAttacker(), owner->am, unknownLogged_);
  }
}

// ---------------------------------------------------------------------------- on a sub-owner
Tree::FrameProceeder* EffectCreatorFireSubOwner::ggetFrameProceeder() {
  return subOwner->ggetFight();
}

const Aura::OwnerParticleIF& EffectCreatorFireSubOwner::holder() const {
  return *subOwner->particleState;
}

void EffectCreatorFireSubOwner::startEffect(const Aura::EffectTargetType* targetType) {
  if (targetType != &Aura::EffectTargetType::HOST_OWNER) return;
  EffectStarts::start(*effectCreator, *subOwner, subOwner->attacker(), subOwner->ggetFight(), unknownLogged_);
}

}  // namespace fight
