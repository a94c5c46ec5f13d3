#pragma once
// ItemSortType and FriendSortType: the orders of the item lists (sale, power-up, a course's items)
// and of the friend lists. A sort button steps to the next order; the chosen orders are kept in
// the user's history. Sorting returns a sorted copy and leaves the list as it was.
//
//   ItemSortType   DATE  acquisition order          NEW   newest first
//                  TYPE  by kind (capsules, skills, badges ...), then key order
//                  RARE  rarest first, then key order
//   FriendSortType DATE  as listed   RANK  higher rank first, then person order
//                  PERSON  person order, then higher rank   LAST_LOGIN  latest login first
//
// Entries whose item is unknown, friends without a leader character, and friends without a login
// text sort after the others.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"
#include "system/lstring.h"

namespace player {

class AllyPerson;
class Item;
class ItemInstance;
class ItemKey;
class ItemLibrary;

// What the friend lists show of another player (the friend record of the web API).
class Friend {
 public:
  virtual ~Friend() = default;
  virtual std::int32_t rank() const = 0;
  // The friend's leader character; null when it cannot be found.
  virtual const AllyPerson* ups() const = 0;
  // "yyyyMMddHHmmss"; empty when unknown.
  virtual std::string lastLogin() const = 0;
};

namespace sort_detail {
using ItemComparison = int (*)(const Item* a, const Item* b);
using FriendComparison = int (*)(const Friend& a, const Friend& b);
int typeOrder(const Item* a, const Item* b);
int rarityOrder(const Item* a, const Item* b);
int rankOrder(const Friend& a, const Friend& b);
int personOrder(const Friend& a, const Friend& b);
int loginOrder(const Friend& a, const Friend& b);
}  // namespace sort_detail

// member, Japanese name, English name, comparison, reverse
#define VOP_ITEM_SORT_TYPE_MEMBERS(X)                       \
  X(DATE, "入手順", "Date", nullptr, false)                 \
  X(NEW, "新着順", "New arrival", nullptr, true)            \
  X(TYPE, "種類順", "Type", &sort_detail::typeOrder, false) \
  X(RARE, "レア度順", "Rarity", &sort_detail::rarityOrder, false)

class ItemSortType final : public core::KelvaneEnum<ItemSortType> {
  KELVANE_ENUM(ItemSortType, VOP_ITEM_SORT_TYPE_MEMBERS)
 public:
  // DATE -> NEW -> TYPE -> RARE -> DATE.
  const ItemSortType& nextType() const;
  sys::Lstring sortName() const { return sys::Lstring(std::string(ja_), std::string(en_)); }
  sort_detail::ItemComparison comparison;
  bool reverse;

  std::vector<std::shared_ptr<ItemInstance>> sortAndGetNewList(
      const std::vector<std::shared_ptr<ItemInstance>>& entries) const;
  // Keys compared through their catalogue items.
  std::vector<ItemKey> sortAndGetNewList(const ItemLibrary& library, const std::vector<ItemKey>& keys) const;

 private:
  constexpr ItemSortType(core::EnumSeed seed, std::string_view ja, std::string_view en,
                         sort_detail::ItemComparison comparison, bool reverse)
      : KelvaneEnum(seed), comparison(comparison), reverse(reverse), ja_(ja), en_(en) {}
  std::string_view ja_;
  std::string_view en_;
};
#define VOP_ITEM_SORT_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(ItemSortType, NAME, __VA_ARGS__)
VOP_ITEM_SORT_TYPE_MEMBERS(VOP_ITEM_SORT_TYPE_DEFINE)
#undef VOP_ITEM_SORT_TYPE_DEFINE

#define VOP_FRIEND_SORT_TYPE_MEMBERS(X)                         \
  X(DATE, "日付順", "Date", nullptr)                            \
  X(RANK, "ランク順", "Rank", &sort_detail::rankOrder)          \
  X(PERSON, "キャラ順", "Character", &sort_detail::personOrder) \
  X(LAST_LOGIN, "ログイン", "Login", &sort_detail::loginOrder)

class FriendSortType final : public core::KelvaneEnum<FriendSortType> {
  KELVANE_ENUM(FriendSortType, VOP_FRIEND_SORT_TYPE_MEMBERS)
 public:
  // DATE -> RANK -> PERSON -> LAST_LOGIN -> DATE.
  const FriendSortType& nextType() const;
  sys::Lstring sortName() const { return sys::Lstring(std::string(ja_), std::string(en_)); }
  sort_detail::FriendComparison comparison;

  // By rank first, then by the member's own order (DATE: as listed); null entries are left out of
  // a sorted list.
  std::vector<const Friend*> sortAndGetNewList(const std::vector<const Friend*>& friends) const;

 private:
  constexpr FriendSortType(core::EnumSeed seed, std::string_view ja, std::string_view en,
                           sort_detail::FriendComparison comparison)
      : KelvaneEnum(seed), comparison(comparison), ja_(ja), en_(en) {}
  std::string_view ja_;
  std::string_view en_;
};
#define VOP_FRIEND_SORT_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FriendSortType, NAME, __VA_ARGS__)
VOP_FRIEND_SORT_TYPE_MEMBERS(VOP_FRIEND_SORT_TYPE_DEFINE)
#undef VOP_FRIEND_SORT_TYPE_DEFINE

}  // namespace player
