#include "motion/particle_disabler.h"

#include <memory>

#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace Aura {

const ParticleDisabler& ParticleDisabler::EMPTY() {
  static const ParticleDisabler empty;
  return empty;
}

ParticleDisabler ParticleDisabler::particleDisabler(std::string particleName, DisableWhen killWhen) {
  // The name and the condition are kept by the disabler (its copies share them), and the condition
  // only points at them: a running effect copies its conditions whenever one starts, in a fight
  // frame, and a function holding no more than a pointer is copied without the heap. Disablers
  // live with the effect table or hit definition that holds them, for the whole run.
  auto named = std::make_shared<const Named>(Named{std::move(particleName), std::move(killWhen)});
  const Named* n = named.get();
  ParticleDisabler disabler({[n](const ParticleState& p) {
    return p.particleName() == n->name && n->killWhen && n->killWhen(p);
  }});
  disabler.named_.push_back(std::move(named));
  return disabler;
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
