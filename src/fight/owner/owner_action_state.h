#pragma once
// OwnerActionState: what the fight loop reads and writes of an owner's action
// state. The action state (its transition state, hit-spot suppliers, switcher,
// killer, effects and motion) belongs to the actions subsystem, which
// implements this. One object serves the owner's whole life; an action change
// refreshes it in place and puts its frame back to 0.
#include <memory>
#include <span>
#include <string_view>

#include "body/pose_area_type.h"
#include "fight/base/owner_state_node.h"
#include "fight/owner/flag.h"
#include "system/dtree_runner_with_frame_list.h"

namespace Spot {
class FinishSkillSpot;
}
namespace motion {
class EffectFirer;
}

namespace fight {

class ActionAlias;
class ActionRView;
class FinishSkillSpotView;
class Element;
class Killer;
class Switcher;
class Move;
class TransState;

class OwnerActionState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;

  // The current action's alias: the rules ask it of every owner many times a frame, so it is
  // read from here, not asked of the implementation.
  const ActionAlias* actionAlias() const { return actionAlias_; }
  // Puts an outside reservation of the named alias (with no procedure) into the
  // transition state, which takes it at its next step over its own choice.
  virtual void reserveOuterAlias(std::string_view aliasName) = 0;
  // This frame's merged move (the alias's common functions' moves that apply,
  // then the action's own), which the space state steps from. The default is
  // a move with nothing in it.
  virtual const Move& frameMove();
  // The transition state, when the action state has one.
  virtual TransState* transState() { return nullptr; }
  // The current action; null only for an action state that holds none.
  virtual const ActionRView* action() const { return nullptr; }
  // The finish-skill reach spots made during the current action (emptied when
  // the next action starts). One that lists a spot tells its owner's fight at once
  // (Fight::noteFinishSkillSpot), which asks only the lists of the fighters that may have one.
  virtual std::span<FinishSkillSpotView* const> finishSkillSpots() const { return {}; }
  // Enters a reach spot made during the current action into that list; an
  // action state without one lets it go.
  virtual void addFinishSkillSpot(std::shared_ptr<Spot::FinishSkillSpot> spot) { (void)spot; }
  // A landed hit's kill conditions and switching rules join the running
  // action's (its transitions join through transState()).
  virtual void mergeKiller(const Killer& killer) { (void)killer; }
  virtual void mergeSwitcher(const Switcher& switcher) { (void)switcher; }
  // Where the effects of a hit on the owner are fired: the action's effect
  // manager; null where the action state has none.
  virtual motion::EffectFirer* effectFirer() { return nullptr; }
  // The body box of the current motion unit's pose, relative to the owner and
  // mirrored when xrev; DUMMY while the unit shows no pose, and the point box
  // at the origin once the motion has ended, as without a motion at all.
  virtual body::PoseArea motionArea(bool xrev) const;
  static constexpr body::PoseArea NO_MOTION_AREA{arithmetic::Dim3::ZERO, arithmetic::Dim3::ZERO};
  // The skill the current action comes from, by its key's name (empty for an
  // action that is no skill), and the element of that skill's group (null
  // without one).
  virtual std::string_view skillKeyName() const { return {}; }
  virtual const Element* skillElement() const { return nullptr; }

  // The mash counter: +1 each frame of the action, +0.5 for each key pushed.
  float rebagachableFrame = 0.0f;
  // Set by the killer state; cleared by the next action change.
  bool isKilled = false;
  // Which of the implementation's members that are idle in most steps may hold anything (its
  // bits are the implementation's own): on the line the step reads anyway, so that a member
  // known idle is left out unread.
  std::uint8_t busyMembers = 0xff;
  void kill() { isKilled = true; }
  // The current action's flag states, which the owner's flag manager runs (dead ones dropped
  // first); made afresh from the action's option pack at every action change.
  Tree::DTreeRunnerWithFrameList<FlagState> flagStates{Tree::DeadTiming::DEAD_TO_RUN};
  void resetFlagStates(const OptionPack& pack, FlagManager* manager) {
    flagStates.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
    pack.createStates(manager, flagStates.list());
  }

 protected:
  // Set by the implementation whenever its action changes.
  const ActionAlias* actionAlias_ = nullptr;
};

}  // namespace fight
