/*
 * Reaches the frame proceeder through the owner's fight, or gives null without an owner.
 */
#include "fight/base/owner_state_node.h"

#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace fight {

Tree::FrameProceeder* OwnerStateNode::ggetFrameProceeder() {
  return owner ? owner->ggetFight() : nullptr;
}

}  // namespace fight
