/*
 * Fills the catalogue phase by phase, either over several frames (load) or at once (registerRows),
 * with both ending in store. setRows must come first. Senders arrive through registSender while a
 * phase's items are still being made, so before the items themselves are stored. Lookups then go
 * by key, by name or by lottery group.
 */
#include "player/items/item_library.h"

#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "platform/waits.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/items/item_sender.h"
#include "system/tree_loader_ext.h"

namespace player {

ItemLibrary::ItemLibrary() = default;
// Defined here because the header only declares ItemSender, and destroying the owned senders needs
// the full type.
ItemLibrary::~ItemLibrary() = default;

void ItemLibrary::setRows(ItemLibraryRows* rows, const ItemContext& ctx, plat::Component* host) {
  rows_ = rows;
  ctx_ = ctx;
  // Replaces whatever catalogue the caller's context named, so that priced items made by the rows
  // hand their senders to this one.
  ctx_.itemLibrary = this;
  host_ = host;
}

void ItemLibrary::logPhase(int index, const std::vector<std::unique_ptr<Item>>& items) const {
  std::string line = "ItemLibrary phase " + std::to_string(index + 1) + " / " +
                     std::to_string(ItemLibraryRows::PHASE_COUNT) + ": " + std::to_string(items.size()) +
                     " items";
  for (std::size_t i = 0; i < items.size(); ++i)
    line += (i == 0 ? ": " : ", ") + items[i]->key().itemUniqueName();
  core::log::write(line);
}

plat::Task<> ItemLibrary::load() {
  if (rows_ == nullptr) co_return;
  plat::Component* host = host_ ? host_ : static_cast<plat::Component*>(this);
  // A phase is made only once the one before it has registered: the packs of the last phase
  // look their jewels up in this very catalogue as they are made.
  for (int index = 0; index < ItemLibraryRows::PHASE_COUNT; ++index) {
    // The whole phase is made before any of it is stored, so an item can look up items of earlier
    // phases while it is made, but not those of its own.
    std::vector<std::unique_ptr<Item>> items = rows_->phase(index, ctx_);
    // Must precede the registration, which moves the items out and leaves null pointers in the
    // vector.
    logPhase(index, items);
    std::vector<plat::Task<>> tasks;
    tasks.reserve(items.size());
    for (auto& item : items) tasks.push_back(regist(std::move(item)));
    plat::Task<> all = Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
    co_await all;
  }
}

void ItemLibrary::registerRows() {
  if (rows_ == nullptr) return;
  for (int index = 0; index < ItemLibraryRows::PHASE_COUNT; ++index) {
    std::vector<std::unique_ptr<Item>> items = rows_->phase(index, ctx_);
    logPhase(index, items);
    for (auto& item : items) store(std::move(item));
  }
}

Item* ItemLibrary::store(std::unique_ptr<Item> item) {
  Item* stored = item.get();
  // A copy, because the item is moved away below while its key is still needed. Storing a second
  // item under the same key destroys the first, so pointers to that one must no longer be in use.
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
  // Just the requested name is folded; store enters names as the key gives them, so this lookup
  // relies on unique names being lower case.
  const ItemKey* key = uniqueNameToItemKey.find(core::toLowerCase(uniqueName));
  return key ? get(*key) : nullptr;
}

const std::vector<const Item*>& ItemLotRateGroup::toItems(ItemLibrary& library) const {
  return library.itemsOfLotRateType(this);
}

const std::vector<const Item*>& ItemLibrary::itemsOfLotRateType(const ItemLotRateGroup* group) {
  // A group without items is kept as an empty list and found here too, so it is not collected
  // again. Items stored after the first request do not join the list, so ask only once the phases
  // are done.
  if (const std::vector<const Item*>* made = itemsOfLotRateType_.find(group)) return *made;
  std::vector<const Item*> items;
  for (const auto& [key, item] : map) {
    if (key.itemLotRateGroup() == group) items.push_back(item.get());
  }
  itemsOfLotRateType_.set(group, std::move(items));
  return *itemsOfLotRateType_.find(group);
}

}  // namespace player
