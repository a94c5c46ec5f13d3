/*
 * Compares the user's challenge records with the prize table and delivers what is newly won. award
 * drives the rest: acquirePred picks the prizes, then toInboxItem turns each into an inbox entry.
 */
#include "player/kinds/challenge_prize_item.h"

#include <algorithm>

#include "player/items/inbox.h"
#include "player/items/item_library.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"

namespace player {

// Each table row sets just one of the two keys.
ItemKey ChallengePrizeItem::itemKey() const {
  if (enumKey_) return ItemKey(*enumKey_);
  if (badgeKey_) return ItemKey(*badgeKey_);
  return {};
}

std::int32_t ChallengePrizeItem::bestOneChallenge(const User& user) {
  std::int32_t best = 0;
  for (const auto& [key, ups] : user.characterBox.userPersons)
    if (ups) best = std::max(best, ups->challengeBestRecord);
  return best;
}

bool ChallengePrizeItem::acquirePred(const User& user) const {
  const std::int32_t record =
      kind == ChallengePrizeKind::ONE ? bestOneChallenge(user) : user.history.challengeTotal;
  // Reaching the threshold is enough: a best of 70 meets the 50, 60 and 70 prizes together.
  return record >= threshold;
}

std::string ChallengePrizeItem::toInboxAcquireReason() const {
  return sys::Lstring("組み手「{0}」達成", "Achieved kumite '{0}'").format(acquirePredText()).loc();
}

std::shared_ptr<InboxItem> ChallengePrizeItem::toInboxItem(ItemLibrary& items,
                                                           const std::string& deadlineYmd) const {
  Item* item = items.get(itemKey());
  if (item == nullptr) return nullptr;
  return std::make_shared<InboxItem>(item, num, toInboxAcquireReason(), deadlineYmd);
}

std::vector<const ChallengePrizeItem*> ChallengePrizeItem::award(User& user, ItemLibrary& items) {
  std::vector<const ChallengePrizeItem*> won;
  std::vector<std::string>& acquired = user.history.acquiredPrizes;
  // This pass only collects; acquiredPrizes grows in the next loop.
  for (const ChallengePrizeItem* prize : values()) {
    const std::string name(prize->name());
    if (std::find(acquired.begin(), acquired.end(), name) != acquired.end()) continue;
    if (!prize->acquirePred(user)) continue;
    won.push_back(prize);
  }
  for (const ChallengePrizeItem* prize : won) {
    // The member name is what marks a prize as won, so renaming a member would let it be won
    // again. It is recorded even when the catalogue has no item and no entry is made.
    acquired.emplace_back(prize->name());
    if (auto entry = prize->toInboxItem(items, "")) user.inbox.inboxItemGet(std::move(entry));
  }
  return won;
}

}  // namespace player
