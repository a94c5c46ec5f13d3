/*
 * Adds lottery tickets to the user's asset, with the ticket type choosing which counter grows.
 */
#include "player/kinds/ticket_item.h"

#include "player/record/user.h"
#include "render/image_assets.h"

namespace player {

// Returns a reference so that the caller's addition lands in the asset itself. The last return
// serves BADGE and whatever type has no branch above, so a new type needs its own.
std::int32_t& TicketType::countIn(Asset& asset) const {
  if (this == &CHARACTER) return asset.personLotTicket;
  if (this == &SKILL) return asset.skillLotTicket;
  return asset.badgeLotTicket;
}

// The type is captured as a pointer, so no copy is made and the address comparison in countIn()
// still works. The number lives only in the action; the texts do not show it.
TicketItem::TicketItem(const ItemLibraryEnumKey& key, const TicketType& ticketType, std::int32_t number)
    : FreeItem<User>(ItemKey(key),
                     [type = &ticketType, number](User& user) { type->countIn(user.asset) += number; }),
      ticketType(&ticketType) {}

sys::Lstring TicketItem::name() const {
  return sys::Lstring("{0}抽選チケット", "{0} lottery ticket").format(ticketType->target());
}

sys::Lstring TicketItem::text() const {
  return sys::Lstring("{0}しか出てこないレアくじを引くことが出来ます。レアくじ画面から使用できます",
                      "You can draw a rare lottery that only comes out with {0}. Can be used from the rare "
                      "lottery screen")
      .format(ticketType->target());
}

const render::Scr* TicketItem::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
