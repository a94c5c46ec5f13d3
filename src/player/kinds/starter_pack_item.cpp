/*
 * Adds fee elements and character lottery tickets to the user's asset in one receive action.
 */
#include "player/kinds/starter_pack_item.h"

#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// The amounts are static constants, so the lambda captures nothing. It keeps no record of earlier
// receipts: each run adds both amounts.
StarterPackItem::StarterPackItem(const ItemLibraryEnumKey& key)
    : FreeItem<User>(ItemKey(key), [](User& user) {
        user.asset.feeElement += FEE_ELEMENTS;
        user.asset.personLotTicket += PERSON_LOT_TICKETS;
      }) {}

sys::Lstring StarterPackItem::name() const {
  return sys::Lstring("スターターパック<color=#F66>(一度きり)</color>",
                      "Starter Set<color=#F66>(Only once)</color>");
}

// The 10 and the 1 are written out in both languages, so a change to the constants must be made
// here too.
sys::Lstring StarterPackItem::text() const {
  return sys::Lstring(
      "エレメント10個、<color=#F66>キャラクターくじチケット1枚</color>が手に入るスターターセットです",
      "A starter set where you can get 10 elements and <color=#F66>1 character lottery "
      "ticket</color>.");
}

const render::Scr* StarterPackItem::iconPngNameToScr(const ItemContext& ctx,
                                                     std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
