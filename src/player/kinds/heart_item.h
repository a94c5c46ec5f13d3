#pragma once
// HeartItem: a heart lying in the field; the fighter that touches it gets back healValue HP at
// its next status step, with the figure popping up over it (HEART_10, HEART_50, HEART_100). It
// acts on a fighter only: received outside a fight (a present, a lottery) it is left unused.
// Drawn at 0.1, 0.2 and 0.4 of the "heart" picture for the three catalogue hearts.
#include <cstdint>
#include <string>

#include "player/items/item_hub.h"

namespace player {

class HeartItem final : public FreeItem<fight::Owner> {
 public:
  // The pick-up sound, a sound of the catalogue.
  static constexpr const char* SE_KEY = "se_item_heart";

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  double fightPublishZoomRate() const override;
  std::string iconPngName() const override { return "heart"; }
  bool receiveUse() const override { return true; }

  const std::int32_t healValue;

 private:
  friend class Item;
  HeartItem(const ItemLibraryEnumKey& key, std::int32_t healValue);
  // Registers the heal with the fighter's status pack; nothing for an owner without one.
  static void heal(fight::Owner& owner, std::int32_t healValue);
};

}  // namespace player
