#pragma once
// FighterActionState: a fighter's current action as it runs: the alias, the action and the skill
// it came with, its frame, and the sub-states the action drives. One object serves the fighter's
// whole life: an action change (a transition, a reservation, a switcher) refreshes it in place.
//
// Its children run in this order each frame:
//   transition state   chooses the next alias (taken at the start of the next frame)
//   switcher state     may exchange the action at once: the states below already run the new one
//   killer state       may mark the action killed (seen by the next frame's transition check)
//   motion state       the action's motion, last
// (the hit-spot suppliers, dropper, finish-skill spots and effects join between them with the hit
// and effect rules).
//
// The frame's merged move (the alias's common moves that apply, then the action's own) is built
// into a scratch move the state keeps, so a steady frame allocates nothing.
#include <array>
#include <memory>
#include <string_view>

#include "fight/fight_action.h"
#include "fight/killer.h"
#include "fight/move.h"
#include "fight/owner_action_state.h"
#include "fight/switcher.h"
#include "fight/trans_state.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"

namespace fight {

class ActionAliasLookup;
class ActionWithAas;

class FighterActionState final : public OwnerActionState {
 public:
  FighterActionState(Owner* owner, const ActionAliasLookup* aliases, const ActionAlias* alias,
                     const ActionWithAas& candidate);

  // A new action from the alias's candidate: everything starts again from frame 0.
  void refleshAsFighterActionState(const ActionAlias* alias, const ActionWithAas& candidate);
  // A switcher's exchange: the same alias and skill, another action; also from frame 0.
  void switchTo(const FightAction* action);

  const ActionAlias* actionAlias() const override { return alias_; }
  void reserveOuterAlias(std::string_view aliasName) override {
    transState_.outerTransAndProcRsv.set(aliasName, {});
  }
  const Move& frameMove() override;
  TransState* transState() override { return &transState_; }

  void run() override {}
  Tree::Children ggetChildren() override;
  // frame + 1, and the mash counter: + 1, + 0.5 for every fight key pushed this frame.
  void frameIncrement() override;

  const FightAction* action() const override { return action_; }
  body::PoseArea motionArea(bool xrev) const override;
  const ActionWithAas* candidate() const { return candidate_; }
  std::string_view skillKeyName() const override;
  SwitcherState& switcherState() { return switcherState_; }
  KillerState& killerState() { return killerState_; }
  // Null while the action has no motion.
  const motion::MotionState* motionState() const { return motionActive_ ? motionState_.get() : nullptr; }

 private:
  void resetForAction();

  const ActionAlias* alias_ = nullptr;
  const ActionWithAas* candidate_ = nullptr;
  const FightAction* action_ = nullptr;
  TransState transState_;
  SwitcherState switcherState_;
  KillerState killerState_;
  motion::CountingEffectFirer firer_;
  // Made with the first action that has a motion, then refreshed in place.
  std::unique_ptr<motion::MotionState> motionState_;
  bool motionActive_ = false;
  Move scratch_;
  std::array<Tree::TreeRunner*, 4> children_{};
};

}  // namespace fight
