#include "fight/effects/effect_fires.h"

#include <vector>

#include "core/diag_log.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/seams/particle_hit_marking.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/world_state.h"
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
  auto subOwner = std::make_shared<ParticleSubOwner>(particle, attacker, fight,
                                                     effect.markingerWithParticlePred.attachListTo(particle),
                                                     effect.effectCreator);
  particle.auraManager = &subOwner->effectManager;
  return subOwner;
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
  auto state = std::make_shared<Aura::EffectState>(creator, fight->camera, &provider,
                                                   std::make_shared<FightEffectSide>(attacker, fight),
                                                   nullptr, world->effects().moverKeys);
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
