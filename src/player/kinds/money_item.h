#pragma once
// MoneyItem: coins for the wallet, counted in the ranking's coin total as well (COIN_1 gives 5,
// COIN_5 30, COIN_10 100, COIN_1000 ... COIN_10000 their number). Picked up in the field they go
// to the fight's transaction user, whoever touched them.
#include <cstdint>

#include "player/items/item_hub.h"

namespace player {

class MoneyItem final : public FreeItem<User> {
 public:
  // The pick-up sound, a sound of the catalogue.
  static constexpr const char* SE_KEY = "se_item_coin";

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

  const std::int32_t value;

 private:
  friend class Item;
  MoneyItem(const ItemLibraryEnumKey& key, std::int32_t value);
};

}  // namespace player
