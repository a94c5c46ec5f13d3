#pragma once
// FighterActionStateView: what a fighter reads and asks of its own action state beyond what every
// owner's action state answers (OwnerActionState). The state itself belongs to the actions
// subsystem (actions::FighterActionState), which the fight's fighter services make
// (FighterServices::newActionState); the object they make is both an OwnerActionState, held by
// the owner, and this view.
//
// One object serves the fighter's whole life: a new action (a transition, a reservation, a
// switcher) refreshes it in place and starts its frame again from 0.
#include "motion/motion_state.h"

namespace fight {

class KillerState;
class SwitcherState;

class ActionAlias;
class ActionWithAas;
class FightAction;

class FighterActionStateView {
 public:
  virtual ~FighterActionStateView() = default;

  // A new action from the alias's candidate.
  virtual void refleshAsFighterActionState(const ActionAlias* alias, const ActionWithAas& candidate) = 0;
  // A switcher's exchange: the same alias and skill, another action.
  virtual void switchTo(const FightAction* action) = 0;
  // The current action; null only while the candidate had none.
  virtual const FightAction* fightAction() const = 0;
  // Null while the action has no motion.
  virtual const motion::MotionState* motionState() const = 0;
  virtual SwitcherState& switcherState() = 0;
  virtual KillerState& killerState() = 0;
};

}  // namespace fight
