#pragma once
// ExpFood: food mixed into an owned character for experience (EXP_200 ... EXP_2000). Priced, kept
// in the item box until mixed; in the field it lies still, as its sender. Mixing one costs its
// price in coins and it sells for its price.
#include <cstdint>
#include <span>

#include "player/items/item_hub.h"
#include "player/items/mixable_item.h"

namespace player {

class ExpFood final : public FeeItem<UserPerson>, public MixableItem<UserPerson> {
 public:
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  const ::SpaceState::Mover& mover() const override { return STAY_MOVER(); }
  bool receiveUse() const override { return false; }
  const MixableItem<UserPerson>* asMixable() const override { return this; }

  bool usableByPerson(const PersonLibraryKey*, std::span<const Item* const>) const override { return true; }
  bool usableBy(UserPerson&, std::span<const Item* const>) const override { return true; }
  std::int32_t coinCost(UserPerson&) const override { return price(); }
  std::int32_t sellingPrice() const override { return price(); }

  const double exp;

 private:
  friend class Item;
  ExpFood(const ItemLibraryEnumKey& key, double exp, std::int32_t price, sys::Lstring name);
};

}  // namespace player
