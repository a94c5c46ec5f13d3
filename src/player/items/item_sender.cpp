#include "player/items/item_sender.h"

#include "player/record/user.h"

namespace player {

ItemSender::ItemSender(Item& item)
    : FreeItem<User>(ItemKey::senderOf(item.key()),
                     [target = &item](User& user) { user.itemBox.itemGet(target); }),
      item_(&item) {}

sys::Lstring ItemSender::name() const {
  // The item's name as the player reads it now, the same in both languages.
  const std::string shown = item_->name().loc();
  return sys::Lstring(shown, shown);
}

sys::Lstring ItemSender::text() const {
  return sys::Lstring("{0}が手に入ります", "You can get {0}").format(item_->name());
}

}  // namespace player
