#pragma once
// ParticleSubOwner: the sub-owner a particle of an effect gets in a fight, through which it
// carries hit spots in the effect's attacker's name, fires further effects and is switched
// off by landed hits. Its position, facing, draws and vanish count are its particle's.
//
// One frame, its children in this order: the particle's render effector states, its screen
// effector, the markinger state, the hit spots, the particle's mover state, the effect
// manager. The mover state and effector states are the particle state's children too, so in
// a frame in which both run they run twice (the mover steps twice with the same t, the
// particle is queued twice under one key, the vanish count rises by two) and still advance
// once, at the screen manager's next run. The sub-owner itself is advanced by the fight.
//
// Dead once its particle has been fully transparent for more than ten vanish counts (five
// frames in a row), or once its particle has ended.
//
// EffectManagerForSubOwner: the sub-owner's firings: the effect's particle-fired creators
// that accept the particle, each particle unit's spawns, a landed hit's creators. Each firing
// starts its effect at the sub-owner, in the sub-owner's attacker's name.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "fight/effects/effect_fires.h"
#include "fight/owner/sub_owner.h"
#include "motion/effect_manager.h"
#include "motion/markinger_for_effect.h"
#include "motion/particle_state.h"
#include "system/dtree_runner_with_frame_list.h"

namespace Aura {
class ParticleDisabler;
}

namespace fight {

class ParticleSubOwner;

class EffectManagerForSubOwner final : public Aura::EffectManager {
 public:
  EffectManagerForSubOwner(ParticleSubOwner& subOwner, const Aura::EffectCreatorPackForEffect& pack);
  void reflesh(ParticleSubOwner& subOwner, const Aura::EffectCreatorPackForEffect& pack);
  // Its sub-owner went back to its pool: the firings go.
  void clear();

  // Plain packs are an owner's: ignored here.
  void appendFires(const Aura::EffectCreatorPack&) override {}
  // The pack's firings whose particle condition holds for this sub-owner's particle (the
  // particle handed in is not asked).
  void appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) override;

  Tree::Children ggetChildren() override { return children_; }
  // The common step with its one child called straight (its slot lies on a line of its own).
  void runAndRunChildren() override {
    run();
    Tree::TreeRunnerEx::runChildOf(&effectCreatorFires);
    Tree::TreeRunnerWithFrameEx::registFrameProceed(*this);
  }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  ParticleSubOwner* particle;
  Tree::DTreeRunnerWithFrameList<EffectCreatorFireSubOwner> effectCreatorFires{Tree::DeadTiming::DEAD_TO_RUN};

 private:
  std::array<Tree::TreeRunner*, 1> children_{&effectCreatorFires};
};

class ParticleSubOwner final : public SubOwner {
 public:
  // markinger: the effect's hit-spot suppliers, of which those that accept this particle are
  // its own; ecs: the effect's particle-fired creators.
  ParticleSubOwner(Aura::ParticleState& particleState, const Attacker& attacker, Fight* fight,
                   const Aura::MarkingerForEffect& markinger, const Aura::EffectCreatorPackForEffect& ecs);
  // The fight's pool keeps sub-owners between lives (core/object_pool.h): reuse is the
  // constructor again, the lists keeping their memory; poolReturn lets go of the life that ended.
  void reuse(Aura::ParticleState& particleState, const Attacker& attacker, Fight* fight,
             const Aura::MarkingerForEffect& markinger, const Aura::EffectCreatorPackForEffect& ecs);
  void poolReturn();

  bool deadCheck() override { return particleState->vanishedFrame > 10 || particleState->isEnded(); }
  bool defaultDeadCheck() const { return particleState->vanishedFrame > 10; }
  bool particleReset() const { return true; }

  // A hit spot of this sub-owner landed: the hit's particle-fired creators become firings
  // here and its disabler's conditions join the effect's.
  void onSpotLanded(const Aura::EffectCreatorPackForEffect& pack, const Aura::ParticleDisabler& disabler);
  // A hit of this sub-owner was settled on its victim: the particle's count of frames since
  // its first hit starts (if it has not). A settlement cancelled by a lost clash never
  // gets here, so such a landing alone does not start it.
  void onHitSettled() const { particleState->startAfterHitFrame(); }

  Tree::TreeRunner* moverState() override { return &particleState->moverState; }
  arithmetic::Dim3 ggetLandFixedCoord() const override { return particleState->moverState.mergedCoord; }
  bool isLeft() const override { return particleState->moverState.left; }
  Speed speed() const override {
    const arithmetic::Dim3 v = particleState->moverState.calcedSpeed;
    return Speed(TypeEx::sss(), v.x(), v.y(), v.z());
  }
  Tree::TreeRunner* markingerState() override { return _markingerState.get(); }
  Tree::TreeRunner* feffectorState() override { return &particleState->feffectorState; }
  render::EffectorStateList* effectorStates() override { return &particleState->_effectorStates; }
  std::int32_t vanishedFrame() const override { return particleState->vanishedFrame; }
  const render::EffectorParam& effectorParam() const override { return particleState->effectorParam; }
  // The particle's current image, at the sub-owner's own frame.
  std::optional<render::CommonRenderer::F> fromInfo() const override;
  double publishZoomRate() const override { return particleState->publishZoomRate(); }
  const render::Zoom& addZoom() const override { return particleState->addZoom(); }
  const render::Flash& addFlash() const override { return particleState->addFlash(); }
  bool preventInverseX() const override { return false; }

  Tree::Children ggetChildren() override;
  // The common step with its children called straight where they are always the same kind.
  void runAndRunChildren() override;
  // Its effect manager runs only inside its step and advances with it: one place in the
  // fight's sweep instead of two, in the order the two registered (the manager, then itself).
  void frameIncrement() override;

  Aura::ParticleState* particleState;
  // The suppliers it was given (the markinger state makes spots from them).
  std::vector<const Aura::SpotSupplierWithEffectJudge*> spots;
  std::shared_ptr<Tree::TreeRunner> _markingerState;
  EffectManagerForSubOwner effectManager;

 private:
  void makeMarkingerState(Fight* fight);
  std::array<Tree::TreeRunner*, 6> children_{};
};

}  // namespace fight
