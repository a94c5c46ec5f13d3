#include "fight/owner/owner_order.h"

#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace fight {

// The procedure is let go as it runs, so that what it holds does not stay with a spent order
// waiting for its frame advance or in the fight's pool.
void OwnerOrder::run() {
  if (!order) return;
  OwnerProc proc = std::move(order);
  order = nullptr;
  proc(*owner);
}

Tree::FrameProceeder* OwnerOrder::ggetFrameProceeder() {
  return owner->ggetFight();
}

}  // namespace fight
