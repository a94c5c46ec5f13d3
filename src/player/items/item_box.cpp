/*
 * Keeps the owned copies as shared entries and converts between item pointers and saved names
 * around a save. Loading resolves names through the current PlayerServices catalogue, so its items
 * must be registered first, or the entries come back unknown. Lookups and removal compare
 * addresses.
 */
#include "player/items/item_box.h"

#include <algorithm>

#include "core/savable_map.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/items/mixable_item.h"
#include "player/record/player_services.h"

namespace player {

namespace {
bool mixable(const ItemInstance& e) {
  return e.item && e.item->asMixable();
}

// The catalogue item of a saved name, taken exactly as written; null for a name no key has.
Item* savedItemOf(const std::string& name) {
  ItemLibrary* items = PlayerServices::current().items;
  const ItemKey* key = items ? items->uniqueNameToItemKey.find(name) : nullptr;
  return key ? items->get(*key) : nullptr;
}
}  // namespace

// Entries numbered 0, 4 and 2 give the new one 5; once entry 4 is removed the next gets 3, so a
// number can be used again. The list must hold no null entry here.
ItemInstance::ItemInstance(Item* item, ItemBox* box) : item(item), parentBox(box) {
  if (box == nullptr || box->list.empty()) return;
  std::int64_t highest = box->list.front()->uniqueId;
  for (const auto& e : box->list) highest = std::max(highest, e->uniqueId);
  // One above, in unsigned arithmetic: a damaged save holding the largest number wraps instead
  // of overflowing.
  uniqueId = static_cast<std::int64_t>(static_cast<std::uint64_t>(highest) + 1u);
}

void ItemInstance::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  // An entry whose item is unknown keeps the name it was read with.
  if (item) itemKeyForSave = item->key().itemUniqueName();
}

void ItemInstance::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  // An unknown name gives a null item but stays in itemKeyForSave, which is what the next save
  // writes again.
  item = savedItemOf(itemKeyForSave);
}

std::shared_ptr<ItemInstance> ItemBox::itemGet(Item* item) {
  auto entry = std::make_shared<ItemInstance>(item, this);
  list.push_back(entry);
  return entry;
}

std::vector<std::shared_ptr<ItemInstance>> ItemBox::upsMixableItems() const {
  std::vector<std::shared_ptr<ItemInstance>> out;
  for (const auto& e : list)
    if (e && mixable(*e)) out.push_back(e);
  return out;
}

std::int32_t ItemBox::itemNum() const {
  return static_cast<std::int32_t>(
      std::count_if(list.begin(), list.end(), [](const auto& e) { return e && mixable(*e); }));
}

bool ItemBox::isExceeded() {
  // The raised value is kept and saved, not just used for this test. A capacity of 10 becomes 30;
  // 30 mixable entries then give false and 31 give true.
  if (itemNumMax < MIN_ITEM_NUM_MAX) itemNumMax = MIN_ITEM_NUM_MAX;
  return itemNum() > itemNumMax;
}

ItemBox& ItemBox::merge(ItemBox& other) {
  // Merging a box with itself would append to the list being walked, which invalidates the loop,
  // and then clear it.
  if (&other == this) return *this;
  for (auto& e : other.list) {
    if (e) e->parentBox = this;
    list.push_back(std::move(e));
  }
  other.list.clear();
  return *this;
}

bool ItemBox::contains(const ItemInstance& entry) const {
  return shared(entry) != nullptr;
}

std::shared_ptr<ItemInstance> ItemBox::shared(const ItemInstance& entry) const {
  for (const auto& e : list)
    if (e.get() == &entry) return e;
  return nullptr;
}

bool ItemBox::remove(const ItemInstance& entry) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == &entry; });
  if (it == list.end()) return false;
  // This drops the box's share alone: the entry lives on while someone else holds one, with
  // parentBox unchanged. If the box held the last share, the caller's reference is dead after this
  // line.
  list.erase(it);
  return true;
}

void ItemBox::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  sortTypeForSave = SortType::nameOf(sortType);
}

void ItemBox::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  sortType = SortType::valueOf(sortTypeForSave);
  // Nulls must go before the loop below, which reads through each entry, as does the numbering of
  // new entries.
  std::erase(list, nullptr);
  for (const auto& e : list) e->parentBox = this;
}

}  // namespace player
