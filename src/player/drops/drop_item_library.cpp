#include "player/drops/drop_item_library.h"

#include "player/items/item.h"

namespace player {

void DropItemLibrary::regist(Item& item) {
  set(item.key(), std::make_unique<DropItem>(item));
}

const DropItem* DropItemLibrary::resolve(const ItemKey& key) const {
  if (key.empty()) return nullptr;
  if (const DropItem* own = get(key)) return own;
  if (key.isSender()) return nullptr;
  return get(ItemKey::senderOf(key));
}

}  // namespace player
