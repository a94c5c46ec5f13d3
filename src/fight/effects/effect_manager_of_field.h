#pragma once
// EffectManagerOfField: the field effects of a world (motion/effect_of_field.h), one target
// state per target. Left inert: a target's state starts nothing when it runs, so it never
// counts a firing and lives as long as its manager (a target of count 0 or less is dead at
// once).
#include <array>
#include <cstdint>
#include <memory>

#include "motion/effect_of_field.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class WorldState;

class EffectManagerOfField final : public Tree::TreeRunnerWithFrame {
 public:
  class EffectAndFieldTargetState final : public Tree::DeadableTreeRunnerWithFrame {
   public:
    EffectAndFieldTargetState(WorldState& worldState, const Aura::EffectOfField::EffectAndFieldTarget& target)
        : worldState(&worldState), effectAndTarget(&target) {}
    void run() override {}
    bool deadCheck() override { return appliedNum >= effectAndTarget->applyNum; }
    Tree::FrameProceeder* ggetFrameProceeder() override;

    WorldState* worldState;
    const Aura::EffectOfField::EffectAndFieldTarget* effectAndTarget;
    std::int32_t appliedNum = 0;
  };

  explicit EffectManagerOfField(WorldState& worldState) : worldState(&worldState) {}
  // The targets must outlive the manager.
  void appendEffectOfField(const Aura::EffectOfField& effectOfField);

  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  WorldState* worldState;
  Tree::DTreeRunnerWithFrameList<EffectAndFieldTargetState> effectAndTargetStates{
      Tree::DeadTiming::DEAD_TO_RUN};

 private:
  std::array<Tree::TreeRunner*, 1> children_{&effectAndTargetStates};
};

}  // namespace fight
