#pragma once
// ItemBox and ItemInstance: the player's owned items, one entry per owned copy, oldest first.
//
// An entry is one shared object with its own number (one above the highest in the box when it
// was made) and the box that holds it; entries are told apart by identity, never by number (a
// merge can bring two of one number). An entry moved into another box is that box's from then on.
//
// The capacity counts only mixable items (what the power-up screen can mix into a character):
// never below 30 once tested; a box holding exactly its capacity is not exceeded.
//
// Saved as "itemBox": {"list":[{"itemKeyForSave":"exp_200","uniqueId":0}, ...],
// "sortTypeForSave":"DATE","itemNumMax":30}. An entry whose saved name matches no item keeps its
// name, so that it survives later saves; it counts as nothing and is never listed as mixable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"

namespace player {

class Item;
class ItemBox;

// The sort setting a box keeps (saved; no list is ordered by it).
#define VOP_ITEM_BOX_SORT_TYPE_MEMBERS(X) X(FAVOR) X(KIND) X(NAME) X(DATE) X(PRICE)

class ItemBoxSortType final : public core::KelvaneEnum<ItemBoxSortType> {
  KELVANE_ENUM(ItemBoxSortType, VOP_ITEM_BOX_SORT_TYPE_MEMBERS)
 private:
  constexpr explicit ItemBoxSortType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_ITEM_BOX_SORT_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(ItemBoxSortType, NAME)
VOP_ITEM_BOX_SORT_TYPE_MEMBERS(VOP_ITEM_BOX_SORT_TYPE_DEFINE)
#undef VOP_ITEM_BOX_SORT_TYPE_DEFINE

class ItemInstance {
 public:
  ItemInstance() = default;
  // Numbered for the box (0 in an empty box, else one above its highest); not added to it.
  ItemInstance(Item* item, ItemBox* box);

  template <class F>
  void saveFields(F& f) {
    f("itemKeyForSave", itemKeyForSave);
    f("uniqueId", uniqueId);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  Item* item = nullptr;
  std::string itemKeyForSave;
  std::int64_t uniqueId = 0;
  ItemBox* parentBox = nullptr;
};

class ItemBox {
 public:
  using SortType = ItemBoxSortType;
  static constexpr std::int32_t MIN_ITEM_NUM_MAX = 30;

  ItemBox() = default;
  // Entries point back at their box: a box does not copy or move.
  ItemBox(const ItemBox&) = delete;
  ItemBox& operator=(const ItemBox&) = delete;

  // Appends a new entry of the item; the entry.
  std::shared_ptr<ItemInstance> itemGet(Item* item);
  // The entries of mixable items, in box order.
  std::vector<std::shared_ptr<ItemInstance>> upsMixableItems() const;
  std::int32_t itemNum() const;
  // Raises a capacity below 30 to 30, then whether the mixable entries pass it.
  bool isExceeded();
  // Takes every entry of the other box (the same objects, numbers unchanged) and makes this box
  // their box; the other is left empty.
  ItemBox& merge(ItemBox& other);
  // Whether this very entry is in the box.
  bool contains(const ItemInstance& entry) const;
  // The box's share of the entry; null when it is not in the box.
  std::shared_ptr<ItemInstance> shared(const ItemInstance& entry) const;
  // Takes this very entry out of the box; false when it was not there.
  bool remove(const ItemInstance& entry);

  template <class F>
  void saveFields(F& f) {
    f("list", list);
    f("sortTypeForSave", sortTypeForSave);
    f("itemNumMax", itemNumMax);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  std::vector<std::shared_ptr<ItemInstance>> list;
  std::string sortTypeForSave;
  const SortType* sortType = &SortType::DATE;
  std::int32_t itemNumMax = MIN_ITEM_NUM_MAX;
};

}  // namespace player
