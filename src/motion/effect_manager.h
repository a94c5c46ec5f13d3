#pragma once
// EffectManager: the firings (effect_creator.h) of one holder, run every frame: a fighter's
// current action (its action state holds one, and its motion state hands it each unit's
// creators), or a particle's sub-owner (the effect's particle-fired creators, each particle
// unit's spawns, a landed hit's creators). The fight's two kinds live with the fight
// (fight/effects/effect_manager_for_owner.h, fight/owner/particle_sub_owner.h); the previews bring their own.
#include "motion/effect_creator.h"
#include "system/tree_runner_with_frame.h"

namespace Aura {

class ParticleState;

class EffectManager : public Tree::TreeRunnerWithFrame {
 public:
  void run() override {}
  // One firing per creator of the pack, from the manager's next run on; a manager that does
  // not fire plain packs (a sub-owner's) ignores it.
  virtual void appendFires(const EffectCreatorPack& pack) = 0;
  // The pairs of the pack whose particle condition holds for the manager's particle; a
  // manager without particles (an owner's) ignores it.
  virtual void appendFires(ParticleState& p, const EffectCreatorPackForEffect& pack) = 0;
};

}  // namespace Aura
