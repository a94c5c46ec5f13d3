/*
 * Files each item's drop under the item's key and finds it again, falling back from a key to its
 * sender.
 */
#include "player/drops/drop_item_library.h"

#include "core/diag_log.h"
#include "platform/waits.h"
#include "player/items/item.h"

namespace player {

void DropItemLibrary::regist(Item& item) {
  set(item.key(), std::make_unique<DropItem>(item));
}

plat::Task<> DropItemLibrary::load() {
  co_await plat::nextFrame();
  core::log::write("DropItemLibrary: " + std::to_string(count()) + " drops");
}

const DropItem* DropItemLibrary::resolve(const ItemKey& key) const {
  if (key.empty()) return nullptr;
  if (const DropItem* own = get(key)) return own;
  // A sender key has no further sender to try, so the search ends here.
  if (key.isSender()) return nullptr;
  return get(ItemKey::senderOf(key));
}

}  // namespace player
