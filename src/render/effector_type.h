#pragma once
// What a draw target names of its running render effectors without their definitions: the list
// of states it keeps and the interface of a target that keeps one (effector_state.h holds the
// state and applies the list to a draw).
#include "system/dtree_runner_with_frame_list.h"

namespace render {

class EffectorState;

using EffectorStateList = Tree::DTreeRunnerWithFrameList<EffectorState>;

class EffectorStatesProvider {
 public:
  virtual ~EffectorStatesProvider() = default;
  // The running states; nullptr for a provider without a list (treated as an empty one).
  virtual EffectorStateList* effectorStates() = 0;
};

}  // namespace render
