#pragma once
// ActionState: the run-time state of an owner's current action. One object
// serves the owner's whole life: the first action makes it, every later
// action re-initialises it in place (refleshCommon), drawing a new unique id,
// putting both counters back to 0, clearing the kill flag, re-targeting every
// sub-state to the new action and dropping the previous action's option flags
// and reach spots; whatever the previous action's suppliers created lives on
// by its own rules, and so do its render effectors (each start appends the
// new action's: ME ones to the owner's list, WINDOW ones to the screen's).
//
// One frame (run, then the children in order):
//   run()        the mash counter gains 0.5 for every fight key pushed in
//                this frame (UP, DOWN, FRONT, BACK, A, B); in special skill
//                mode, at frame 6, the gauge of the alias's command empties
//   children     transition state, marker state, dropper state, switcher
//                state, killer state, reach spots, effect manager; a
//                fighter's motion state last (FighterActionState)
//   advance      frame + 1 and mash counter + 1 (frameIncrement)
//
// The alias's common functions that count for the owner now come first in
// the merged move, marker and dropper, the action's own pieces second. An
// action that is no ActionR (a fight's own test action) has only the pieces a
// FightAction carries: its marker, dropper and effects are the EMPTY ones.
//
// The option flags' states are not children: the owner's flag manager runs
// them, earlier in the owner's frame.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "actions/pieces/action_r.h"
#include "actions/pieces/dropper.h"
#include "actions/pieces/dropper_state.h"
#include "actions/pieces/markinger.h"
#include "actions/pieces/markinger_state.h"
#include "core/per_boot.h"
#include "fight/base/kept_merge.h"
#include "fight/effects/effect_manager_for_owner.h"
#include "fight/movement/move.h"
#include "fight/owner/owner_action_state.h"
#include "fight/seams/fight_action.h"
#include "fight/settlement/finish_skill_spot.h"
#include "fight/transitions/killer.h"
#include "fight/transitions/switcher.h"
#include "fight/transitions/trans_state.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {
class ActionAliasLookup;
}

namespace actions {

class FighterActionAlias;
class SkillLibraryKey;

class ActionState : public fight::OwnerActionState {
 public:
  struct IdCounter {
    std::int32_t uniqueIdNow = 0;  // ids drawn so far in this boot
  };
  static std::int32_t& uniqueIdNow() { return core::PerBoot::current().get<IdCounter>().uniqueIdNow; }

  // Starts the first action. The owner is required; aliases may be null (a
  // transition to another alias then finds none).
  ActionState(fight::Owner* owner, const fight::ActionAlias* actionAlias, const fight::FightAction* action,
              const SkillLibraryKey* skillKey, const fight::ActionAliasLookup* aliases);

  // Starts a later action on the same object.
  void refleshCommon(fight::Owner* owner, const fight::ActionAlias* actionAlias,
                     const fight::FightAction* action, const SkillLibraryKey* skillKey);

  // ------------------------------------------------------------ merged pieces (alias first, action second)
  const fight::Move& mergedMove();
  const OwnerState::Markinger& mergedSpotManager();
  // What the dropper state drops from during the action (taken at its start).
  const Dropper& mergedDropper();

  // ------------------------------------------------------------ the fight's view
  void reserveOuterAlias(std::string_view aliasName) override;
  const fight::Move& frameMove() override { return mergedMove(); }
  fight::TransState* transState() override { return &transState_; }
  const fight::FightAction* action() const override { return action_; }
  std::span<fight::FinishSkillSpotView* const> finishSkillSpots() const override;
  void addFinishSkillSpot(std::shared_ptr<Spot::FinishSkillSpot> spot) override;
  void mergeKiller(const fight::Killer& killer) override { killerState_.merge(killer); }
  void mergeSwitcher(const fight::Switcher& switcher) override { switcherState_.merge(switcher); }
  motion::EffectFirer* effectFirer() override { return &effectManager; }
  std::string_view skillKeyName() const override;
  const fight::Element* skillElement() const override;

  // ------------------------------------------------------------ runner tree
  void run() override;
  Tree::Children ggetChildren() override;
  void frameIncrement() override;

  const SkillLibraryKey* skillKey() const { return skillKey_; }
  // The action as an ActionR; null for an action that is none.
  const ActionR* actionR() const { return actionR_; }
  fight::SwitcherState& switcherState() { return switcherState_; }
  fight::KillerState& killerState() { return killerState_; }

  // busyMembers' bits: set at every action start (and a reach spot's when one is added), cleared
  // once a run of the member finds it idle.
  enum BusyMember : std::uint8_t { BUSY_MARKERS = 1, BUSY_DROPS = 2, BUSY_REACH_SPOTS = 4 };

  std::int32_t uniqueId = 0;
  OwnerState::MarkingerState markingerState;
  // The merged dropper's judges, fresh at every action start.
  DropperState dropperState{Dropper::EMPTY(), nullptr};
  // The action's particle effects, and where a hit on the owner fires its own.
  fight::EffectManagerForOwner effectManager;
  Tree::DTreeRunnerWithFrameList<Spot::FinishSkillSpot> finishSkillSpotList{Tree::DeadTiming::DEAD_TO_RUN};

 protected:
  // The first children ggetChildren names, the action state's own, run in their order: each is
  // called straight from a place of its own, where it is always the same kind of state, without
  // the slots being filled. The markers, the drops and the reach spots, idle in most actions'
  // most frames, are left out unread while busyMembers says nothing can be in them.
  void runOwnChildren();
  // Asks for the members' first lines all at once, as a node's walk asks for its children's.
  void prefetchOwnChildren() const;

 private:
  void start();
  void startEffectors();
  OwnerState::JudgeObject judge() const { return OwnerState::JudgeObject{owner, nullptr}; }
  const FighterActionAlias* fighterAlias() const { return fighterAlias_; }

  // The alias as one of the fighters' aliases (null for another kind), found at each start.
  const FighterActionAlias* fighterAlias_ = nullptr;
  const fight::FightAction* action_;
  const ActionR* actionR_ = nullptr;
  const SkillLibraryKey* skillKey_;
  fight::TransState transState_;
  fight::SwitcherState switcherState_;
  fight::KillerState killerState_;
  void reserveScratch();
  // Scratch pieces the merges refill, kept from frame to frame.
  fight::Move mergedMove_;
  // What mergedMove_ was merged from (the alias's moves that count, then the action's); forgotten
  // at every action start all the same.
  fight::KeptMerge<fight::Move> moveMerge_;
  OwnerState::Markinger mergedMarker_;
  Dropper mergedDropper_;
  // The reach spots of finishSkillSpotList, as the owner queries read them.
  std::vector<fight::FinishSkillSpotView*> reachView_;
  std::array<Tree::TreeRunner*, 7> children_{};
};

}  // namespace actions
