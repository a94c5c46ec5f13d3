#pragma once
// StarterPackItem: the shop's one-time starter set: 10 fee elements and one character lottery
// ticket. It lies in the field as its sender.
#include "player/items/item_hub.h"

namespace player {

class StarterPackItem final : public FreeItem<User> {
 public:
  static constexpr std::int32_t FEE_ELEMENTS = 10;
  static constexpr std::int32_t PERSON_LOT_TICKETS = 1;

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  bool isDroppable() const override { return false; }
  bool needsSender() const override { return true; }
  const ::SpaceState::Mover& mover() const override { return STAY_MOVER(); }
  double fightPublishZoomRate() const override { return 0.25; }
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

 private:
  friend class Item;
  explicit StarterPackItem(const ItemLibraryEnumKey& key);
};

}  // namespace player
