#pragma once
// DeadState: made when an owner dies; an owner is dead exactly when it has one.
// Its frame counts the frames since death (the death sequence itself comes
// with the death rules).
#include "fight/owner_state_node.h"

namespace fight {

class DeadState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;
  void run() override {}
};

}  // namespace fight
