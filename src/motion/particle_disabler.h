#pragma once
// ParticleDisabler: conditions that end particles of an effect early (a fireball that has hit
// something, a falling star that reached the ground). The named-effect table gives an effect
// its disabler; a landed hit may add more to the running effect (ParticleDisablerState::merge).
//
// ParticleDisablerState: the running effect's copy of the conditions, the last child of its
// effect state: every frame, after the particles and their sub-owners ran, each particle for
// which any condition holds is ended (its chain is killed; its mover and shadow keep running).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/tree_runner.h"

namespace Aura {

class EffectState;
class ParticleState;

class ParticleDisabler {
 public:
  using DisableWhen = std::function<bool(const ParticleState&)>;

  ParticleDisabler() = default;
  explicit ParticleDisabler(std::vector<DisableWhen> disableWhens) : disableWhens(std::move(disableWhens)) {}
  static const ParticleDisabler& EMPTY();

  // One condition: the particle is named particleName and killWhen holds for it.
  static ParticleDisabler particleDisabler(std::string particleName, DisableWhen killWhen);
  static ParticleDisabler particleDisabler(std::vector<DisableWhen> killWhens) {
    return ParticleDisabler(std::move(killWhens));
  }

  std::vector<DisableWhen> disableWhens;

 private:
  // What the named conditions point at.
  struct Named {
    std::string name;
    DisableWhen killWhen;
  };
  std::vector<std::shared_ptr<const Named>> named_;
};

class ParticleDisablerState final : public Tree::TreeRunner {
 public:
  ParticleDisablerState(EffectState& effectState, const ParticleDisabler& disabler)
      : effectState(&effectState) {
    // Room for the conditions of a few landed particles too: an effect state that a pool keeps
    // keeps them from effect to effect.
    disableWhens.reserve(disabler.disableWhens.size() + 16);
    disableWhens = disabler.disableWhens;
  }

  void reflesh(EffectState& state, const ParticleDisabler& disabler) {
    effectState = &state;
    disableWhens = disabler.disableWhens;
  }
  // The disabler's conditions are added to these; conditions are never taken away.
  ParticleDisablerState& merge(const ParticleDisabler& disabler) {
    disableWhens.insert(disableWhens.end(), disabler.disableWhens.begin(), disabler.disableWhens.end());
    return *this;
  }
  void run() override;

  EffectState* effectState;
  std::vector<ParticleDisabler::DisableWhen> disableWhens;
};

}  // namespace Aura
