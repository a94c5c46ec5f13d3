#pragma once
// EffectState: one running instance of an effect, a node of the runner tree. In a fight the
// world state runs it (fight/loop/world_state.h); in the previews, the preview.
//
// One frame, in this order (its children):
//   1 effectArgStates      the timeline as a queue: the head runs, and while it is then dead
//                          it leaves and the next runs in the same frame. A particle creator
//                          makes its particle on its first run and is dead at once, so
//                          consecutive particles start together; a sleep of n frames holds
//                          what follows for n frames.
//   2 particleStates       every particle made so far, in creation order (also those made
//                          in step 1 of this frame); never shortened
//   3 particleSubOwners    dead ones dropped, then the rest run (in a fight only)
//   4 particleDisablerState  ends the particles a disable condition holds for
// then it registers with its camera's screen manager, which advances it and its arguments.
//
// Dead (asked by the list that holds it): no argument is left, and every particle still
// running has been fully transparent for ten or more of its vanish counts (the count rises
// by two per frame in a fight, where a particle's mover also runs under its sub-owner).
#include <array>
#include <cstdint>
#include <memory>

#include "core/object_pool.h"
#include "motion/effect_arg_state.h"
#include "motion/effect_creator.h"
#include "motion/effect_fight.h"
#include "motion/mover_state.h"
#include "motion/particle_disabler.h"
#include "motion/particle_state.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_with_frame.h"

namespace render {
class CameraR;
class EffectorStatesProvider;
class ScrManagerFP;
}  // namespace render

namespace Aura {

class Effect;
class EffectManager;

class EffectState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // creator: its effect must exist (a firing whose key names none starts nothing). camera:
  // its screen manager advances the state. epcdProvider: whom the effect stands on, or null.
  // fight: set in fights only. emForTool: a preview's manager, the particles' manager when
  // they get no sub-owner. moverKeys: the draw keys of the particles (the fight's or the
  // preview's). All but fight are kept by pointer and must outlive the state.
  EffectState(const EffectCreator& creator, render::CameraR* camera, const EPCDprovider* epcdProvider,
              std::shared_ptr<EffectFight> fight, EffectManager* emForTool,
              SpaceState::MoverKeyPool& moverKeys);
  ~EffectState() override;
  // The fight's pool keeps effect states between lives (core/object_pool.h): reuse is the
  // constructor again, the lists keeping their memory; poolReturn lets go of the life that ended.
  void reuse(const EffectCreator& creator, render::CameraR* camera, const EPCDprovider* epcdProvider,
             std::shared_ptr<EffectFight> fight, EffectManager* emForTool,
             SpaceState::MoverKeyPool& moverKeys);
  void poolReturn();
  // A spare of the fight's pool: as a state is once it went back.
  explicit EffectState(core::PoolSpare);
  // The pools of the fight the effect runs in; null outside a fight.
  core::PoolSet* pools() const { return fight ? fight->pools() : nullptr; }
  EffectState(const EffectState&) = delete;
  EffectState& operator=(const EffectState&) = delete;

  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override;
  bool deadCheck() override;

  // A new state of the same creator, camera, provider, fight and manager (the effect preview
  // starts an effect again so).
  std::shared_ptr<EffectState> refleshedClone() const;

  const Effect& effect() const { return *effect_; }
  const EffectCreator::CoordDecision& baseCoordDecision() const { return effectCreator->coordDecision; }
  bool homing() const { return effectCreator->homing; }
  render::ScrManagerFP* sm() const;

  // What the effect stands on as a frame node and as a keeper of effector states (each null where
  // it is not one), which every particle asks as it starts: found once for the provider.
  struct Holder {
    Tree::TreeRunnerWithFrame* node = nullptr;
    render::EffectorStatesProvider* effectors = nullptr;
  };
  const Holder& holder() const;

  const EffectCreator* effectCreator;
  render::CameraR* camera;
  const EPCDprovider* epcdProvider;
  std::shared_ptr<EffectFight> fight;
  Tree::DTreeRunnerWithFrameList<EffectArgState> effectArgStates{
      Tree::DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL};
  Tree::TreeRunnerList<ParticleState> particleStates;
  Tree::DTreeRunnerWithFrameList<Tree::DeadableTreeRunnerWithFrame> particleSubOwners{
      Tree::DeadTiming::DEAD_TO_RUN};
  ParticleDisablerState particleDisablerState;
  EffectManager* emForTool;
  SpaceState::MoverKeyPool* moverKeys;
  // The load of a previewer the state descends from (tools/preview/amex_emex_if.h): what a
  // reload replaced is let go once no state of that load or an older one runs. 0 in a fight.
  std::uint32_t previewEra = 0;

 private:
  const Effect* effect_;
  std::array<Tree::TreeRunner*, 4> children_;
  // The provider holder_ was found for; a new one (or a new life) finds it again.
  mutable const EPCDprovider* holderOf_ = nullptr;
  mutable Holder holder_;
};

}  // namespace Aura
