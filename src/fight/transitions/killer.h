#pragma once
// Killer: conditions on the owner; while the action runs, one that holds marks the action killed,
// and transitions that wait for a killed action then lead out of it. Master data.
//
// KillerState: the owner's conditions for its current action (the action's, then those a landed
// hit merged in), refreshed at every action change. It runs after the transition state, so a kill
// in frame N is seen by the transition check of frame N + 1, and the action changes at the start
// of frame N + 2.
#include <initializer_list>
#include <memory>
#include <vector>

#include "fight/base/owner_pred.h"
#include "fight/base/owner_state_node.h"

namespace fight {

class Killer {
 public:
  Killer() = default;
  explicit Killer(std::vector<OwnerPred> killWhens) : killWhens(std::move(killWhens)) {}
  static std::shared_ptr<const Killer> killer(std::initializer_list<OwnerPred> killWhens);
  static const Killer& EMPTY();

  std::vector<OwnerPred> killWhens;
};

class KillerState : public OwnerStateNode {
 public:
  KillerState(Owner* owner, const Killer* killer);

  void reflesh(Owner* owner, const Killer* killer);
  KillerState& merge(const Killer& killer);
  void run() final;
  void runAndRunChildren() final { Tree::runFrameLeaf(*this); }

  // Conditions of master killers, which outlive every owner.
  std::vector<const OwnerPred*> killWhens;
};

}  // namespace fight
