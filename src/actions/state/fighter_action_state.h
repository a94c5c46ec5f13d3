#pragma once
// FighterActionState: a fighter's action state, the action state plus the
// motion the fighter's body plays. The fight's fighter services make it for
// every fighter's first action (FighterServices::newActionState); a fighter
// reads it through FighterActionStateView.
//
// Children, in this order each frame:
//   transition state   chooses the next alias (taken at the start of the next frame)
//   marker state       lays the action's spots (a hit spot runs from the next frame)
//   dropper state      draws the action's drops (quest and challenge fights only)
//   switcher state     may exchange the action at once: the states below already run the new one
//   killer state       may mark the action killed (seen by the next frame's transition check)
//   reach spots        the finish-skill reach spots made during the action
//   effect manager     the action's and the motion's effects, fired into the fight
//   motion state       the action's motion, last
//
// The motion fires its units' effects into the effect manager, so an effect
// of a unit fires in the frame after the unit started.
#include <array>
#include <memory>

#include "actions/state/action_state.h"
#include "fight/seams/fighter_action_state_view.h"
#include "motion/motion_state.h"

namespace fight {
class ActionWithAas;
}

namespace actions {

class FighterActionState final : public ActionState, public fight::FighterActionStateView {
 public:
  // The first action, from the alias's candidate (its action and its skill).
  FighterActionState(fight::Owner* owner, const fight::ActionAliasLookup* aliases,
                     const fight::ActionAlias* alias, const fight::ActionWithAas& candidate);
  // The first action, given as its pieces.
  FighterActionState(fight::Owner* owner, const fight::ActionAliasLookup* aliases,
                     const fight::ActionAlias* alias, const fight::FightAction* action,
                     const SkillLibraryKey* skillKey);

  // A later action on the same object.
  void refleshAsFighterActionState(fight::Owner* owner, const fight::ActionAlias* alias,
                                   const fight::FightAction* action, const SkillLibraryKey* skillKey);
  void refleshAsFighterActionState(const fight::ActionAlias* alias,
                                   const fight::ActionWithAas& candidate) override;
  void switchTo(const fight::FightAction* action) override;

  const fight::FightAction* fightAction() const override { return action(); }
  const motion::MotionState* motionState() const override {
    return motionActive_ ? motionState_.get() : nullptr;
  }
  fight::SwitcherState& switcherState() override { return ActionState::switcherState(); }
  fight::KillerState& killerState() override { return ActionState::killerState(); }
  body::PoseArea motionArea(bool xrev) const override;
  // The candidate's skill by name, where the candidate names one; else the
  // skill key's.
  std::string_view skillKeyName() const override;
  const fight::ActionWithAas* candidate() const { return candidate_; }

  Tree::Children ggetChildren() override;
  // The common step (its run, its children, its registration), with its own children called
  // straight.
  void runAndRunChildren() override;
  // Its motion state (which runs in its every step where the action has a motion, and only
  // there) with the rest.
  void frameIncrement() override;

 private:
  void startMotion();

  const fight::ActionWithAas* candidate_ = nullptr;
  // Made with the first action that has a motion, then refreshed in place.
  std::unique_ptr<motion::MotionState> motionState_;
  bool motionActive_ = false;
  std::array<Tree::TreeRunner*, 8> children_{};
};

}  // namespace actions
