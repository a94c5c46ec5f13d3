#include "fight/owner/particle_sub_owner.h"

#include "core/object_pool.h"
#include "fight/loop/fight.h"
#include "fight/seams/particle_hit_marking.h"
#include "motion/effect_state.h"
#include "render/particle_image.h"

namespace fight {

// ---------------------------------------------------------------------------- effect manager
EffectManagerForSubOwner::EffectManagerForSubOwner(ParticleSubOwner& subOwner,
                                                   const Aura::EffectCreatorPackForEffect& pack)
    : particle(&subOwner) {
  // Kept from particle to particle while the pool keeps the sub-owner: room for a few firings.
  effectCreatorFires.reserve(4);
  appendFires(*subOwner.particleState, pack);
}

void EffectManagerForSubOwner::reflesh(ParticleSubOwner& subOwner,
                                       const Aura::EffectCreatorPackForEffect& pack) {
  particle = &subOwner;
  effectCreatorFires.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  appendFires(*subOwner.particleState, pack);
  frame = 0;
}

void EffectManagerForSubOwner::clear() {
  effectCreatorFires.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  endPooledLife();
}

void EffectManagerForSubOwner::appendFires(Aura::ParticleState&,
                                           const Aura::EffectCreatorPackForEffect& pack) {
  // From the fight's pool, back there once this manager's list drops the firing (its count
  // fired) or the sub-owner goes, and the fight has advanced it.
  Fight* fight = particle->ggetFight();
  core::Pool<EffectCreatorFireSubOwner>* pool =
      core::poolOf<EffectCreatorFireSubOwner>(fight ? &fight->pools() : nullptr);
  pack.forEachCreatorFor(*particle->particleState, [&](const Aura::EffectCreator& creator) {
    effectCreatorFires.list().push_back(core::makeShared(pool, *particle, creator));
  });
}

Tree::FrameProceeder* EffectManagerForSubOwner::ggetFrameProceeder() {
  return particle->ggetFrameProceeder();
}

// ---------------------------------------------------------------------------- sub-owner
ParticleSubOwner::ParticleSubOwner(Aura::ParticleState& particleState, const Attacker& attacker, Fight* fight,
                                   const Aura::MarkingerForEffect& markinger,
                                   const Aura::EffectCreatorPackForEffect& ecs)
    : SubOwner(attacker, fight),
      particleState(&particleState),
      spots(markinger.attachListTo(particleState)),
      effectManager(*this, ecs) {
  Tree::FrameGroup::join(effectManager);
  // Kept from particle to particle while the pool keeps it.
  spots.reserve(4);
  makeMarkingerState(fight);
}

void ParticleSubOwner::makeMarkingerState(Fight* fight) {
  if (fight && fight->particleHitMarking && !spots.empty())
    _markingerState = fight->particleHitMarking->markingerState(*this, spots);
}

void ParticleSubOwner::reuse(Aura::ParticleState& state, const Attacker& attacker, Fight* fight,
                             const Aura::MarkingerForEffect& markinger,
                             const Aura::EffectCreatorPackForEffect& ecs) {
  // Every field as the constructor leaves it, in declaration order.
  reuseSubOwner(attacker, fight);
  particleState = &state;
  spots.clear();
  markinger.attachListTo(state, spots);
  _markingerState.reset();
  effectManager.reflesh(*this, ecs);
  children_ = {};
  makeMarkingerState(fight);
}

void ParticleSubOwner::poolReturn() {
  // In the order the destructor lets them go.
  effectManager.clear();
  _markingerState.reset();
  spots.clear();
  returnSubOwner();
  particleState = nullptr;
}

void ParticleSubOwner::onSpotLanded(const Aura::EffectCreatorPackForEffect& pack,
                                    const Aura::ParticleDisabler& disabler) {
  effectManager.appendFires(*particleState, pack);
  particleState->effectState->particleDisablerState.merge(disabler);
}

std::optional<render::CommonRenderer::F> ParticleSubOwner::fromInfo() const {
  const Aura::ParticleSnap* u = particleState->snap();
  if (!u || !u->particleImage) return std::nullopt;
  return render::CommonRenderer::F(u->particleImage->scr, static_cast<std::int64_t>(frame));
}

void ParticleSubOwner::runAndRunChildren() {
  // The particle's lines and its own that the step reads, asked for at once (a crowd's particles
  // have left the cache since the particle's own step).
  particleState->prefetchStep();
  __builtin_prefetch(&hitSpots);
  __builtin_prefetch(&effectManager, 1);
  __builtin_prefetch(&effectManager.effectCreatorFires);
  // Its attacker and fight, which its registration reads, follow its effector param.
  __builtin_prefetch(&effectorParam_ + 1);
  run();
  using Tree::TreeRunnerEx;
  // The children ggetChildren gives, in its order, without filling its slots: each is always
  // the same object of the same kind (the markinger state comes and goes with the spots).
  TreeRunnerEx::runChildOf(&particleState->_effectorStates);
  TreeRunnerEx::runChildOf(&particleState->feffectorState);
  TreeRunnerEx::runChild(_markingerState.get());
  TreeRunnerEx::runChildOf(&hitSpots);
  TreeRunnerEx::runChildOf(&particleState->moverState);
  TreeRunnerEx::runChildOf(&effectManager);
  Tree::TreeRunnerWithFrameEx::registFrameProceed(*this);
}

void ParticleSubOwner::frameIncrement() {
  Tree::FrameGroup::advance(effectManager);
  SubOwner::frameIncrement();
}

Tree::Children ParticleSubOwner::ggetChildren() {
  children_ = {&particleState->_effectorStates, &particleState->feffectorState,
               _markingerState.get(),           &hitSpots,
               &particleState->moverState,      &effectManager};
  return children_;
}

}  // namespace fight
