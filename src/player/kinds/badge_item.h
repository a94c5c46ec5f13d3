#pragma once
// BadgeItem: a badge as something to receive: it enters the user's owned badges (once: a badge
// already owned changes nothing). Its name, text and rarity are the badge's, its picture the
// badge catalogue's. It lies in the field as its sender.
#include "player/items/item_hub.h"

namespace actions {
class Badge;
class BadgeLibrary;
}  // namespace actions
namespace fight {
class BadgeLibraryKey;
}

namespace player {

class BadgeItem final : public FreeItem<User> {
 public:
  sys::Lstring name() const override;
  sys::Lstring text() const override;
  bool isDroppable() const override { return false; }
  bool needsSender() const override { return true; }
  double fightPublishZoomRate() const override { return 0.6; }
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }
  const fight::Rarity* rarity() const override;

  const fight::BadgeLibraryKey& badgeKey() const;
  // The badge table's badge of the key; null when the table has none.
  const actions::Badge* const badge;

 private:
  friend class Item;
  BadgeItem(const ItemContext& ctx, const fight::BadgeLibraryKey& key);
};

}  // namespace player
