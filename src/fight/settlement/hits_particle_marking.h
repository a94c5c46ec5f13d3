#pragma once
// HitsParticleMarking: how a particle's sub-owner gets its hit spots in a fight. Each spot of
// the named-effect table that the particle carries (EffectHitSpot) is one hit: its power, a
// static knockback of its level and speed, a box stuck to the particle's drawn sprite
// (ParticleStickArea), death once the live spot's frame passes the spot's dead frame, and
// what a landing adds to the particle's effect (the particle effects it fires from the
// particle, the disabler conditions). Every frame in which the spot's condition holds for the
// particle, a new live spot is made from that hit in the effect's attacker's name, sounding
// the particle's hit sound.
//
// The hits are made once per table spot, on first use, and shared by every particle that
// carries it (the table lives for the run), so a steady frame makes none.
#include <memory>
#include <unordered_map>
#include <vector>

#include "fight/hits/hit.h"
#include "fight/seams/particle_hit_marking.h"

namespace fight {

class EffectHitSpot;

class HitsParticleMarking final : public ParticleHitMarking {
 public:
  std::shared_ptr<Tree::TreeRunner> markingerState(
      ParticleSubOwner& subOwner,
      const std::vector<const Aura::SpotSupplierWithEffectJudge*>& spots) override;

  // The hit of a table spot (made on its first use).
  std::shared_ptr<const Hits::Hit> hitOf(const EffectHitSpot& spot);

 private:
  std::unordered_map<const EffectHitSpot*, std::shared_ptr<const Hits::Hit>> hits_;
};

}  // namespace fight
