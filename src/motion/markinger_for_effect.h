#pragma once
// MarkingerForEffect: the hit spots an effect's particles carry. Each supplier names the
// particles it belongs to (a particle condition, usually "named HIT"); when a particle of a
// running effect gets its sub-owner in a fight, the suppliers whose condition accepts it go
// with that sub-owner, whose markinger state makes the spots from them.
//
// What a supplier holds (when a spot is made, its power, knockback, box and lifetime, what a
// landing adds) is the fight's: the named-effect table builds fight::EffectHitSpot, and the
// hit rules turn those into live hit spots (fight/seams/particle_hit_marking.h).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "motion/effect_creator.h"

namespace Aura {

class SpotSupplierWithEffectJudge {
 public:
  explicit SpotSupplierWithEffectJudge(EffectCreator::ParticlePred particlePred)
      : particlePred(std::move(particlePred)) {}
  virtual ~SpotSupplierWithEffectJudge() = default;
  EffectCreator::ParticlePred particlePred;
};

class MarkingerForEffect {
 public:
  using Supplier = std::shared_ptr<const SpotSupplierWithEffectJudge>;

  MarkingerForEffect() = default;
  explicit MarkingerForEffect(std::vector<Supplier> suppliers) : suppliers(std::move(suppliers)) {}
  static const MarkingerForEffect& EMPTY() {
    static const MarkingerForEffect empty;
    return empty;
  }

  // The suppliers whose particle condition holds for the particle now, in order.
  std::vector<const SpotSupplierWithEffectJudge*> attachListTo(const ParticleStateIF& particle) const {
    std::vector<const SpotSupplierWithEffectJudge*> out;
    attachListTo(particle, out);
    return out;
  }
  // The same, appended to `into`.
  void attachListTo(const ParticleStateIF& particle,
                    std::vector<const SpotSupplierWithEffectJudge*>& into) const {
    for (const Supplier& s : suppliers)
      if (s && s->particlePred && s->particlePred(particle)) into.push_back(s.get());
  }

  std::vector<Supplier> suppliers;
};

}  // namespace Aura
