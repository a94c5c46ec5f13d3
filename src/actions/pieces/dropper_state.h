#pragma once
// DropperState: one action's run of its merged dropper. It keeps one
// DipSupplierState per drop judge, down judges first; each frame a judge whose
// condition holds for the owner asks the fight for a drop from the owner's
// down table (down judges) or dead table (dead judges), in quest and
// challenge fights only. A judge with a cap stops after that many draws,
// whether or not a draw yielded anything; without one it lasts the action.
//
// Its own step does nothing; its children run the down states, then the dead
// states, each dropping its finished states after running them. A new action
// re-targets the state in place (reflesh): the previous action's judge states
// and their counts go.
#include <array>
#include <cstdint>

#include "actions/pieces/dropper.h"
#include "system/tree_runner.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {
class Owner;
}

namespace actions {

class DipSupplierState final : public Tree::DeadableTreeRunner {
 public:
  DipSupplierState(Dropper::Judge dropJudger, bool isDeadDip, fight::Owner* owner)
      : dropJudger(std::move(dropJudger)), isDeadDip(isDeadDip), owner(owner) {}

  bool deadCheck() override {
    const std::int32_t cap = dropJudger ? dropJudger->createMaxNum : 0;
    return cap != 0 && createCount >= cap;
  }
  // One draw when the fight drops and the judge holds.
  void run() override;

  Dropper::Judge dropJudger;
  bool isDeadDip;
  fight::Owner* owner;
  std::int32_t createCount = 0;
};

class DropperState final : public Tree::TreeRunner {
 public:
  // The dropper must outlive the state or be refreshed away before it goes
  // (the action state's merged dropper is refreshed at every action).
  DropperState(const Dropper& dropper, fight::Owner* owner);
  DropperState(const DropperState&) = delete;
  DropperState& operator=(const DropperState&) = delete;

  void reflesh(const Dropper& dropper, fight::Owner* owner);

  void run() override {}
  Tree::Children ggetChildren() override { return children_; }
  void runAndRunChildren() override { Tree::runNodeOf(*this); }

  const Dropper* dropper;
  fight::Owner* owner;
  Tree::DTreeRunnerList<DipSupplierState> downDipSupplierStates;
  Tree::DTreeRunnerList<DipSupplierState> deadDipSupplierStates;

 private:
  void fill();
  std::array<Tree::TreeRunner*, 2> children_{&downDipSupplierStates, &deadDipSupplierStates};
};

}  // namespace actions
