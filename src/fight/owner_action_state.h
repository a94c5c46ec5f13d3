#pragma once
// OwnerActionState: what the fight loop reads and writes of an owner's action
// state. The action state (its transition state, hit-spot suppliers, switcher,
// killer, effects and motion) belongs to the actions subsystem, which
// implements this. One object serves the owner's whole life; an action change
// refreshes it in place and puts its frame back to 0.
#include <string_view>

#include "fight/owner_state_node.h"

namespace fight {

class ActionAlias;

class OwnerActionState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;

  virtual const ActionAlias* actionAlias() const = 0;
  // Puts an outside reservation of the named alias (with no procedure) into the
  // transition state, which takes it at its next step over its own choice.
  virtual void reserveOuterAlias(std::string_view aliasName) = 0;

  // The mash counter: +1 each frame of the action, +0.5 for each key pushed.
  float rebagachableFrame = 0.0f;
};

}  // namespace fight
