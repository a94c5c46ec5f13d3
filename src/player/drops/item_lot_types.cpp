/*
 * Computes the rates of a boss's extra drops as lists that keep their order and length from step
 * to step. The boss's level and star rank become two factors once per list, and each entry is then
 * scaled by them or set to 0. An entry ruled out stays in place with rate 0 instead of being
 * removed.
 */
#include "player/drops/item_lot_types.h"

#include "actions/skills/badge_box.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/remote_property.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/drops/drop_item_library.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/kinds/element_item.h"
#include "player/record/user.h"

namespace player {

ItemRateMap ItemLotTypes::toAllItemLotteryRateBase(ItemLibrary& itemLibrary) {
  ItemRateMap map;
  // Groups at 0 percent are listed too, so a later step can rely on finding their items here.
  for (const ItemLotRateGroup* group : ItemLotRateGroup::values())
    for (const Item* item : itemLibrary.itemsOfLotRateType(group))
      map.push_back({item, group->bossDropPercent});
  return map;
}

ItemLotTypes::BossFactors ItemLotTypes::bossFactors(const BossDropEnemy& enemy) {
  const std::optional<std::int32_t> level = enemy.bossDropLevel();
  // Level 25 gives 1.5 and level 50 gives 2; without a level the rate is unchanged.
  const double levelRate = level ? *level / 50.0 + 1.0 : 1.0;
  // With a remote property of 1, star rank 0 gives 0.8 and star rank 5 gives 1.
  const double starRate =
      0.8 + RemoteProperty::current().dropRateWithStarRank * enemy.bossDropStarRank() / 25.0;
  return {levelRate, starRate};
}

double ItemLotTypes::specificBossRate(const ItemAndRate& entry, const BossDropEnemy& enemy, const User* user,
                                      const BossFactors& factors) {
  const bool element = dynamic_cast<const ElementItem*>(entry.item) != nullptr;
  // An element at 0.001 percent from a level 50 boss comes to 0.002, whatever the star rank.
  double rate = entry.rate * factors.levelRate * (element ? 1.0 : factors.starRate);
  const ItemKey& key = entry.item->key();
  // Each of these three checks concerns one kind of key and overrides the scaled rate, so they
  // must come after the multiplication.
  if (const PersonLibraryKey* person = key.personKey(); person && person != enemy.bossDropPersonKey())
    rate = 0.0;
  if (const actions::SkillLibraryKey* skill = key.skillKey(); skill && !enemy.bossDropHasSetSkill(*skill))
    rate = 0.0;
  if (const fight::BadgeLibraryKey* badge = key.badgeKey();
      badge && user && user->badgeBox.containsKey(*badge))
    rate = 0.0;
  return rate;
}

ItemRateMap ItemLotTypes::toSpecificBossLotteryRate(const ItemRateMap& map, const BossDropEnemy* enemy,
                                                    const User* user) {
  ItemRateMap specific;
  if (enemy == nullptr) return specific;
  const BossFactors factors = bossFactors(*enemy);
  specific.reserve(map.size());
  for (const ItemAndRate& entry : map)
    specific.push_back({entry.item, specificBossRate(entry, *enemy, user, factors)});
  return specific;
}

std::vector<DropItemPack::DropItemAndRate> ItemLotTypes::toDropItemAndRates(const ItemRateMap& map,
                                                                            const DropItemLibrary& drops) {
  std::vector<DropItemPack::DropItemAndRate> rows;
  rows.reserve(map.size());
  for (const ItemAndRate& entry : map) rows.emplace_back(drops.resolve(entry.item->key()), entry.rate);
  return rows;
}

}  // namespace player
