#pragma once
// ItemHub, FreeItem, FeeItem: the generic bases every item kind derives from, over the kind of
// object its effect applies to (User, UserPerson or fight::Owner):
//
//   FeeItem<UserPerson>   exp foods, plus jewels, the reborn star, skill plates: priced, never
//                         dropped themselves (their senders are)
//   FreeItem<User>        elements, coins, tickets, capsules, packs, badges, senders: free, dropped
//                         under their own key
//   FreeItem<Owner>       hearts
//
// Using an item asks the object it was given for its object of the target kind (asClassOf): a
// fighter passes the user and character kinds to its owned character and answers the owner kind
// itself; an owned character answers its user and itself and fails for the owner kind; the user
// record answers itself and fails for the other two kinds (IllegalStateException: a misuse).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "player/items/item.h"

namespace player {

template <class TARGET>
class ItemHub : public Item {
 public:
  using Affection = std::function<void(TARGET&)>;

  bool useBy(UserPerson* ups) override;
  bool useBy(fight::Owner* owner) override;
  bool useBy(User* user) override;
  using Item::useBy;
  ItemTarget targetKind() const override;

 protected:
  ItemHub(ItemKey key, Affection affection) : Item(std::move(key)), affection(std::move(affection)) {}
  Affection affection;
};

template <class TARGET>
class FreeItem : public ItemHub<TARGET> {
 public:
  std::int32_t price() const override { return 0; }
  bool isDroppable() const override { return true; }
  bool needsSender() const override { return false; }

 protected:
  FreeItem(ItemKey key, typename ItemHub<TARGET>::Affection affection)
      : ItemHub<TARGET>(std::move(key), std::move(affection)) {}
};

template <class TARGET>
class FeeItem : public ItemHub<TARGET> {
 public:
  sys::Lstring name() const override { return name_; }
  std::int32_t price() const override { return price_; }
  bool isDroppable() const override { return false; }
  bool needsSender() const override { return true; }

 protected:
  FeeItem(ItemKey key, sys::Lstring name, std::int32_t price, typename ItemHub<TARGET>::Affection affection)
      : ItemHub<TARGET>(std::move(key), std::move(affection)), name_(std::move(name)), price_(price) {}
  sys::Lstring name_;
  std::int32_t price_;
};

}  // namespace player
