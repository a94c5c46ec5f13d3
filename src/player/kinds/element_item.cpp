/*
 * Credits a fixed number of elements to one of the wallet's two balances, chosen at construction,
 * and words the name and text to suit the number.
 */
#include "player/kinds/element_item.h"

#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The effect holds its own copies of num and the flag, so it does not refer back to the item.
ElementItem::ElementItem(const ItemLibraryEnumKey& key, std::int32_t num, bool isFeeElement)
    : FreeItem<User>(ItemKey(key),
                     [num, isFeeElement](User& user) {
                       if (isFeeElement) {
                         user.asset.feeElement += num;
                       } else {
                         user.asset.freeElement += num;
                       }
                     }),
      num(num) {}

// A count of 1 is left out of the name, while 5 gives "Element × 5個".
sys::Lstring ElementItem::name() const {
  // The English numbered form keeps the counter word, as the shop has always shown it.
  if (num < 2) return sys::Lstring("エレメント", "Element");
  return sys::Lstring("エレメント × {0}個", "Element × {0}個").format(num);
}

sys::Lstring ElementItem::text() const {
  // Only the English template varies, singular for exactly 1.
  return sys::Lstring("エレメントが{0}個手に入ります",
                      num == 1 ? "You can get {0} element" : "You can get {0} elements")
      .format(num);
}

const render::Scr* ElementItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
