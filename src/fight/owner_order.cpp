/*
 * Runs an optional order on its owner, which must not be null.
 */
#include "fight/owner_order.h"

#include "fight/fight.h"
#include "fight/owner.h"

namespace fight {

void OwnerOrder::run() {
  if (order) order(*owner);
}

Tree::FrameProceeder* OwnerOrder::ggetFrameProceeder() {
  return owner->ggetFight();
}

}  // namespace fight
