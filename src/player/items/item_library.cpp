#include "player/items/item_library.h"

#include "core/kelvanes_text.h"
#include "platform/waits.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/items/item_sender.h"

namespace player {

ItemLibrary::ItemLibrary() = default;
ItemLibrary::~ItemLibrary() = default;

Item* ItemLibrary::store(std::unique_ptr<Item> item) {
  Item* stored = item.get();
  const ItemKey key = item->key();
  uniqueNameToItemKey.set(key.itemUniqueName(), key);
  set(key, std::move(item));
  return stored;
}

plat::Task<> ItemLibrary::regist(std::unique_ptr<Item> item) {
  store(std::move(item));
  co_await plat::nextFrame();
}

void ItemLibrary::registSender(std::unique_ptr<ItemSender> sender) {
  const ItemKey key = sender->key();
  senders_.set(key, std::move(sender));
}

const Item* ItemLibrary::get(const ItemKey& key) const {
  if (key.isSender()) return senders_.get(key).get();
  return Base::get(key);
}

Item* ItemLibrary::get(const ItemKey& key) {
  if (key.isSender()) return senders_.get(key).get();
  return Base::get(key);
}

const Item* ItemLibrary::get(std::string_view uniqueName) const {
  const ItemKey* key = uniqueNameToItemKey.find(core::toLowerCase(uniqueName));
  return key ? get(*key) : nullptr;
}

const std::vector<const Item*>& ItemLotRateGroup::toItems(ItemLibrary& library) const {
  return library.itemsOfLotRateType(this);
}

const std::vector<const Item*>& ItemLibrary::itemsOfLotRateType(const ItemLotRateGroup* group) {
  if (const std::vector<const Item*>* made = itemsOfLotRateType_.find(group)) return *made;
  std::vector<const Item*> items;
  for (const auto& [key, item] : map) {
    if (key.itemLotRateGroup() == group) items.push_back(item.get());
  }
  itemsOfLotRateType_.set(group, std::move(items));
  return *itemsOfLotRateType_.find(group);
}

}  // namespace player
