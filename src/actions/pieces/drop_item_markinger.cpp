/*
 * Builds a dropped item's marker in one pass: the item's visibility picks the box and the touch
 * flag, and the pick-up sound goes into the single pair.
 */
#include "actions/pieces/drop_item_markinger.h"

#include "fight/items/item_get_spot.h"
#include "fight/seams/item_view.h"

namespace OwnerState {

std::unique_ptr<Markinger> DropItemMarkinger::of(const fight::DropItem& dropItem,
                                                 const fight::ItemView& item) {
  const bool seen = item.isFieldVisible();
  // The supplier keeps the drop's address, not a share in its ownership.
  auto supplier = std::make_shared<const Spot::ItemGetSpotSupplier>(&dropItem, seen ? VISIBLE_LT : UNSEEN_LT,
                                                                    seen ? VISIBLE_RB : UNSEEN_RB, !seen);
  SpotSupplierWithJudge::Ptr pair = SpotSupplierWithJudge::itemSpot(std::move(supplier), item.fieldGetSe());
  // The cap is set before the marker takes the pair, since the marker holds pairs as const.
  pair->setCreateMaxNum(1);
  return Markinger::markinger(std::move(pair));
}

}  // namespace OwnerState
