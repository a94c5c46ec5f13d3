/*
 * Carries one effect from its creator to its death. Construction or reuse puts the effect's
 * timeline into effectArgStates, the runner tree then works through the four children, and
 * deadCheck tells when the state can go. A pooled state alternates between reuse and poolReturn,
 * so a field added to the class has to be set in both constructors and in reuse, and let go in
 * poolReturn if it owns something.
 */
#include "motion/effect_state.h"

#include "core/exceptions.h"
#include "motion/effect.h"
#include "motion/particle_state.h"
#include "render/camera_r.h"
#include "render/effector_state.h"
#include "render/scr_manager_fp.h"

namespace Aura {

Tree::FrameProceeder* EffectArgState::ggetFrameProceeder() {
  return effectState->sm();
}

bool EffectSleepState::deadCheck() {
  return frame >= effectSleep->sleepFrame;
}

EffectState::EffectState(const EffectCreator& creator, render::CameraR* camera,
                         const EPCDprovider* epcdProvider, std::shared_ptr<EffectFight> fight,
                         EffectManager* emForTool, SpaceState::MoverKeyPool& moverKeys)
    : effectCreator(&creator),
      camera(camera),
      epcdProvider(epcdProvider),
      fight(std::move(fight)),
      particleDisablerState(
          *this, creator.effect() ? creator.effect()->particleDisabler : ParticleDisabler::EMPTY()),
      emForTool(emForTool),
      moverKeys(&moverKeys),
      effect_(creator.effect() ? creator.effect() : &Effect::EMPTY()),
      children_{&effectArgStates, &particleStates, &particleSubOwners, &particleDisablerState} {
  // A state lives in a pool and plays one effect after another: its lists are sized once for
  // what an effect usually holds.
  effectArgStates.reserve(8);
  particleStates.reserve(16);
  particleSubOwners.reserve(16);
  // Comes last because it hands out *this: the creator, fight and lists are in place by then.
  effect_->appendArgStates(*this, effectArgStates.list());
}

// The null creator and mover keys rule out homing(), baseCoordDecision() and refleshedClone()
// until reuse has run; effect() already answers the empty effect.
EffectState::EffectState(core::PoolSpare)
    : effectCreator(nullptr),
      camera(nullptr),
      epcdProvider(nullptr),
      particleDisablerState(*this, ParticleDisabler::EMPTY()),
      emForTool(nullptr),
      moverKeys(nullptr),
      effect_(&Effect::EMPTY()),
      children_{&effectArgStates, &particleStates, &particleSubOwners, &particleDisablerState} {
  effectArgStates.reserve(8);
  particleStates.reserve(16);
  particleSubOwners.reserve(16);
}

EffectState::~EffectState() = default;

const EffectState::Holder& EffectState::holder() const {
  // With a null provider the two pointers match from the start, so the default Holder, both
  // members null, is returned.
  if (holderOf_ != epcdProvider) {
    auto* provider = const_cast<EPCDprovider*>(epcdProvider);
    holder_ = provider ? Holder{provider->holderNode(), provider->holderEffectors()} : Holder{};
#ifndef NDEBUG
    // A holder that is a node or a keeper of effector states says so; one that is neither may
    // answer for what it stands for (a previewed motion's host answers its motion state).
    auto* node = dynamic_cast<Tree::TreeRunnerWithFrame*>(provider);
    auto* effectors = dynamic_cast<render::EffectorStatesProvider*>(provider);
    if ((node && holder_.node != node) || (effectors && holder_.effectors != effectors) ||
        (!node && !effectors && (holder_.node == nullptr) != (holder_.effectors == nullptr)))
      throw core::IllegalStateException("an effect's holder does not answer what it is");
#endif
    holderOf_ = epcdProvider;
  }
  return holder_;
}

void EffectState::reuse(const EffectCreator& creator, render::CameraR* newCamera,
                        const EPCDprovider* provider, std::shared_ptr<EffectFight> newFight,
                        EffectManager* newEmForTool, SpaceState::MoverKeyPool& newMoverKeys) {
  // Every field as the constructor leaves it; the lists were emptied when the last life ended.
  endPooledLife();
  previewEra = 0;
  effectCreator = &creator;
  camera = newCamera;
  epcdProvider = provider;
  // Cleared because a new provider may sit at the old one's address, where the comparison in
  // holder() would keep the previous answer.
  holderOf_ = nullptr;
  holder_ = {};
  fight = std::move(newFight);
  particleDisablerState.reflesh(
      *this, creator.effect() ? creator.effect()->particleDisabler : ParticleDisabler::EMPTY());
  emForTool = newEmForTool;
  moverKeys = &newMoverKeys;
  effect_ = creator.effect() ? creator.effect() : &Effect::EMPTY();
  effect_->appendArgStates(*this, effectArgStates.list());
}

void EffectState::poolReturn() {
  // In the order the destructor lets them go.
  endPooledLife();
  particleDisablerState.disableWhens.clear();
  particleSubOwners.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  particleStates.reflesh(nullptr);
  effectArgStates.reflesh(Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL, nullptr);
  // Goes last, so pools() still answers while the lists above let go of their entries.
  fight.reset();
}

render::ScrManagerFP* EffectState::sm() const {
  return camera && camera->sm ? camera->sm->scrManager() : nullptr;
}

Tree::FrameProceeder* EffectState::ggetFrameProceeder() {
  return sm();
}

bool EffectState::deadCheck() {
  if (!effectArgStates.list().empty()) return false;
  for (const auto& p : particleStates.list()) {
    // A particle at count 9 still keeps the effect alive, at 10 it no longer does; null entries
    // and ended particles never hold it, and without particles an empty timeline is enough.
    if (p && !p->isEnded() && p->vanishedFrame <= 9) return false;
  }
  return true;
}

std::shared_ptr<EffectState> EffectState::refleshedClone() const {
  auto clone =
      std::make_shared<EffectState>(*effectCreator, camera, epcdProvider, fight, emForTool, *moverKeys);
  // The constructor leaves the era at 0, so it is carried over to keep the clone tied to the same
  // preview load.
  clone->previewEra = previewEra;
  return clone;
}

}  // namespace Aura
