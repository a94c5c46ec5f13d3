/*
 * Pays a fixed number of coins to the user and prints that number in the name and description.
 */
#include "player/kinds/money_item.h"

#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

MoneyItem::MoneyItem(const ItemLibraryEnumKey& key, std::int32_t value)
    : FreeItem<User>(ItemKey(key),
                     [value](User& user) {
                       // Both totals rise by the same amount: COIN_5 adds 30 to the money and 30
                       // to the ranking's count. Money added elsewhere does not reach that count
                       // by itself.
                       user.asset.money += value;
                       user.history.r_getCoin += value;
                     }),
      value(value) {
  itemGetSe_ = SE_KEY;
}

sys::Lstring MoneyItem::name() const {
  return sys::Lstring("{0}コイン", "{0} Coins").format(value);
}

sys::Lstring MoneyItem::text() const {
  return sys::Lstring("{0}コインが手に入ります", "You can get {0} Coins").format(value);
}

const render::Scr* MoneyItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
