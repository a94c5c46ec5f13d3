#include "motion/particle_disabler.h"

#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace Aura {

const ParticleDisabler& ParticleDisabler::EMPTY() {
  static const ParticleDisabler empty;
  return empty;
}

ParticleDisabler ParticleDisabler::particleDisabler(std::string particleName, DisableWhen killWhen) {
  return ParticleDisabler(
      {[name = std::move(particleName), killWhen = std::move(killWhen)](const ParticleState& p) {
        return p.particleName() == name && killWhen && killWhen(p);
      }});
}

void ParticleDisablerState::run() {
  if (disableWhens.empty()) return;
  for (const auto& p : effectState->particleStates.list()) {
    if (!p) continue;
    for (const ParticleDisabler::DisableWhen& when : disableWhens) {
      if (when && when(*p)) {
        p->kill();
        break;
      }
    }
  }
}

}  // namespace Aura
