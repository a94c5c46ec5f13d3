#pragma once
// EffectorState: a render effect running on a draw target (a fighter, a particle, the whole
// screen). Each one counts its frames as a child of its target, dies when it is done, and,
// whenever the target is drawn, changes the target's fresh draw destination while it applies.
// The effectors that make them (tweens of rotation, zoom, alpha and flash, and the
// movement-driven ones) derive from this.
//
// EffectorStatesProvider: a target that keeps such a list; its draws pass through
// EffectorStatesProviderExt::applyEffectorToRenderToInfo before they are queued.
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace render {

class RenderToInfo;

class EffectorState : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // Whether the state changes destinations in this frame.
  virtual bool appliable() = 0;
  // Merges the state's current value into the destination.
  virtual void affect(RenderToInfo& toInfo) = 0;
};

using EffectorStateList = Tree::DTreeRunnerWithFrameList<EffectorState>;

class EffectorStatesProvider {
 public:
  virtual ~EffectorStatesProvider() = default;
  // The running states; nullptr for a provider without a list.
  virtual EffectorStateList* effectorStates() = 0;
};

struct EffectorStatesProviderExt {
  // Every applying state of the provider, in list order, changes the destination; earlier
  // states change it first.
  static void applyEffectorToRenderToInfo(EffectorStatesProvider& me, RenderToInfo& toInfo) {
    EffectorStateList* states = me.effectorStates();
    if (!states) return;
    for (const auto& state : states->list()) {
      if (state && state->appliable()) state->affect(toInfo);
    }
  }
};

}  // namespace render
