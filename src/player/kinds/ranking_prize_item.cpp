/*
 * Finds the prize row for a ranking place and turns it into an inbox entry with a localized
 * reason.
 */
#include "player/kinds/ranking_prize_item.h"

#include "core/kelvanes_numbers.h"
#include "player/items/inbox.h"
#include "player/items/item_library.h"
#include "system/lstring.h"

namespace player {

// Rows are tried in declaration order: place 7 fails the first two and matches 2 to 10; place 11
// matches none.
const RankingPrizeItem* RankingPrizeItems::toRankingPrizeItem(std::int32_t rank) {
  for (const RankingPrizeItem* prize : RankingPrizeItem::values())
    if (prize->acquirePred(rank)) return prize;
  return nullptr;
}

std::string RankingPrizeItem::toInboxAcquireReason(std::string_view rankingTypeName,
                                                   std::int32_t rank) const {
  // Only the ordinal ending is spliced in, as {1} supplies the number: 2 becomes 2nd.
  const std::string en = "'{0}' {1}" + core::toOrdinalString(rank) + " winning";
  return sys::Lstring("「{0}」{1}位入賞", en).format(std::string(rankingTypeName), rank).loc();
}

// The rank is used for the reason text only, so the row must already have been chosen for it.
std::shared_ptr<InboxItem> RankingPrizeItem::toInboxItem(ItemLibrary& items, std::string_view rankingTypeName,
                                                         std::int32_t rank,
                                                         const std::string& deadlineYmd) const {
  Item* item = items.get(itemKey());
  if (item == nullptr) return nullptr;
  return std::make_shared<InboxItem>(item, num, toInboxAcquireReason(rankingTypeName, rank), deadlineYmd);
}

}  // namespace player
