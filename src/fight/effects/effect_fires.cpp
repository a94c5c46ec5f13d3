#include "fight/effects/effect_fires.h"

#include <utility>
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

FiredFromParticle::FiredFromParticle(const ParticleSubOwner& subOwner,
                                     std::weak_ptr<const Aura::EPCDprovider> particle)
    : live_(std::move(particle)), point_(subOwner.ggetLandFixedCoord()), left_(subOwner.isLeft()) {}

arithmetic::Dim3 FiredFromParticle::ggetLandFixedCoord() const {
  if (const auto particle = live_.lock()) point_ = particle->ggetLandFixedCoord();
  return point_;
}

bool FiredFromParticle::isLeft() const {
  if (const auto particle = live_.lock()) left_ = particle->isLeft();
  return left_;
}

namespace {

// The effect of the creator, or null (logged once per firing) when its key names none.
const Aura::Effect* effectOf(const Aura::EffectCreator& creator, bool& unknownLogged) {
  const Aura::Effect* effect = creator.effect();
  if (effect == nullptr && !unknownLogged) {
    unknownLogged = true;
    core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
  }
  return effect;
}

std::shared_ptr<Aura::EffectState> startOn(const Aura::EffectCreator& creator,
                                           const Aura::EPCDprovider& provider,
                                           std::shared_ptr<FightEffectSide> side, Fight& fight) {
  WorldState& world = *fight.worldState;
  // From the fight's pools, back there once the world's effect list drops the state (its
  // timeline and particles done) and the screen manager has advanced it; its side goes with it.
  auto state = fight.pools().of<Aura::EffectState>().make(creator, fight.camera, &provider, std::move(side), nullptr,
                                                          world.effects().moverKeys);
  world.effects().effectStatesRsv.push_back(state);
  return state;
}

// The sub-owner's particle as its effect holds it (a particle answers only from its own
// values, so it can be asked as long as it exists); empty when its effect does not hold it.
std::weak_ptr<const Aura::EPCDprovider> heldParticle(const ParticleSubOwner& subOwner) {
  const Aura::ParticleState* particle = subOwner.particleState;
  const Aura::EffectState* effect = particle ? particle->effectState : nullptr;
  if (!effect) return {};
  for (const auto& held : effect->particleStates.list()) {
    if (held.get() == particle) return std::shared_ptr<const Aura::EPCDprovider>(held, particle);
  }
  return {};
}

}  // namespace

std::shared_ptr<Aura::EffectState> EffectStarts::start(const Aura::EffectCreator& creator,
                                                       const Aura::EPCDprovider& provider,
                                                       const Attacker& attacker, Fight* fight,
                                                       bool& unknownLogged) {
  if (effectOf(creator, unknownLogged) == nullptr || !fight || !fight->worldState) return nullptr;
  return startOn(creator, provider, fight->pools().of<FightEffectSide>().make(attacker, fight), *fight);
}

std::shared_ptr<Aura::EffectState> EffectStarts::startFrom(const Aura::EffectCreator& creator,
                                                           const ParticleSubOwner& subOwner,
                                                           const Attacker& attacker, Fight* fight,
                                                           bool& unknownLogged) {
  if (effectOf(creator, unknownLogged) == nullptr || !fight || !fight->worldState) return nullptr;
  auto side = fight->pools().of<FightEffectSide>().make(attacker, fight);
  const Aura::EPCDprovider& standsOn = side->firedFrom.emplace(subOwner, heldParticle(subOwner));
  return startOn(creator, standsOn, std::move(side), *fight);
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
    if (Owner* enemy = owner->eyeNearest(owner->otherTeamFighters()))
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
  EffectStarts::startFrom(*effectCreator, *subOwner, subOwner->attacker(), subOwner->ggetFight(),
                          unknownLogged_);
}

}  // namespace fight
