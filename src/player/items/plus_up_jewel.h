#pragma once
// PlusUpJewel: the plus jewel of one status: mixed into an owned character it adds one plus
// count of its status ("hp" ... "sp", the status key itself; lottery group PLUS_1). Mixing one
// costs 500 coins; one sells for 2000. In the field it lies still, as its sender, at three
// quarters of an item's size.
//
// The power-up screen offers a jewel only while it fits: counting it and the jewels already
// chosen, the character stays within 200 counts in all and 50 for the jewel's status. The jewel's
// own effect adds its count without testing; the limits hold because nothing else mixes.
#include <cstdint>
#include <span>

#include "fight/stats/plus.h"
#include "player/items/item_hub.h"
#include "player/items/mixable_item.h"

namespace player {

class PlusUpJewel final : public FeeItem<UserPerson>, public MixableItem<UserPerson> {
 public:
  static constexpr std::int32_t COIN_COST = 500;
  static constexpr std::int32_t SELLING_PRICE = 2000;

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  double fightPublishZoomRate() const override { return 0.75; }
  const ::SpaceState::Mover& mover() const override { return STAY_MOVER(); }
  bool receiveUse() const override { return false; }
  const MixableItem<UserPerson>* asMixable() const override { return this; }

  bool usableByPerson(const PersonLibraryKey*, std::span<const Item* const>) const override { return true; }
  bool usableBy(UserPerson& ups, std::span<const Item* const> selection) const override;
  std::int32_t coinCost(UserPerson&) const override { return COIN_COST; }
  std::int32_t sellingPrice() const override { return SELLING_PRICE; }

  // The status with a count of 1.
  const fight::Plus plus;

 private:
  friend class Item;
  PlusUpJewel(const fight::Status& status, std::int32_t price);
};

}  // namespace player
