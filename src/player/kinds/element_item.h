#pragma once
// ElementItem: elements, the premium currency, for the wallet: free elements (ELEMENT_1 ...
// ELEMENT_10) or, for what the shop sells, fee elements (FEE_ELEMENT_1). It lies in the field as
// its sender.
#include <cstdint>

#include "player/items/item_hub.h"

namespace player {

class ElementItem final : public FreeItem<User> {
 public:
  sys::Lstring name() const override;
  sys::Lstring text() const override;
  bool isDroppable() const override { return false; }
  bool needsSender() const override { return true; }
  const ::SpaceState::Mover& mover() const override { return STAY_MOVER(); }
  double fightPublishZoomRate() const override { return 0.25; }
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

  const std::int32_t num;

 private:
  friend class Item;
  ElementItem(const ItemLibraryEnumKey& key, std::int32_t num, bool isFeeElement);
};

}  // namespace player
