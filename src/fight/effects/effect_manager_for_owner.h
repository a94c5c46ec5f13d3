#pragma once
// EffectManagerForOwner: the firings of an owner's current action. The action state holds one
// and hands it to its motion state, which appends each unit's creators when the unit starts;
// a landed hit appends its creators to the victim's. An action change refreshes it with the
// new action's creators, so firings still pending from the previous action are dropped.
//
// Its firings run from its next run on (the action state runs it before its motion state, so
// a unit's creators fire in the frame after the unit started); each is dropped at the start
// of the frame after it has fired its count.
#include <array>

#include "fight/effects/effect_fires.h"
#include "motion/effect_firer.h"
#include "motion/effect_manager.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class Owner;

class EffectManagerForOwner final : public Aura::EffectManager, public motion::EffectFirer {
 public:
  EffectManagerForOwner(Owner& owner, const Aura::EffectCreatorPack& effectCreatorPack);
  void reflesh(Owner& owner, const Aura::EffectCreatorPack& effectCreatorPack);

  void appendFires(const Aura::EffectCreatorPack& pack) override;
  // Particle packs are a sub-owner's: ignored here.
  void appendFires(Aura::ParticleState&, const Aura::EffectCreatorPackForEffect&) override {}
  // The owner, to the motion state this manager fires for: the motion stands where the owner
  // stands, faces as it faces and is drawn with its weapons and wings.
  const motion::MotionOwner* motionOwner() const override;

  Tree::Children ggetChildren() override { return children_; }
  void runAndRunChildren() override { Tree::runNodeOf(*this); }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Owner* owner;
  Tree::DTreeRunnerWithFrameList<EffectCreatorFireOwner> effectCreatorFires{Tree::DeadTiming::DEAD_TO_RUN};

 private:
  std::array<Tree::TreeRunner*, 1> children_{&effectCreatorFires};
};

}  // namespace fight
