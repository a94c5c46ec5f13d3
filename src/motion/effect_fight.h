#pragma once
// EffectFight: what an effect state needs of the fight it runs in: set only when the effect is
// fired in a fight (it also stands for the attacker the effect acts for, which the fight side
// keeps; fight/effects/effect_fires.h implements it). Previews run effects without one: their
// particles get no sub-owners and are not clamped to a stage.
#include <functional>
#include <memory>

#include "core/dim3.h"
#include "core/object_pool.h"
#include "system/tree_runner_with_frame.h"

namespace Aura {

class ParticleState;

class EffectFight {
 public:
  using AreaClamp = std::function<arithmetic::Dim3(const arithmetic::Dim3&)>;

  virtual ~EffectFight() = default;
  // The particle's sub-owner (it carries the effect's hit spots that accept the particle and
  // fires the effect's particle-fired creators); the particle's auraManager becomes the
  // sub-owner's effect manager.
  virtual std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createParticleSubOwner(
      ParticleState& particle) = 0;
  // The stage clamp of the particles' positions.
  virtual AreaClamp moverClamp() const = 0;
  // The fight's pools, which the effect's timeline arguments and particles come from; none
  // (the heap) by default.
  virtual core::PoolSet* pools() const { return nullptr; }
};

}  // namespace Aura
