/*
 * Hands out several copies of one catalogue item by running that item's own receive step once per
 * copy. The item found at construction serves the name and description only.
 */
#include "player/kinds/item_pack_item.h"

#include "core/diag_log.h"
#include "player/items/item_library.h"
#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The action keeps the library's pointer and a copy of the key, so the library must outlive the
// pack.
ItemPackItem::ItemPackItem(const ItemContext& ctx, const ItemLibraryEnumKey& key, const ItemKey& packedKey,
                           std::int32_t num)
    : FreeItem<User>(
          ItemKey(key),
          [library = ctx.itemLibrary, packedKey, num](User& user) {
            for (std::int32_t i = 0; i < num; ++i) {
              Item* packed = library ? library->get(packedKey) : nullptr;
              if (packed == nullptr) {
                core::log::write("item pack: no item " + packedKey.toString() + " in the catalogue");
                // Ends the whole loop, so a missing item gives one log line and not num of them.
                return;
              }
              packed->onReceiveFromLotteryOrInbox(user);
            }
          }),
      item(ctx.itemLibrary ? ctx.itemLibrary->get(packedKey) : nullptr),
      packedKey(packedKey),
      num(num) {}

sys::Lstring ItemPackItem::name() const {
  // Without a packed item the name part is empty, and only the sign and the count remain.
  return sys::Lstring("{0} × {1}", "{0} × {1}").format(item ? item->name() : sys::Lstring(), num);
}

sys::Lstring ItemPackItem::text() const {
  return sys::Lstring("{0}が{1}個手に入ります", "You can get {0} × {1}")
      .format(item ? item->name() : sys::Lstring(), num);
}

const render::Scr* ItemPackItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
