#pragma once
// The knockback's running pieces as an owner names them: the knockbacks on their victim and the
// decorators that reshape them (away_state.h, away_decorator.h hold the classes).
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class AwayState;
class AwayDecorator;

using AwayStateList = Tree::DTreeRunnerWithFrameList<AwayState>;
using AwayDecoratorList = Tree::DTreeRunnerWithFrameList<AwayDecorator>;

}  // namespace fight
