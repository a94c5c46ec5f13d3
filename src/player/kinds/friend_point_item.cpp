/*
 * Adds a fixed number of friend points to the user's asset when received, and prints the same
 * number in the name and description.
 */
#include "player/kinds/friend_point_item.h"

#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The lambda copies the constructor parameter, not the member, so the action never reads this
// object: FP_500 adds 500 wherever the item itself lives.
FriendPointItem::FriendPointItem(const ItemLibraryEnumKey& key, std::int32_t num)
    : FreeItem<User>(ItemKey(key), [num](User& user) { user.asset.friendPoint += num; }), num(num) {}

sys::Lstring FriendPointItem::name() const {
  return sys::Lstring("フレンドポイント{0}pt", "FriendPoint {0}pt").format(num);
}

sys::Lstring FriendPointItem::text() const {
  return sys::Lstring("フレンドポイントが<color=#FA0>{0}pt</color> 手に入ります",
                      "You can get <color=#FA0>{0}</color> FriendPoints")
      .format(num);
}

const render::Scr* FriendPointItem::iconPngNameToScr(const ItemContext& ctx,
                                                     std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
