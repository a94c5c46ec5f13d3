#pragma once
// A landed hit's running pieces as an owner names them: the after-hit windows and the decorators
// of its damage rate (after_hit_extention.h, damage_decorator.h hold the classes).
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class AfterHitExtention;
class DamageDecorator;

using AfterHitExtentionList = Tree::DTreeRunnerWithFrameList<AfterHitExtention>;
using DamageDecoratorList = Tree::DTreeRunnerWithFrameList<DamageDecorator>;

}  // namespace fight
