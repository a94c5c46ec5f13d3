#include "actions/state/fighter_action_state.h"

#include "actions/skills/action_with_aas.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_map.h"

namespace actions {

namespace {
// The skill of a candidate of the action maps; a candidate of another kind
// names its skill only by text.
const SkillLibraryKey* skillKeyOf(const fight::ActionWithAas& candidate) {
  const auto* aas = dynamic_cast<const ActionWithAas*>(&candidate);
  return aas ? aas->skillKey : nullptr;
}
}  // namespace

FighterActionState::FighterActionState(fight::Owner* owner, const fight::ActionAliasLookup* aliases,
                                       const fight::ActionAlias* alias, const fight::ActionWithAas& candidate)
    : ActionState(owner, alias, candidate.fightAction(), skillKeyOf(candidate), aliases),
      candidate_(&candidate) {
  startMotion();
}

FighterActionState::FighterActionState(fight::Owner* owner, const fight::ActionAliasLookup* aliases,
                                       const fight::ActionAlias* alias, const fight::FightAction* action,
                                       const SkillLibraryKey* skillKey)
    : ActionState(owner, alias, action, skillKey, aliases) {
  startMotion();
}

void FighterActionState::refleshAsFighterActionState(fight::Owner* newOwner, const fight::ActionAlias* alias,
                                                     const fight::FightAction* action,
                                                     const SkillLibraryKey* skillKey) {
  candidate_ = nullptr;
  refleshCommon(newOwner, alias, action, skillKey);
  startMotion();
}

void FighterActionState::refleshAsFighterActionState(const fight::ActionAlias* alias,
                                                     const fight::ActionWithAas& candidate) {
  refleshCommon(owner, alias, candidate.fightAction(), skillKeyOf(candidate));
  candidate_ = &candidate;
  startMotion();
}

void FighterActionState::switchTo(const fight::FightAction* next) {
  refleshCommon(owner, actionAlias(), next, skillKey());
  startMotion();
}

// The motion state plays the action's motion with the fight as its frame
// proceeder and fires into the action's effect manager.
void FighterActionState::startMotion() {
  const fight::FightAction* a = action();
  const motion::Motion* m = a ? a->motion() : nullptr;
  motionActive_ = m != nullptr;
  if (m == nullptr) return;
  Tree::FrameProceeder* proceeder = owner ? owner->ggetFight() : nullptr;
  if (motionState_) {
    motionState_->reflesh(m, proceeder, &effectManager);
  } else {
    motionState_ = std::make_unique<motion::MotionState>(m, proceeder, &effectManager);
    Tree::FrameGroup::join(*motionState_);
  }
}

void FighterActionState::frameIncrement() {
  if (motionState_) Tree::FrameGroup::advance(*motionState_);
  ActionState::frameIncrement();
}

body::PoseArea FighterActionState::motionArea(bool xrev) const {
  const motion::MotionState* m = motionState();
  if (m == nullptr || m->isEnded()) return NO_MOTION_AREA;
  return m->area(xrev);
}

std::string_view FighterActionState::skillKeyName() const {
  if (candidate_) return candidate_->skillKeyName();
  return ActionState::skillKeyName();
}

void FighterActionState::runAndRunChildren() {
  run();
  // The children ggetChildren names, in its order, as they stand after run() (the motion's slot
  // is read before the members run, as a node's walk reads its slots), run without the slots
  // being filled: the members are always the same objects.
  motion::MotionState* motion = motionActive_ ? motionState_.get() : nullptr;
  prefetchOwnChildren();
  __builtin_prefetch(motion);
  runOwnChildren();
  Tree::TreeRunnerEx::runChildOf(motion);
  Tree::TreeRunnerWithFrameEx::registFrameProceed(*this);
}

Tree::Children FighterActionState::ggetChildren() {
  const Tree::Children common = ActionState::ggetChildren();
  std::size_t n = 0;
  for (Tree::TreeRunner* child : common) children_[n++] = child;
  children_[n] = motionActive_ ? motionState_.get() : nullptr;
  return children_;
}

}  // namespace actions
