#pragma once
// ItemPackItem: a pack of num copies of one catalogue item (HP_3 ... SP_3: three plus jewels of
// a status). Received, it receives each copy as from a lottery, looking the packed item up again
// each time: jewels go into the item box one by one. Droppable under its own key.
#include <cstdint>

#include "player/items/item_hub.h"

namespace player {

class ItemPackItem final : public FreeItem<User> {
 public:
  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

  // The catalogue's item under the packed key when the pack was made; null when there was none.
  const Item* const item;
  const ItemKey packedKey;
  const std::int32_t num;

 private:
  friend class Item;
  ItemPackItem(const ItemContext& ctx, const ItemLibraryEnumKey& key, const ItemKey& packedKey,
               std::int32_t num);
};

}  // namespace player
