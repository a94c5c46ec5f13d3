#pragma once
// ActionState: the run-time state of an owner's current action. One object
// serves the owner's whole life: the first action makes it, every later
// action re-initialises it in place (refleshCommon), drawing a new unique id,
// putting both counters back to 0, clearing the kill flag and dropping the
// previous action's reach spots; the supplier states of the previous action go,
// whatever they created lives on by its own rules.
//
// One frame (run, then the children in order):
//   run()        the mash counter gains 0.5 for every fight key pushed in
//                this frame (UP, DOWN, FRONT, BACK, A, B); in special skill
//                mode, at frame 6, the gauge of the alias's command empties
//   children     transition state, marker state, reach spots
//   advance      frame + 1 and mash counter + 1 (frameIncrement)
//
// The alias's common functions that count for the owner now come first in
// the merged move, marker and dropper, the action's own pieces second.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "actions/action_r.h"
#include "actions/dropper.h"
#include "actions/markinger.h"
#include "actions/markinger_state.h"
#include "core/per_boot.h"
#include "fight/finish_skill_spot.h"
#include "fight/move.h"
#include "fight/owner_action_state.h"
#include "fight/trans_state.h"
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

  ActionState(fight::Owner* owner, const fight::ActionAlias* actionAlias, const ActionR* action,
              const SkillLibraryKey* skillKey, const fight::ActionAliasLookup* aliases);

  void refleshCommon(fight::Owner* owner, const fight::ActionAlias* actionAlias, const ActionR* action,
                     const SkillLibraryKey* skillKey);

  // ------------------------------------------------------------ merged pieces (alias first, action second)
  const fight::Move& mergedMove();
  const OwnerState::Markinger& mergedSpotManager();
  const Dropper& mergedDropper();

  void kill() { isKilled = true; }

  // ------------------------------------------------------------ the fight's view
  const fight::ActionAlias* actionAlias() const override { return actionAlias_; }
  void reserveOuterAlias(std::string_view aliasName) override;
  const fight::Move& frameMove() override { return mergedMove(); }
  fight::TransState* transState() override { return &transState_; }
  const fight::ActionRView* action() const override { return action_; }
  std::span<fight::FinishSkillSpotView* const> finishSkillSpots() const override;
  void addFinishSkillSpot(std::shared_ptr<Spot::FinishSkillSpot> spot) override;

  // ------------------------------------------------------------ runner tree
  void run() override;
  Tree::Children ggetChildren() override;
  void frameIncrement() override;

  const SkillLibraryKey* skillKey() const { return skillKey_; }
  const ActionR* actionR() const { return action_; }
  std::int32_t uniqueId = 0;
  OwnerState::MarkingerState markingerState;
  Tree::DTreeRunnerWithFrameList<Spot::FinishSkillSpot> finishSkillSpotList{Tree::DeadTiming::DEAD_TO_RUN};

 private:
  void start();
  OwnerState::JudgeObject judge() const { return OwnerState::JudgeObject{owner, nullptr}; }
  const FighterActionAlias* fighterAlias() const;

  const fight::ActionAlias* actionAlias_;
  const ActionR* action_;
  const SkillLibraryKey* skillKey_;
  fight::TransState transState_;
  // Scratch pieces the merges refill, kept from frame to frame.
  fight::Move mergedMove_;
  OwnerState::Markinger mergedMarker_;
  Dropper mergedDropper_;
  mutable std::vector<fight::FinishSkillSpotView*> reachView_;
  std::array<Tree::TreeRunner*, 3> children_{};
};

}  // namespace actions
