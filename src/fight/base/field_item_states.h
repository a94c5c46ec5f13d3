#pragma once
// FieldItemStates: the items lying in the field of the current course step (run, then dropped
// once dead). The world holds the list; the field items hand themselves over through it.
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

using FieldItemStates = Tree::DTreeRunnerWithFrameList<Tree::DeadableTreeRunnerWithFrame>;

}  // namespace fight
