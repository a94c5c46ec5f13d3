#pragma once
// Switcher: pairs of a condition on the owner and an action key of the action table. While the
// action runs, a pair whose condition holds exchanges the owner's action at once for the action
// of its key, under the same alias and skill: the rising screw that turns into a hover once the
// fighter falls. Master data, built once and never changed.
//
// SwitcherState: the owner's pairs for its current action (the action's, then those a landed hit
// merged in), refreshed at every action change. It runs inside the action state after the
// transition state, so the sub-states after it in the same frame already run for the new action,
// from its frame 0.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fight/base/owner_pred.h"
#include "fight/base/owner_state_node.h"

namespace fight {

class Switcher {
 public:
  class SwitchUnit {
   public:
    SwitchUnit(OwnerPred predicate, std::string actionKey)
        : predicate(std::move(predicate)), actionKey(std::move(actionKey)) {}
    static SwitchUnit switcherUnit(OwnerPred predicate, std::string actionKey) {
      return SwitchUnit(std::move(predicate), std::move(actionKey));
    }

    OwnerPred predicate;
    // A key of the fighter action table.
    std::string actionKey;
  };

  Switcher() = default;
  explicit Switcher(std::vector<SwitchUnit> switchMap) : switchMap(std::move(switchMap)) {}
  static std::shared_ptr<const Switcher> switcher(OwnerPred predicate, std::string actionKey);
  static std::shared_ptr<const Switcher> switcher(std::initializer_list<SwitchUnit> units);
  static const Switcher& EMPTY();

  std::vector<SwitchUnit> switchMap;
};

class SwitcherState : public OwnerStateNode {
 public:
  SwitcherState(Owner* owner, const Switcher* switcher);

  void reflesh(Owner* owner, const Switcher* switcher);
  SwitcherState& merge(const Switcher& switcher);
  // Walks the pairs as they are when the run begins; every pair that holds switches (so with
  // several, the last decides), testing each on the owner in the action it then has.
  void run() final;
  void runAndRunChildren() final { Tree::runFrameLeaf(*this); }

  const Switcher* switcher;
  // Pairs of master switchers, which outlive every owner.
  std::vector<const Switcher::SwitchUnit*> switchMap;

 private:
  std::vector<const Switcher::SwitchUnit*> walking_;
};

}  // namespace fight
