#pragma once
// ItemLotRateGroup: the lottery rate group of every item. A group decides where an item stands
// in a lottery's rate table, how items sort by kind and by rarity in item lists, whether drawing
// or learning it is worth an advert, and what share of a boss's extra drops it has.
//
// Items name their group through their key (item_key.h); the skill, badge and status keys below
// the player's folder carry theirs by member name, which valueOf turns back into the group.
#include <cstdint>
#include <vector>

#include "core/kelvane_enum.h"

namespace player {

class Item;
class ItemLibrary;

// member, type sort value, rarity sort value, boss-drop percent.
//
// Boss-drop percents, the share of a boss team's defeat that an item of the group takes in place
// of the enemy's own dead-drop table (player/drops/item_lot_types.h): ELEMENT_1 0.001 and
// ELEMENT_3 to ELEMENT_10 none, as the game has them. The other groups' shares come with the
// lottery tables, which are not written yet; until then they are none, so a defeated boss drops
// little beyond a rare element.
// clang-format off
#define VOP_ITEM_LOT_RATE_GROUP_MEMBERS(X) \
  X(ELEMENT_SHOPONLY,     5,  87, 0.0)   \
  X(ELEMENT_10,           5,  91, 0.0)   \
  X(ELEMENT_5,            5,  90, 0.0)   \
  X(ELEMENT_3,            5,  89, 0.0)   \
  X(ELEMENT_1,            5,  88, 0.001) \
  X(PERSON_CAPSULE,       0, 100, 0.0)   \
  X(LOTTICKET_PERSONLOT,  4,  96, 0.0)   \
  X(LOTTICKET_SKILLLOT,   4,  95, 0.0)   \
  X(LOTTICKET_BADGELOT,   4,  94, 0.0)   \
  X(BADGE_SRP,            2,  98, 0.0)   \
  X(SKILL_SRP,            1,  99, 0.0)   \
  X(REBORN_STAR,          3,  97, 0.0)   \
  X(BADGE_SR,             2,  92, 0.0)   \
  X(SKILL_SR,             1,  93, 0.0)   \
  X(SKILL_RP,             1,  86, 0.0)   \
  X(BADGE_RP,             2,  85, 0.0)   \
  X(SKILL_R,              1,  84, 0.0)   \
  X(BADGE_R,              2,  83, 0.0)   \
  X(SKILL_NP,             1,  82, 0.0)   \
  X(BADGE_NP,             2,  81, 0.0)   \
  X(SKILL_N,              1,  80, 0.0)   \
  X(BADGE_N,              2,  79, 0.0)   \
  X(PLUS_3,               6,  78, 0.0)   \
  X(PLUS_1,               7,  77, 0.0)   \
  X(COIN_10000,           9,  72, 0.0)   \
  X(COIN_5000,            9,  71, 0.0)   \
  X(COIN_1000,            9,  70, 0.0)   \
  X(COIN_FIELDDROP,      11,  66, 0.0)   \
  X(HEART_FIELDDROP,     11,  65, 0.0)   \
  X(FP_2000,             10,  69, 0.0)   \
  X(FP_1000,             10,  68, 0.0)   \
  X(FP_500,              10,  67, 0.0)   \
  X(EXP_2000,             8,  76, 0.0)   \
  X(EXP_1000,             8,  75, 0.0)   \
  X(EXP_600,              8,  74, 0.0)   \
  X(EXP_200,              8,  73, 0.0)   \
  X(DUMMY,               12,  64, 0.0)
// clang-format on

class ItemLotRateGroup final : public core::KelvaneEnum<ItemLotRateGroup> {
  KELVANE_ENUM(ItemLotRateGroup, VOP_ITEM_LOT_RATE_GROUP_MEMBERS)
 public:
  // Item lists by kind sort ascending by this (capsules first, then skills, badges ...).
  std::int32_t typeSortValue;
  // Item lists by rarity sort descending by this (capsules first).
  std::int32_t raritySortValue;
  double bossDropPercent;

  // Learning a skill of this group is worth a positive interstitial advert: SR and above.
  bool isSkillLearnShowInterStitial() const { return raritySortValue >= SKILL_SR.raritySortValue; }
  // Winning an item of this group is worth an advert on the result page: BADGE_R and above.
  bool isResultShowInterStitial() const { return raritySortValue >= BADGE_R.raritySortValue; }

  // The catalogue's items of this group, in registration order (defined with the catalogue).
  const std::vector<const Item*>& toItems(ItemLibrary& library) const;

 private:
  constexpr ItemLotRateGroup(core::EnumSeed seed, std::int32_t typeSort, std::int32_t raritySort,
                             double bossDrop)
      : KelvaneEnum(seed), typeSortValue(typeSort), raritySortValue(raritySort), bossDropPercent(bossDrop) {}
};

#define VOP_ITEM_LOT_RATE_GROUP_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(ItemLotRateGroup, NAME, __VA_ARGS__)
VOP_ITEM_LOT_RATE_GROUP_MEMBERS(VOP_ITEM_LOT_RATE_GROUP_DEFINE)
#undef VOP_ITEM_LOT_RATE_GROUP_DEFINE

}  // namespace player
