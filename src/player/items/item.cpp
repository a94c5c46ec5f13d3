/*
 * Completes an item once its kind is fully constructed, since the base initialisation calls
 * virtual answers the kind must already be able to give. Afterwards it routes a received item to
 * the box, the record or the log, and a fight's pick-up to the record.
 */
#include "player/items/item.h"

#include "core/diag_log.h"
#include "player/items/item_library.h"
#include "player/items/item_sender.h"
#include "player/record/user.h"
#include "render/image_assets.h"
#include "render/se_assets.h"

namespace player {

const ::SpaceState::Mover& Item::STAY_MOVER() {
  static const ::SpaceState::Mover mover(&::SpaceState::MoverType::STAY);
  return mover;
}

const ::SpaceState::Mover& Item::BOUND_MOVER() {
  static const ::SpaceState::Mover mover(&::SpaceState::MoverType::BOUND);
  return mover;
}

void Item::baseInit(const ItemContext& ctx) {
  scr_ = iconPngNameToScr(ctx, iconPngName());
  if (scr_ == nullptr && ctx.itemImageAssets) scr_ = ctx.itemImageAssets->get(std::string("icon_kel"));
  // The sender passes through this function too: it answers false to needsSender, which ends the
  // nesting after one level, and true to isDroppable, so it is what enters the drop library.
  if (needsSender() && ctx.itemLibrary) registSender(*ctx.itemLibrary, ctx);
  if (isDroppable() && ctx.dropItems) ctx.dropItems->regist(*this);
  if (const std::string se = itemGetSe(); !se.empty() && ctx.seAssets) fieldGetSe_ = ctx.seAssets->get(se);
}

void Item::registSender(ItemLibrary& library, const ItemContext& ctx) {
  library.registSender(Item::make<ItemSender>(ctx, *this));
}

void Item::onReceiveFromLotteryOrInbox(User& user) {
  if (!receiveUse()) {
    user.itemBox.itemGet(this);
    return;
  }
  // Without this test a heart would ask the record for a fighter, which throws.
  if (targetKind() != ItemTarget::USER) {
    core::log::write(
        "item " + key_.toString() +
        " acts on a character or a fighter, not on the player's record: " + "received and left unused");
    return;
  }
  useBy(&user);
}

bool Item::useBy(fight::TransactionUser& user) {
  User* record = dynamic_cast<User*>(&user);
  return record ? useBy(record) : false;
}

}  // namespace player
