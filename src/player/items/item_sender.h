#pragma once
// ItemSender: the field form of a priced item (an exp food, a plus jewel, the reborn star, a skill
// plate). Drop tables and the fight field hold the sender, never the priced item itself; picking
// it up puts its item into the user's item box. It moves and is drawn as its item, is named after
// it ("You can get ..."), shows its item's icon, and has no pick-up sound of its own.
#include "player/items/item_hub.h"

namespace player {

class ItemSender final : public FreeItem<User> {
 public:
  const Item& item() const { return *item_; }

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const ::SpaceState::Mover& mover() const override { return item_->mover(); }
  double fightPublishZoomRate() const override { return item_->fightPublishZoomRate(); }
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override {
    return item_->iconPngNameToScr(ctx, iconName);
  }
  bool receiveUse() const override { return true; }

 private:
  friend class Item;
  explicit ItemSender(Item& item);
  Item* item_;
};

}  // namespace player
