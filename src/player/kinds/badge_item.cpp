/*
 * Turns a badge key into a receivable item, with the badge looked up once at construction for the
 * name and text.
 */
#include "player/kinds/badge_item.h"

#include "actions/skills/badge.h"
#include "actions/skills/badge_library.h"
#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The effect keeps the key's address, so the key must outlive the item. Without a badge table,
// receiving does nothing and badge stays null.
BadgeItem::BadgeItem(const ItemContext& ctx, const fight::BadgeLibraryKey& key)
    : FreeItem<User>(ItemKey(key),
                     [badges = ctx.badgeLibrary, k = &key](User& user) {
                       if (badges) user.badgeBox.regist(*badges, *k);
                     }),
      badge(ctx.badgeLibrary ? ctx.badgeLibrary->get(key) : nullptr) {}

// Dereferenced untested because the constructor builds the item key from a badge key.
const fight::BadgeLibraryKey& BadgeItem::badgeKey() const {
  return *key().badgeKey();
}

// Empty when the table had no such badge.
sys::Lstring BadgeItem::name() const {
  return badge ? badge->name() : sys::Lstring();
}

sys::Lstring BadgeItem::text() const {
  return badge ? badge->text() : sys::Lstring();
}

const render::Scr* BadgeItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.badgeImageAssets ? ctx.badgeImageAssets->get(std::string(iconName)) : nullptr;
}

const fight::Rarity* BadgeItem::rarity() const {
  return badgeKey().rarity;
}

}  // namespace player
