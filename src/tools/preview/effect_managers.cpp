#include "tools/preview/effect_managers.h"

#include <algorithm>
#include <memory>

#include "core/diag_log.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace Pages {

namespace {

// A creator without a loaded effect: told once per firing, at its first run.
bool hasEffect(const Aura::EffectCreator& creator, std::int32_t appliedNum) {
  if (creator.effect() != nullptr) return true;
  if (appliedNum == 0)
    core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
  return false;
}

std::shared_ptr<Aura::EffectState> spawn(AmexEmexIF& previewer, const Aura::EffectCreator& creator,
                                         const Aura::EPCDprovider* host) {
  auto state = std::make_shared<Aura::EffectState>(creator, &previewer.camera(), host, nullptr,
                                                   &previewer.emForTool(), previewer.moverKeys());
  previewer.effectStates().list().push_back(state);
  return state;
}

// The particle as its effect holds it, to be kept while effects stand on it.
std::shared_ptr<Aura::ParticleState> heldParticle(Aura::ParticleState& particle) {
  if (!particle.effectState) return nullptr;
  for (const auto& p : particle.effectState->particleStates.list())
    if (p.get() == &particle) return p;
  return nullptr;
}

}  // namespace

void AmexEmexIF::keepHost(const std::shared_ptr<Aura::EffectState>& standing,
                          std::shared_ptr<Aura::ParticleState> host) {
  std::erase_if(kept_, [](const Kept& k) { return k.standing.expired(); });
  if (host) kept_.push_back(Kept{standing, std::move(host)});
}

void EffectCreatorFireForAmex::run() {
  if (hasEffect(*creator, appliedNum)) {
    const Aura::EffectTargetType* type = creator->targetType;
    Aura::EPCDprovider* targets[2] = {nullptr, nullptr};
    if (type == &Aura::EffectTargetType::HOST_OWNER) {
      targets[0] = amex.runningTarget();
    } else if (type == &Aura::EffectTargetType::NEAREST_ENEMY) {
      targets[0] = amex.enemyTarget();
    } else if (type == &Aura::EffectTargetType::WHOLE) {
      targets[0] = amex.runningTarget();
      targets[1] = amex.enemyTarget();
    }
    for (Aura::EPCDprovider* target : targets)
      if (target) spawn(amex, *creator, target);
  }
  ++appliedNum;
}

EffectCreatorFireForAmexParticleState::EffectCreatorFireForAmexParticleState(
    AmexEmexIF& previewer, const Aura::EffectCreator& creator, Aura::ParticleState& particle)
    : previewer(previewer), creator(&creator), particle(&particle), held(heldParticle(particle)) {}

void EffectCreatorFireForAmexParticleState::run() {
  if (creator->applyPred && !creator->applyPred(*particle)) return;
  if (hasEffect(*creator, appliedNum) && creator->targetType == &Aura::EffectTargetType::HOST_OWNER)
    previewer.keepHost(spawn(previewer, *creator, particle), held);
  ++appliedNum;
}

EffectManagerForAmex::EffectManagerForAmex(AmexIF& amex) : amex(amex) {}

void EffectManagerForAmex::appendFires(const Aura::EffectCreatorPack& pack) {
  for (const Aura::EffectCreator& creator : pack.effectCreators)
    effectCreatorFires.list().push_back(std::make_shared<EffectCreatorFireForAmex>(amex, creator));
}

void EffectManagerForAmex::appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) {
  for (const auto& pair : pack.effectCreators)
    effectCreatorFireSubOwners.list().push_back(
        std::make_shared<EffectCreatorFireForAmexParticleState>(amex, pair.second, p));
}

EffectManagerForEmex::EffectManagerForEmex(AmexEmexIF& emex) : emex(emex) {}

void EffectManagerForEmex::appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) {
  for (const auto& pair : pack.effectCreators)
    effectCreatorFireSubOwners.list().push_back(
        std::make_shared<EffectCreatorFireForAmexParticleState>(emex, pair.second, p));
}

}  // namespace Pages
