#pragma once
// Item: the base of everything the player can own, be granted, pick up in a fight or draw in a
// lottery. Every item is one shared object, made once at start-up and kept by the item catalogue
// (senders by the catalogue too); screens, boxes and the field refer to it by pointer.
//
// An item acts on one kind of target (ItemHub): the user record (coins, elements, tickets,
// capsules, senders ...), an owned character (exp foods, plus jewels, the reborn star, skill
// plates) or a fighter in the field (hearts). It is also the field item the fight sees (ItemView):
// an item of the user kind goes to the fight's transaction user whoever touched it, any other to
// the owner that touched it.
//
// Made in two steps, so that a base never asks a derived kind anything before it exists:
//
//   auto jewel = Item::make<PlusUpJewel>(ctx, status, 1000);
//
// make() runs the kind's constructor (its presets and settings), then the base initialisation:
//   1. the icon: the kind's icon function on iconPngName(), else the catalogue's "icon_kel";
//   2. a priced item (needsSender) makes its sender and hands it to the catalogue;
//   3. a droppable item enters the drop library (its sender, for a priced item, did in step 2);
//   4. the pick-up sound of a kind that names one.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fight/seams/item_view.h"
#include "motion/mover.h"
#include "player/catalog/item_key.h"
#include "player/items/item_context.h"
#include "system/lstring.h"

namespace fight {
class Element;
class Owner;
class Rarity;
}  // namespace fight

namespace player {

class ItemLibrary;
class User;
class UserPerson;
template <class TARGET>
class MixableItem;

// The kind of object an item's effect applies to.
enum class ItemTarget { USER, USER_PERSON, OWNER };

class Item : public fight::ItemView {
 public:
  ~Item() override = default;
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  template <class T, class... A>
  static std::unique_ptr<T> make(const ItemContext& ctx, A&&... args) {
    std::unique_ptr<T> item(new T(std::forward<A>(args)...));
    item->baseInit(ctx);
    return item;
  }

  // The shared movers of dropped items: standing still, and bouncing (the default).
  static const ::SpaceState::Mover& STAY_MOVER();
  static const ::SpaceState::Mover& BOUND_MOVER();

  const ItemKey& key() const { return key_; }

  // ------------------------------------------------------------ the kinds' answers
  virtual sys::Lstring name() const = 0;
  virtual sys::Lstring text() const = 0;
  virtual std::int32_t price() const = 0;
  virtual bool isDroppable() const = 0;
  bool isFieldVisible() const override { return isFieldVisible_; }
  const ::SpaceState::Mover& mover() const override { return BOUND_MOVER(); }
  // The icon of a name, or null (then the fallback icon shows).
  virtual const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const = 0;
  double fightPublishZoomRate() const override { return 1.0; }
  virtual std::string itemGetSe() const { return itemGetSe_; }
  virtual bool needsSender() const = 0;
  virtual std::string iconPngName() const { return key_.itemUniqueName(); }
  // The effect on each kind of target; true when it was used. A null target gives false.
  virtual bool useBy(UserPerson* ups) = 0;
  virtual bool useBy(fight::Owner* owner) = 0;
  virtual bool useBy(User* user) = 0;
  // Applied at once when received (from the inbox, a lottery, a pack) instead of going into the
  // item box.
  virtual bool receiveUse() const = 0;
  virtual ItemTarget targetKind() const = 0;
  // The mixing rules of an item the power-up screen can mix into a character; null for others.
  virtual const MixableItem<UserPerson>* asMixable() const { return nullptr; }
  // The elements the element-boost lotteries favour it by (a capsule's person's, a plate's skill
  // group's); empty for other items.
  virtual std::vector<const fight::Element*> elements() const { return {}; }
  // The rarity its cells show; null for items without one.
  virtual const fight::Rarity* rarity() const { return nullptr; }

  // ------------------------------------------------------------ fixed
  const sys::KelvaneSoundFP* fieldGetSe() const override { return fieldGetSe_; }
  const render::Scr* scr() const override { return scr_; }
  // Makes this item's sender and hands it to the catalogue.
  void registSender(ItemLibrary& library, const ItemContext& ctx);
  // Receives one copy for the user: a receive-use item is used on the record at once, any other
  // gets an item-box entry. An item that acts on a character or a fighter (a heart named by a
  // present or a lottery) cannot act on the record: it is logged and left unused.
  void onReceiveFromLotteryOrInbox(User& user);

  // ------------------------------------------------------------ the fight's view
  bool isUserItem() const override { return targetKind() == ItemTarget::USER; }
  // On the fight's transaction user, when it is a user record of the player's data.
  bool useBy(fight::TransactionUser& user) override;
  bool useBy(fight::Owner& owner) override { return useBy(&owner); }

 protected:
  explicit Item(ItemKey key) : key_(std::move(key)) {}
  // Presets a kind may set in its constructor, before the base initialisation.
  bool isFieldVisible_ = true;
  std::string itemGetSe_;

 private:
  void baseInit(const ItemContext& ctx);

  ItemKey key_;
  const render::Scr* scr_ = nullptr;
  const sys::KelvaneSoundFP* fieldGetSe_ = nullptr;
};

}  // namespace player
