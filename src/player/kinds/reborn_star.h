#pragma once
// RebornStar: mixed into a level-100 character it gives one more star rank and puts the growth
// back to level 1. Priced, kept in the item box; at most one in a power-up, and only for a
// character above level 99. Mixing costs the star rank's coin cost; it sells for 4000.
#include <cstdint>
#include <span>

#include "player/items/item_hub.h"
#include "player/items/mixable_item.h"

namespace player {

class RebornStar final : public FeeItem<UserPerson>, public MixableItem<UserPerson> {
 public:
  static constexpr std::int32_t SELLING_PRICE = 4000;

  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  double fightPublishZoomRate() const override { return 0.5; }
  bool receiveUse() const override { return false; }
  const MixableItem<UserPerson>* asMixable() const override { return this; }

  bool usableByPerson(const PersonLibraryKey*, std::span<const Item* const>) const override { return true; }
  // No other reborn star among the chosen items, and the character above level 99.
  bool usableBy(UserPerson& ups, std::span<const Item* const> selection) const override;
  std::int32_t coinCost(UserPerson& ups) const override;
  std::int32_t sellingPrice() const override { return SELLING_PRICE; }

 private:
  friend class Item;
  RebornStar(const ItemLibraryEnumKey& key, std::int32_t price);
};

}  // namespace player
