#pragma once
// DropItemLibrary: the droppable form of every item that can lie in the field, under the item's
// key (a priced item's under its sender key). It has no rows of its own: every droppable item
// enters it when it is made, so it is complete once the item catalogue has loaded, which loads
// just before it. Its own load only waits a frame.
#include <memory>
#include <string>

#include "player/catalog/item_key.h"
#include "player/drops/drop_item.h"
#include "player/items/item_context.h"
#include "system/master_library.h"

namespace player {

class DropItemLibrary final : public Library::MasterLibrary<DropItemLibrary, ItemKey, DropItem>,
                              public DropItemRegistry {
 public:
  using Key = ItemKey;

  // A later item under the same key replaces the earlier drop (which stays alive with the
  // library, as replaced rows do).
  void regist(Item& item) override;
  // The drop of a key, or else the drop of its sender; null when neither has one.
  const DropItem* resolve(const ItemKey& key) const;

  // Nothing of its own to load: a frame, then the number of drops in the log.
  plat::Task<> load() override;

  std::string toString() const override { return "DropItemLibrary"; }
};

}  // namespace player
