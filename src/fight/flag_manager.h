#pragma once
// FlagManager: the owner's per-frame flags. What the owner queries read of it:
// whether the action alias changed this frame.
#include "fight/owner_state_node.h"

namespace fight {

class FlagManager : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;
  void run() override {}

  // Hit spots skip the owner as a victim this frame.
  bool oneFrameMuteki = false;
  bool aliasIsChanged = false;
  // Keeps the owner in the air while it is in an air alias.
  bool noLand = false;
};

}  // namespace fight
