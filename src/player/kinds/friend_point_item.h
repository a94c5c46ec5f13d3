#pragma once
// FriendPointItem: friend points for the wallet (FP_500, FP_1000, FP_2000), paid at once on
// receipt, never kept in the item box.
#include <cstdint>

#include "player/items/item_hub.h"

namespace player {

class FriendPointItem final : public FreeItem<User> {
 public:
  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

  const std::int32_t num;

 private:
  friend class Item;
  FriendPointItem(const ItemLibraryEnumKey& key, std::int32_t num);
};

}  // namespace player
