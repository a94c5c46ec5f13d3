#pragma once
// FlagManager: the owner's per-frame switches (its fifth child). Its step clears every switch, notes
// whether the action alias changed since its previous step, and shows wings while the owner stands
// on a raised landing height; then its child, the action state's flag states (dead ones dropped
// first), sets the switches of the flags that apply.
//
// So a switch holds from the manager's step in one frame to its step in the next: the owner's own
// space state (which runs before it) and the hit spots of owners stepped earlier read last frame's
// values; the action state, the body drawing and owners stepped later read this frame's.
#include <array>
#include <string>

#include "fight/base/owner_state_node.h"

namespace fight {

class ActionAlias;

class FlagManager : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;

  void run() override { updateParams(); }
  Tree::Children ggetChildren() override;
  void updateParams();

  // Hit spots skip the owner as a victim this frame.
  bool oneFrameMuteki = false;
  bool aliasIsChanged = false;
  const ActionAlias* formerActionAlias = nullptr;
  bool wingDraw = false;
  // The weapon drawn in each hand, "" for none.
  std::string weaponLeftDrawType;
  std::string weaponRightDrawType;
  // Keeps the owner in the air while it is in an air alias.
  bool noLand = false;

 private:
  std::array<Tree::TreeRunner*, 1> children_{};
};

}  // namespace fight
