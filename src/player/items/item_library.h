#pragma once
// ItemLibrary: the item catalogue: every item under its key, a lookup by case-folded unique name,
// and the items of each lottery rate group. It also keeps the sender of every priced item, apart
// from the items: a lookup of a sender key finds the sender (a team's skill reward is granted
// through the plate's sender), but senders are in no lottery group's list.
//
// Its load runs six phases, each made by the catalogue's rows (ItemLibraryRows: the item kinds
// write them) only once the phase before it has registered, and each registered through the
// throttle at once; the packs of the last phase look their jewels up as they are made. Each
// phase's items are listed in the log by unique name. Without rows it loads nothing, and whoever
// makes items registers them here (regist / store).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/map.h"
#include "platform/task.h"
#include "player/catalog/item_key.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/items/item.h"
#include "system/master_library.h"

namespace player {

class ItemLotRateGroup;
class ItemSender;

// The catalogue's rows, phase by phase.
class ItemLibraryRows {
 public:
  static constexpr int PHASE_COUNT = 6;
  virtual ~ItemLibraryRows() = default;
  // The items of a phase (0 to 5) in registration order, made through ctx.
  virtual std::vector<std::unique_ptr<Item>> phase(int index, const ItemContext& ctx) = 0;
};

class ItemLibrary final : public Library::MasterLibrary<ItemLibrary, ItemKey, Item> {
 public:
  using Key = ItemKey;
  using EnumKey = ItemLibraryEnumKey;
  static ItemKey senderKey(const ItemKey& target) { return ItemKey::senderOf(target); }

  ItemLibrary();
  ~ItemLibrary() override;

  // The rows its load makes, the context they are made through (its itemLibrary is this one)
  // and the component the registrations run on (null: this one); the rows must outlive the load.
  void setRows(ItemLibraryRows* rows, const ItemContext& ctx, plat::Component* host = nullptr);
  const ItemContext& context() const { return ctx_; }
  // The six phases, each through the throttle; without rows, nothing.
  plat::Task<> load() override;

  // Stores the item under its key and its key under its unique name (both replace an earlier
  // entry), then waits a frame.
  plat::Task<> regist(std::unique_ptr<Item> item);
  // The same at once; the item, now the catalogue's.
  Item* store(std::unique_ptr<Item> item);
  // Keeps a priced item's sender (made by the item's initialisation).
  void registSender(std::unique_ptr<ItemSender> sender);

  // The item of a key, a sender key's sender included; null when there is none.
  const Item* get(const ItemKey& key) const;
  Item* get(const ItemKey& key);
  const Item* operator[](const ItemKey& key) const { return get(key); }
  // The item of a unique name, case folded ("ELEMENT_1" and "element_1"); null for a name no key
  // has.
  const Item* get(std::string_view uniqueName) const;
  const Item* operator[](std::string_view uniqueName) const { return get(uniqueName); }

  // The items of a group in registration order, collected on the group's first request and kept.
  const std::vector<const Item*>& itemsOfLotRateType(const ItemLotRateGroup* group);

  std::string toString() const override { return "ItemLibrary"; }

  core::Map<std::string, ItemKey> uniqueNameToItemKey;

 protected:
  // The six phases at once (loadNow).
  void registerRows() override;

 private:
  using Base = Library::MasterLibrary<ItemLibrary, ItemKey, Item>;
  void logPhase(int index, const std::vector<std::unique_ptr<Item>>& items) const;
  ItemLibraryRows* rows_ = nullptr;
  ItemContext ctx_;
  plat::Component* host_ = nullptr;
  core::Map<ItemKey, std::unique_ptr<ItemSender>> senders_;
  core::Map<const ItemLotRateGroup*, std::vector<const Item*>> itemsOfLotRateType_;
};

}  // namespace player
