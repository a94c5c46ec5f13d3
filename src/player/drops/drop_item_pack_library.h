#pragma once
// DropItemPackLibrary: the twelve drop tables under their keys, loaded right after the drop
// library (whose drops their rows resolve to) and before the enemies (whose rows name them):
//
//   NO_ITEM                  COIN_1 0
//   DAMAGE_COIN_PACK_LV1..9  HEART_100 0.4, HEART_50 0.8, HEART_10 1.2, COIN_10 a, COIN_5 b,
//                            COIN_1 c (a, b, c by level: 1 5 25 ... 10 25 50)
//   DEAD_TUTORIAL            POWER_BINTA's plate 100
//   DEAD_EXP_PACK_LV1        the eight plus jewels 0.02 each, EXP_200 0.6, EXP_600 0.3,
//                            EXP_1000 0.15, EXP_2000 0.03
//
// The tables never change once made. It also keeps, built on first use, the boss-drop base rates
// of the catalogue that every boss's extra drops start from.
#include <optional>
#include <string>
#include <vector>

#include "player/catalog/drop_item_pack_library_key.h"
#include "player/drops/drop_item_pack.h"
#include "player/drops/item_lot_types.h"
#include "system/master_library.h"

namespace plat {
class Component;
}

namespace player {

class DropItemLibrary;
class ItemLibrary;

class DropItemPackLibrary final
    : public Library::MasterLibrary<DropItemPackLibrary, const DropItemPackLibraryKey*, DropItemPack> {
 public:
  using Key = DropItemPackLibraryKey;
  using DropItemKeyAndRate = player::DropItemKeyAndRate;
  static DropItemKeyAndRate kr(const ItemKey& itemDataKey, double dropRate) {
    return DropItemKeyAndRate::kr(itemDataKey, dropRate);
  }

  // The drops the rows resolve to, the catalogue of the boss drops, and the component the
  // registrations run on (null: this one); all must outlive the library.
  DropItemPackLibrary(const DropItemLibrary* dropItems, ItemLibrary* items, plat::Component* host = nullptr);

  // The twelve registrations, started together through the throttle.
  plat::Task<> load() override;
  // Resolves the rows, stores the table under its key, then waits a frame.
  plat::Task<> regist(const Key* packKey, std::vector<DropItemKeyAndRate> krs);

  const DropItemPack* get(const Key& key) const { return Base::get(&key); }
  const DropItemPack* get(const Key* key) const { return Base::get(key); }
  // The rows the tables write, in order.
  static std::vector<DropItemKeyAndRate> rowsOf(const Key& key);

  const DropItemLibrary& dropItems() const { return *dropItems_; }
  // The boss-drop base rates, built on the first request (after the catalogue has loaded).
  const ItemRateMap& bossDropBase() const;

  std::string toString() const override { return "DropItemPackLibrary"; }

 protected:
  void registerRows() override;

 private:
  using Base = Library::MasterLibrary<DropItemPackLibrary, const DropItemPackLibraryKey*, DropItemPack>;
  std::unique_ptr<DropItemPack> make(const Key& key, const std::vector<DropItemKeyAndRate>& krs) const;
  // One log line: every table with its number of rows.
  void logTables() const;

  const DropItemLibrary* dropItems_;
  ItemLibrary* items_;
  plat::Component* host_;
  mutable std::optional<ItemRateMap> bossDropBase_;
};

}  // namespace player
