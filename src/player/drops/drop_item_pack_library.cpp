/*
 * Turns the rows written here into resolved tables and stores each under the address of its key.
 * Both load and registerRows go through rowsOf, which gives the rows of a key, and make, which
 * resolves them against the drop library; load spreads the work over tasks, registerRows does it
 * in one pass. The drop library must be filled first, because a row keeps whatever its key
 * resolved to at that moment.
 */
#include "player/drops/drop_item_pack_library.h"

#include "actions/skills/skill_library_key.h"
#include "core/diag_log.h"
#include "fight/stats/status.h"
#include "platform/component.h"
#include "platform/waits.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/drops/drop_item_library.h"
#include "player/items/item_library.h"
#include "system/tree_loader_ext.h"

namespace player {

namespace {

using EK = ItemLibraryEnumKey;

// The six rates must sum to at most 100 for every row to be reachable in full. The highest level
// passes 10, 25 and 50, which with the hearts' 2.4 makes 87.4, so a draw above that gives nothing.
std::vector<DropItemKeyAndRate> damageCoinPack(double coin10, double coin5, double coin1) {
  using P = DropItemPackLibrary;
  return {P::kr(EK::HEART_100, 0.4),  P::kr(EK::HEART_50, 0.8), P::kr(EK::HEART_10, 1.2),
          P::kr(EK::COIN_10, coin10), P::kr(EK::COIN_5, coin5), P::kr(EK::COIN_1, coin1)};
}

}  // namespace

DropItemPackLibrary::DropItemPackLibrary(const DropItemLibrary* dropItems, ItemLibrary* items,
                                         plat::Component* host)
    : dropItems_(dropItems), items_(items), host_(host) {}

std::vector<DropItemKeyAndRate> DropItemPackLibrary::rowsOf(const Key& key) {
  using S = fight::Status;
  // Keys are compared by address, so only the key objects themselves match, not a copy of one.
  if (&key == &Key::NO_ITEM) return {kr(EK::COIN_1, 0)};
  if (&key == &Key::DAMAGE_COIN_PACK_LV1) return damageCoinPack(1, 5, 25);
  if (&key == &Key::DAMAGE_COIN_PACK_LV2) return damageCoinPack(1, 7, 37);
  if (&key == &Key::DAMAGE_COIN_PACK_LV3) return damageCoinPack(2, 10, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV4) return damageCoinPack(2, 14, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV5) return damageCoinPack(3, 18, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV6) return damageCoinPack(4, 20, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV7) return damageCoinPack(5, 24, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV8) return damageCoinPack(8, 24, 50);
  if (&key == &Key::DAMAGE_COIN_PACK_LV9) return damageCoinPack(10, 25, 50);
  // The plate of the skill, through its sender.
  if (&key == &Key::DEAD_TUTORIAL) return {kr(actions::SkillLibraryKey::POWER_BINTA, 100)};
  // Any key not matched above gets these rows, so a new key needs its own line before this one.
  // They sum to 1.24 percent.
  return {kr(S::HP, 0.02),      kr(S::MP, 0.02),      kr(S::PP, 0.02),        kr(S::KP, 0.02),
          kr(S::EP, 0.02),      kr(S::DP, 0.02),      kr(S::EDP, 0.02),       kr(S::SP, 0.02),
          kr(EK::EXP_200, 0.6), kr(EK::EXP_600, 0.3), kr(EK::EXP_1000, 0.15), kr(EK::EXP_2000, 0.03)};
}

std::unique_ptr<DropItemPack> DropItemPackLibrary::make(const Key& key,
                                                        const std::vector<DropItemKeyAndRate>& krs) const {
  // Order and count follow the written rows. A key that resolves to no drop still takes up its
  // interval, so the boundaries of later rows do not shift.
  std::vector<DropItemPack::DropItemAndRate> rows;
  rows.reserve(krs.size());
  for (const DropItemKeyAndRate& kr : krs) rows.emplace_back(*dropItems_, kr);
  return DropItemPack::dropItemPack(std::string(key.name()), std::move(rows), this);
}

// The rows are taken by value so that the coroutine owns them: load passes a temporary, which a
// reference could outlive.
plat::Task<> DropItemPackLibrary::regist(const Key* packKey, std::vector<DropItemKeyAndRate> krs) {
  set(packKey, make(*packKey, krs));
  co_await plat::nextFrame();
}

plat::Task<> DropItemPackLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (const Key* key : Key::values()) tasks.push_back(regist(key, rowsOf(*key)));
  plat::Component* host = host_ ? host_ : static_cast<plat::Component*>(this);
  plat::Task<> all = Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  // Waiting for all registrations first makes the logged count and names cover every table.
  co_await all;
  logTables();
}

void DropItemPackLibrary::logTables() const {
  std::string line = "DropItemPackLibrary: " + std::to_string(count()) + " tables";
  const char* sep = ": ";
  for (const auto& [key, pack] : map) {
    line += sep + pack->name + " (" + std::to_string(pack->itemAndRates.size()) + " rows)";
    sep = ", ";
  }
  core::log::write(line);
}

void DropItemPackLibrary::registerRows() {
  for (const Key* key : Key::values()) set(key, make(*key, rowsOf(*key)));
}

const ItemRateMap& DropItemPackLibrary::bossDropBase() const {
  // The map is built once and then kept, even if it came out empty, so the first call must come
  // after the catalogue has its items.
  if (!bossDropBase_)
    bossDropBase_ = items_ ? ItemLotTypes::toAllItemLotteryRateBase(*items_) : ItemRateMap{};
  return *bossDropBase_;
}

}  // namespace player
