#pragma once
// ItemLibraryEnumKey (ItemLibrary::EnumKey): the item catalogue's own 34 keys: element packs,
// coins, hearts, exp foods, friend points, plus-jewel packs, the reborn star and the lottery
// tickets, each with its lottery rate group. Saved data names them by their lower-case member name
// ("element_1"), so a name never changes. The other item keys are the skill, badge, status and
// person keys (item_key.h).
#include <string>

#include "core/kelvane_enum.h"
#include "player/catalog/item_lot_rate_group.h"

namespace player {

// member, lottery rate group
// clang-format off
#define VOP_ITEM_LIBRARY_ENUM_KEY_MEMBERS(X) \
  X(ELEMENT_1, ELEMENT_1)                         \
  X(ELEMENT_3, ELEMENT_3)                         \
  X(ELEMENT_5, ELEMENT_5)                         \
  X(ELEMENT_10, ELEMENT_10)                       \
  X(FEE_STARTER, ELEMENT_SHOPONLY)                \
  X(FEE_ELEMENT_1, ELEMENT_SHOPONLY)              \
  X(COIN_1, COIN_FIELDDROP)                       \
  X(COIN_5, COIN_FIELDDROP)                       \
  X(COIN_10, COIN_FIELDDROP)                      \
  X(COIN_1000, COIN_1000)                         \
  X(COIN_5000, COIN_5000)                         \
  X(COIN_10000, COIN_10000)                       \
  X(HEART_10, HEART_FIELDDROP)                    \
  X(HEART_50, HEART_FIELDDROP)                    \
  X(HEART_100, HEART_FIELDDROP)                   \
  X(EXP_200, EXP_200)                             \
  X(EXP_600, EXP_600)                             \
  X(EXP_1000, EXP_1000)                           \
  X(EXP_2000, EXP_2000)                           \
  X(FP_500, FP_500)                               \
  X(FP_1000, FP_1000)                             \
  X(FP_2000, FP_2000)                             \
  X(HP_3, PLUS_3)                                 \
  X(MP_3, PLUS_3)                                 \
  X(PP_3, PLUS_3)                                 \
  X(KP_3, PLUS_3)                                 \
  X(EP_3, PLUS_3)                                 \
  X(DP_3, PLUS_3)                                 \
  X(EDP_3, PLUS_3)                                \
  X(SP_3, PLUS_3)                                 \
  X(REBORN_STAR, REBORN_STAR)                     \
  X(LOT_TICKET_CHARACTER, LOTTICKET_PERSONLOT)    \
  X(LOT_TICKET_SKILL, LOTTICKET_SKILLLOT)         \
  X(LOT_TICKET_BADGE, LOTTICKET_BADGELOT)
// clang-format on

class ItemLibraryEnumKey final : public core::KelvaneEnum<ItemLibraryEnumKey> {
  KELVANE_ENUM(ItemLibraryEnumKey, VOP_ITEM_LIBRARY_ENUM_KEY_MEMBERS)
 public:
  const ItemLotRateGroup* itemLotRateGroup;

  // The member name in lower case ("element_1").
  std::string itemUniqueName() const;
  int ordinalSupplier() const { return ordinal(); }

 private:
  constexpr ItemLibraryEnumKey(core::EnumSeed seed, const ItemLotRateGroup* group)
      : KelvaneEnum(seed), itemLotRateGroup(group) {}
};

#define VOP_ITEM_LIBRARY_ENUM_KEY_DEFINE(NAME, GROUP) \
  KELVANE_ENUM_MEMBER(ItemLibraryEnumKey, NAME, &ItemLotRateGroup::GROUP)
VOP_ITEM_LIBRARY_ENUM_KEY_MEMBERS(VOP_ITEM_LIBRARY_ENUM_KEY_DEFINE)
#undef VOP_ITEM_LIBRARY_ENUM_KEY_DEFINE

}  // namespace player
