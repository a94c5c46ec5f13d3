/*
 * Ties the node's frame advance to its owner's fight, if any.
 */
#include "fight/owner_state_node.h"

#include "fight/fight.h"
#include "fight/owner.h"

namespace fight {

Tree::FrameProceeder* OwnerStateNode::ggetFrameProceeder() {
  return owner ? owner->ggetFight() : nullptr;
}

}  // namespace fight
