/*
 * Runs one fighter action at a time: its transition, switcher, killer and optional motion are
 * child states that are reused from action to action. Both a refresh with a new candidate and a
 * plain switch go through resetForAction, which points the children at the new action and restarts
 * the counters. A null action is allowed and leaves the EMPTY parts and no motion.
 */
#include "fight/fighter_action_state.h"

#include "fight/action_alias.h"
#include "fight/action_map.h"
#include "fight/fight.h"
#include "fight/fight_action.h"
#include "fight/flag.h"
#include "fight/owner.h"
#include "fight/trans.h"

namespace fight {

FighterActionState::FighterActionState(Owner* owner, const ActionAliasLookup* aliases,
                                       const ActionAlias* alias, const ActionWithAas& candidate)
    : OwnerActionState(owner),
      transState_(owner, &Trans::EMPTY(), aliases),
      switcherState_(owner, &Switcher::EMPTY()),
      killerState_(owner, &Killer::EMPTY()) {
  // The EMPTY parts above are placeholders until this call fills in the candidate's.
  refleshAsFighterActionState(alias, candidate);
}

void FighterActionState::refleshAsFighterActionState(const ActionAlias* alias,
                                                     const ActionWithAas& candidate) {
  alias_ = alias;
  // Only the address is kept, so the candidate must outlive its use here.
  candidate_ = &candidate;
  action_ = candidate.fightAction();
  resetForAction();
}

// Leaves alias_ and candidate_ alone, so skillKeyName and the alias part of frameMove still answer
// for the candidate that began the action.
void FighterActionState::switchTo(const FightAction* action) {
  action_ = action;
  resetForAction();
}

std::string_view FighterActionState::skillKeyName() const {
  return candidate_ ? candidate_->skillKeyName() : std::string_view();
}

void FighterActionState::resetForAction() {
  frame = 0;
  rebagachableFrame = 0.0f;
  isKilled = false;
  transState_.reflesh(owner, action_ ? &action_->trans() : &Trans::EMPTY());
  switcherState_.reflesh(owner, action_ ? &action_->switcher() : &Switcher::EMPTY());
  killerState_.reflesh(owner, action_ ? &action_->killer() : &Killer::EMPTY());
  resetFlagStates(action_ ? action_->optionPack() : OptionPack::EMPTY(),
                  owner ? owner->flagManager.get() : nullptr);
  const motion::Motion* m = action_ ? action_->motion() : nullptr;
  motionActive_ = m != nullptr;
  // An earlier motionState_ stays allocated for reuse; motionActive_ is what keeps it out of the
  // children.
  if (m == nullptr) return;
  Tree::FrameProceeder* proceeder = owner ? owner->ggetFight() : nullptr;
  if (motionState_) {
    motionState_->reflesh(m, proceeder, &firer_);
  } else {
    motionState_ = std::make_unique<motion::MotionState>(m, proceeder, &firer_);
  }
}

const Move& FighterActionState::frameMove() {
  // The result lives in scratch_, so the next call overwrites what an earlier reference shows.
  scratch_.reset();
  if (alias_ && owner) alias_->matchMove(*owner, scratch_);
  if (action_) scratch_.merge(action_->move());
  return scratch_;
}

body::PoseArea FighterActionState::motionArea(bool xrev) const {
  const motion::MotionState* m = motionState();
  if (m == nullptr || m->isEnded()) return NO_MOTION_AREA;
  return m->area(xrev);
}

Tree::Children FighterActionState::ggetChildren() {
  // Rebuilt on each call because motionState_ may be created or switched off between calls; the
  // last slot is null without a motion.
  children_ = {&transState_, &switcherState_, &killerState_, motionActive_ ? motionState_.get() : nullptr};
  return children_;
}

void FighterActionState::frameIncrement() {
  Tree::TreeRunnerWithFrameEx::frameIncrementCommon(*this);
  float mash = 1.0f;
  if (owner) {
    using input::KeyIndex;
    for (KeyIndex k :
         {KeyIndex::UP, KeyIndex::DOWN, KeyIndex::A, KeyIndex::B, owner->frontKey(), owner->backKey()}) {
      // Only a charge of exactly 1 counts, so a key at a higher charge adds nothing. Two such keys
      // make this frame worth 1 + 0.5 + 0.5 = 2.
      if (owner->charge(k) == 1) mash += 0.5f;
    }
  }
  rebagachableFrame += mash;
}

}  // namespace fight
