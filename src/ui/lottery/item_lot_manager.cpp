/*
 * Builds each lottery's list of items with percents and makes draws from it. baseTable fills a
 * cache that lives in PerBoot, not in the manager, so managers of one boot share it. rateTable
 * copies the cached table and applies the boost and the raise to 100, and both showRates and
 * LotteryDraw::draw work on that copy. draw makes the table before it takes payment, so a lottery
 * with nothing in it costs nothing; the count, the pick and the receipt follow only once pay has
 * succeeded.
 */
#include "ui/lottery/item_lot_manager.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/diag_log.h"
#include "core/per_boot.h"
#include "player/catalog/person.h"
#include "player/catalog/rule_random.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/kinds/person_join.h"
#include "player/record/user.h"

namespace Pages {

namespace {

// The base tables of one boot, by lottery ordinal; built on first request.
struct LotteryBaseTables {
  std::vector<LotteryRateTable> tables;
  std::vector<bool> built;
};

}  // namespace

const LotteryRateTable& ItemLotManager::baseTable(const LotteryType& type) {
  LotteryBaseTables& all = core::PerBoot::current().get<LotteryBaseTables>();
  const std::size_t n = LotteryType::values().size();
  // The first request sizes both vectors for the whole boot. baseTable hands out references into
  // tables, and a new assign would invalidate them, so the number of lottery types must stay fixed
  // after this.
  if (all.tables.size() != n) {
    all.tables.assign(n, {});
    all.built.assign(n, false);
  }
  const auto at = static_cast<std::size_t>(type.ordinal());
  if (!all.built[at]) {
    LotteryRateTable table;
    for (const LotRateRow& row : type.rates) {
      const std::vector<const player::Item*>& group = items_.itemsOfLotRateType(row.group);
      // An empty group adds no rows, so its percent is missing from the table's sum; rateTable
      // later spreads that gap over the other rows.
      if (group.empty()) continue;
      // A row of 30 percent over a group of 4 items gives each item 7.5.
      const double share = row.percent / static_cast<double>(group.size());
      for (const player::Item* item : group) table.emplace_back(item, share);
    }
    // A catalogue not loaded yet gives an empty table: asked again later, not kept.
    all.built[at] = !table.empty();
    all.tables[at] = std::move(table);
  }
  return all.tables[at];
}

LotteryRateTable ItemLotManager::rateTable(const LotteryType& type) {
  // This must stay a copy: doubling through a reference would change the cached table and double
  // again on each call.
  LotteryRateTable table = baseTable(type);
  if (type.boostElement) {
    for (auto& [item, percent] : table) {
      const std::vector<const fight::Element*> elements = item->elements();
      if (std::find(elements.begin(), elements.end(), type.boostElement) != elements.end()) percent *= 2;
    }
  }
  // Summed after the boost, so doubled shares can close the gap themselves. Shares of 60 and 20
  // sum to 80 and are multiplied by 1.25 to 75 and 25. A sum above 100 is left as it is, and a sum
  // of 0 is never divided by.
  double sum = 0;
  for (const auto& row : table) sum += row.second;
  if (sum > 0 && sum < 100)
    for (auto& row : table) row.second *= 100 / sum;
  return table;
}

std::vector<std::string> ItemLotManager::showRates() {
  std::vector<std::string> lines;
  for (const LotteryType* type : LotteryType::values()) {
    if (!type->isRare()) continue;
    const LotteryRateTable table = rateTable(*type);
    double sum = 0, boosted = 0;
    for (const auto& [item, percent] : table) {
      sum += percent;
      const std::vector<const fight::Element*> elements = item->elements();
      if (type->boostElement &&
          std::find(elements.begin(), elements.end(), type->boostElement) != elements.end())
        boosted += percent;
    }
    char line[200];
    std::snprintf(line, sizeof line, "lottery rates %s: %zu items, %.3f%% in all, %.3f%% boosted",
                  std::string(type->name()).c_str(), table.size(), sum, boosted);
    lines.emplace_back(line);
  }
  for (const std::string& line : lines) core::log::write(line);
  return lines;
}

// Walks the rows, adding up shares until the running total passes the draw's point. With shares 50
// and 100 the sum is 150, so a draw of 40 gives the point 60: 50 does not pass it, 150 does, and
// the second row is picked.
const player::Item* ItemLotManager::pick(const LotteryRateTable& table, float percentDraw) {
  double sum = 0;
  for (const auto& row : table) sum += row.second;
  if (table.empty() || sum <= 0) return nullptr;
  const double at = std::clamp(static_cast<double>(percentDraw), 0.0, 100.0) / 100.0 * sum;
  double running = 0;
  for (const auto& [item, percent] : table) {
    running += percent;
    // The strict comparison keeps a row with a share of 0 from being picked, even by a draw of 0.
    if (at < running) return item;
  }
  // A draw of exactly 100 lands on the last row with a share.
  for (auto it = table.rbegin(); it != table.rend(); ++it)
    if (it->second > 0) return it->first;
  return nullptr;
}

namespace {

bool pay(player::Asset& a, const LotteryType& type) {
  switch (type.currency) {
    case LotteryCurrency::ELEMENT:
      return a.tryUseElement(type.price);
    case LotteryCurrency::FRIEND_POINT:
      return a.tryUseFriendPoint(type.price);
    case LotteryCurrency::PERSON_TICKET:
    case LotteryCurrency::SKILL_TICKET:
    case LotteryCurrency::BADGE_TICKET: {
      // A reference, so the subtraction below changes the wallet's own counter.
      std::int32_t& tickets = type.currency == LotteryCurrency::PERSON_TICKET  ? a.personLotTicket
                              : type.currency == LotteryCurrency::SKILL_TICKET ? a.skillLotTicket
                                                                               : a.badgeLotTicket;
      // The second test refuses a draw with no tickets held even where the price is 0.
      if (tickets < type.price || tickets <= 0) return false;
      tickets -= type.price;
      return true;
    }
  }
  return false;
}

}  // namespace

LotteryResult LotteryDraw::draw(player::User& user, const LotteryType& type, ItemLotManager& lots,
                                player::ItemLibrary& items, player::RuleRandom& random) {
  LotteryResult result;
  const LotteryRateTable table = lots.rateTable(type);
  if (table.empty()) {
    result.outcome = LotteryResult::Outcome::NOTHING_TO_DRAW;
    return result;
  }
  if (type.held(user.asset) < type.price || !pay(user.asset, type)) {
    result.outcome = LotteryResult::Outcome::SHORT;
    return result;
  }
  // Counted after the payment and before the pick, so a refused draw leaves the history alone.
  if (type.isRare()) user.history.rareLotteryCount += 1;
  const player::Item* picked = ItemLotManager::pick(table, random.percent());
  // The table holds const items, while receiving needs a mutable one, so the item is looked up
  // again by its key.
  player::Item* item = picked ? items.get(picked->key()) : nullptr;
  result.outcome = LotteryResult::Outcome::DRAWN;
  result.item = item;
  if (!item) return result;
  // Asked before the item is received, because the receipt may add the person and the answer would
  // then be false for a new one.
  if (const auto* capsule = dynamic_cast<const player::PersonJoin*>(item); capsule && capsule->person)
    result.newCharacter = !user.havePerson(*capsule->person->key);
  result.usedAtOnce = item->receiveUse();
  item->onReceiveFromLotteryOrInbox(user);
  // Read after the receipt, so the item just drawn is counted.
  result.boxExceeded = user.itemBox.isExceeded();
  return result;
}

}  // namespace Pages
