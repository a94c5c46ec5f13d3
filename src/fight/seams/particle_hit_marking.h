#pragma once
// ParticleHitMarking: how the hit rules give a particle's sub-owner its hit spots. The fight
// holds one once the hit rules exist (Fight::particleHitMarking); without it particles carry
// no hit spots, though their sub-owners still keep the suppliers they were given.
#include <memory>
#include <vector>

#include "motion/markinger_for_effect.h"
#include "system/tree_runner.h"

namespace fight {

class ParticleSubOwner;

class ParticleHitMarking {
 public:
  virtual ~ParticleHitMarking() = default;
  // The sub-owner's markinger state: each frame it judges every supplier against the
  // sub-owner's particle and, when a supplier's spot condition holds, adds a new hit spot to
  // the sub-owner's hitSpots. They are ordinary hit spots: their
  // landings and settlements reach the sub-owner (onSpotLanded, onHitSettled). The sub-owner
  // holds it for its life.
  virtual std::shared_ptr<Tree::TreeRunner> markingerState(
      ParticleSubOwner& subOwner, const std::vector<const Aura::SpotSupplierWithEffectJudge*>& spots) = 0;
};

}  // namespace fight
