#pragma once
// EffectorState: a render effector running on a draw target (a fighter, a particle, the whole
// screen). Each one is a child of its target's list of states: it counts its frames there
// (advanced by its frame proceeder after every frame in which it ran), the list drops it once
// its effector's dead predicate holds, and, whenever the target is drawn, it changes the
// target's fresh draw destination while its effector's apply predicate holds.
//
//   SimpleEffectorState          a tween of rotation, zoom, alpha or flash (simple_effector.h)
//   MoveSensitiveEffectorState   a zoom or turn that follows how the target has lately moved
//                                (move_sensitive_effector.h)
//
// EffectorStatesProvider: a target that keeps such a list; its draws pass through
// EffectorStatesProviderExt::applyEffectorToRenderToInfo before they are queued, so states
// earlier in the list change the destination first.
#include "core/coord_provider.h"
#include "render/effector_param.h"
#include "render/effector_type.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace render {

class Effector;
class RenderToInfo;

class EffectorState : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // The definition the state runs; null only for a state written by hand (tests, tools).
  virtual const Effector* effector() const { return nullptr; }
  // Whether the state changes destinations in this frame.
  virtual bool appliable() = 0;
  // Merges the state's current value into the destination.
  virtual void affect(RenderToInfo& toInfo) = 0;
  // Frame 0 and a fresh snapshot. Nothing in the game restarts a state; tools may.
  virtual void reset() {
    frame = 0;
    param.reset();
  }

  void run() override {}
  Tree::FrameProceeder* ggetFrameProceeder() override { return frameProceeder; }

  // Advances frame after every frame in which the state ran.
  Tree::FrameProceeder* frameProceeder = nullptr;
  // The destination as this state last left it.
  EffectorParam param;
  // The target's position and facing; null for states on the whole screen.
  const core::CoordAndDirProvider* cdProvider = nullptr;

 protected:
  EffectorState() = default;
  EffectorState(const core::CoordAndDirProvider* cdProvider, Tree::FrameProceeder* frameProceeder)
      : frameProceeder(frameProceeder), cdProvider(cdProvider) {}
};

struct EffectorStatesProviderExt {
  // Every applying state of the provider, in list order, changes the destination; earlier
  // states change it first. A provider without a list changes nothing.
  static void applyEffectorToRenderToInfo(EffectorStatesProvider& me, RenderToInfo& toInfo) {
    EffectorStateList* states = me.effectorStates();
    if (!states) return;
    for (const auto& state : states->list()) {
      if (state && state->appliable()) state->affect(toInfo);
    }
  }
};

}  // namespace render
