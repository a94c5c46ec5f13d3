#pragma once
// The rising damage and heal numbers as an owner names them (pop_figure.h holds the class).
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class PopFigure;

using PopFigures = Tree::DTreeRunnerWithFrameList<PopFigure>;

}  // namespace fight
