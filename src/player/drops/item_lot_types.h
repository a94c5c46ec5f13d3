#pragma once
// A boss's extra drops, in three steps (the boss-drop lottery of the catalogue):
//
//   toAllItemLotteryRateBase   every catalogue item, groups in declaration order and items in
//                              registration order, at its group's boss-drop percent (only
//                              ELEMENT_1 has one); the drop-pack library builds it once
//   toSpecificBossLotteryRate  for one boss: none without an enemy person; else each rate x
//                              (level / 50 + 1 when it has a growth level) x (1 for elements,
//                              else 0.8 + dropRateWithStarRank x star rank / 25); 0 for another
//                              person's capsule, a plate of a skill the boss has not set and a
//                              badge the player owns already
//   toDropItemAndRates         the entries in order as drop rows (the item's own drop, else its
//                              sender's, else none)
#include <vector>

#include "player/drops/drop_item_pack.h"

namespace player {

class BossDropEnemy;
class Item;
class ItemLibrary;

struct ItemAndRate {
  const Item* item;
  double rate;
};
using ItemRateMap = std::vector<ItemAndRate>;

struct ItemLotTypes {
  static ItemRateMap toAllItemLotteryRateBase(ItemLibrary& itemLibrary);
  // The player's record (null: no badge is owned) decides the badges.
  static ItemRateMap toSpecificBossLotteryRate(const ItemRateMap& map, const BossDropEnemy* enemy,
                                               const User* user);
  // One entry of toSpecificBossLotteryRate, for a draw that walks the entries without a list:
  // the boss's factors once, then each entry's rate.
  struct BossFactors {
    double levelRate;
    double starRate;
  };
  static BossFactors bossFactors(const BossDropEnemy& enemy);
  static double specificBossRate(const ItemAndRate& entry, const BossDropEnemy& enemy, const User* user,
                                 const BossFactors& factors);
  static std::vector<DropItemPack::DropItemAndRate> toDropItemAndRates(const ItemRateMap& map,
                                                                       const DropItemLibrary& drops);
};

}  // namespace player
