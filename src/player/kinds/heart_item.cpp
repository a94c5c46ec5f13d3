/*
 * Heals a fighter by a fixed amount through the fight's damage-or-heal mechanism, and picks the
 * drawing scale from the catalogue key.
 */
#include "player/kinds/heart_item.h"

#include "fight/gauges/damage_or_heal.h"
#include "fight/owner/owner.h"
#include "fight/stats/status.h"
#include "player/catalog/item_library_enum_key.h"
#include "render/image_assets.h"

namespace player {

HeartItem::HeartItem(const ItemLibraryEnumKey& key, std::int32_t healValue)
    : FreeItem<fight::Owner>(ItemKey(key), [healValue](fight::Owner& owner) { heal(owner, healValue); }),
      healValue(healValue) {
  // Set in the body because the field is inherited and so cannot stand in this class's initializer
  // list.
  itemGetSe_ = SE_KEY;
}

// Being static, it can be called from the action handed to the base constructor without capturing
// this object, so the amount arrives as an argument.
void HeartItem::heal(fight::Owner& owner, std::int32_t healValue) {
  if (owner.fightStatusPack == nullptr) return;
  // No attacker: none of the rules that read the hitter apply to a heal.
  fight::DamageOrHeal::create(std::nullopt, &owner, fight::Status::HP, healValue, 1, 1).setShowFigure(true);
}

sys::Lstring HeartItem::name() const {
  return sys::Lstring("ハート{0}", "Heart {0}").format(healValue);
}

sys::Lstring HeartItem::text() const {
  return sys::Lstring("戦闘中のキャラクターのHPが{0}回復します", "Heals {0} HP of characters in battle")
      .format(healValue);
}

const render::Scr* HeartItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

// Keys are compared by address, as each catalogue key is one static object. A null key or one not
// listed here falls through to full size, so a new heart needs its own line.
double HeartItem::fightPublishZoomRate() const {
  const ItemLibraryEnumKey* k = key().enumKey();
  if (k == &ItemLibraryEnumKey::HEART_10) return 0.1;
  if (k == &ItemLibraryEnumKey::HEART_50) return 0.2;
  if (k == &ItemLibraryEnumKey::HEART_100) return 0.4;
  return 1.0;
}

}  // namespace player
