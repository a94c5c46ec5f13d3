#include "fight/owner/particle_sub_owner.h"

#include "fight/loop/fight.h"
#include "fight/seams/particle_hit_marking.h"
#include "motion/effect_state.h"
#include "render/particle_image.h"

namespace fight {

// ---------------------------------------------------------------------------- effect manager
EffectManagerForSubOwner::EffectManagerForSubOwner(ParticleSubOwner& subOwner,
                                                   const Aura::EffectCreatorPackForEffect& pack)
    : particle(&subOwner) {
  appendFires(*subOwner.particleState, pack);
}

void EffectManagerForSubOwner::reflesh(ParticleSubOwner& subOwner,
                                       const Aura::EffectCreatorPackForEffect& pack) {
  particle = &subOwner;
  effectCreatorFires.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  appendFires(*subOwner.particleState, pack);
  frame = 0;
}

void EffectManagerForSubOwner::appendFires(Aura::ParticleState&,
                                           const Aura::EffectCreatorPackForEffect& pack) {
  for (const Aura::EffectCreator* creator : pack.creatorsFor(*particle->particleState))
    effectCreatorFires.list().push_back(std::make_shared<EffectCreatorFireSubOwner>(*particle, *creator));
}

Tree::FrameProceeder* EffectManagerForSubOwner::ggetFrameProceeder() {
  return particle->ggetFrameProceeder();
}

// ---------------------------------------------------------------------------- sub-owner
ParticleSubOwner::ParticleSubOwner(Aura::ParticleState& particleState, const Attacker& attacker, Fight* fight,
                                   std::vector<const Aura::SpotSupplierWithEffectJudge*> spots,
                                   const Aura::EffectCreatorPackForEffect& ecs)
    : SubOwner(attacker, fight),
      particleState(&particleState),
      spots(std::move(spots)),
      effectManager(*this, ecs) {
  if (fight && fight->particleHitMarking && !this->spots.empty())
    _markingerState = fight->particleHitMarking->markingerState(*this, this->spots);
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

Tree::Children ParticleSubOwner::ggetChildren() {
  children_ = {&particleState->_effectorStates, &particleState->feffectorState,
               _markingerState.get(),           &hitSpots,
               &particleState->moverState,      &effectManager};
  return children_;
}

}  // namespace fight
