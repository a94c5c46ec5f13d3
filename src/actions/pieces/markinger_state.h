#pragma once
// MarkingerState: one holder's run of a marker. It keeps one supplier state
// per pair; each frame every supplier state asks its judge and, when the
// judge holds, has its supplier create a spot for the holder's attacker with
// the judge's hit sound. A state with a cap (createMaxNum above 0) is dropped
// once it has created that many, after the frame in which it did; without a
// cap a pair creates a spot in every frame its judge holds.
//
// Holders: an action state (the owner as judge object and attacker), a
// particle, a field item. A new action re-targets the holder's state in
// place (reflesh): the previous action's supplier states go, whatever they
// created lives on by its own rules.
#include <array>
#include <cstdint>
#include <memory>

#include "actions/pieces/markinger.h"
#include "fight/base/attacker.h"
#include "system/tree_runner.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_with_frame.h"

namespace Spot {

class SpotSupplierState final : public Tree::DeadableTreeRunner {
 public:
  SpotSupplierState(OwnerState::JudgeObject judgeObject,
                    std::shared_ptr<const OwnerState::SpotSupplierWithJudgeIF> spotSupplierWithJudge,
                    const fight::Attacker& attacker)
      : spotSupplierJudgeObject(judgeObject),
        spotSupplierWithJudge(std::move(spotSupplierWithJudge)),
        attacker(attacker) {}

  bool deadCheck() override {
    const std::int32_t cap = spotSupplierWithJudge->createMaxNum;
    return cap != 0 && createCount >= cap;
  }
  void run() override;

  OwnerState::JudgeObject spotSupplierJudgeObject;
  std::shared_ptr<const OwnerState::SpotSupplierWithJudgeIF> spotSupplierWithJudge;
  fight::Attacker attacker;
  std::int32_t createCount = 0;
};

}  // namespace Spot

namespace OwnerState {

class MarkingerState final : public Tree::TreeRunner {
 public:
  using Pairs = std::vector<Markinger::Pair>;

  MarkingerState(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker);

  // The stored judge object stays the one given at construction.
  void reflesh(JudgeObject judgeObject, const Pairs& pairs, const fight::Attacker& attacker);
  // One more supplier state per pair of the marker, with the stored judge
  // object and attacker.
  MarkingerState& merge(const Markinger& markinger);

  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  void runAndRunChildren() override { Tree::runNodeOf(*this); }

  JudgeObject spotSupplierJudgeObject;
  fight::Attacker attacker;
  Tree::DTreeRunnerList<Spot::SpotSupplierState> spotSupplierStates;

 private:
  void append(const Pairs& pairs);
  std::array<Tree::TreeRunner*, 1> children_{&spotSupplierStates};
};

}  // namespace OwnerState
