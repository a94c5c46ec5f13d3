#include "fight/items/item_get_spot.h"

#include <algorithm>

#include "core/object_pool.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/seams/drop_item.h"
#include "fight/seams/item_view.h"
#include "media/kelvane_sound_fp.h"

namespace Spot {

void ItemGetSpotSupplier::createSpot(const Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const {
  // The attacker keeps its sub-owner for reading; the field item itself is a
  // live object of the fight that the new spot joins.
  const auto* item = dynamic_cast<const fight::FieldItemSubOwner*>(attacker.SubOwner);
  if (!item) return;
  ItemGetSpot::create(const_cast<fight::FieldItemSubOwner&>(*item), *this, hitSe);
}

ItemGetSpot::ItemGetSpot(fight::FieldItemSubOwner& fieldItem, const ItemGetSpotSupplier& spotSupplier,
                         const sys::KelvaneSoundFP* hitSe)
    : Spot(Attacker(fieldItem.attacker().enforcer, &fieldItem), hitSe),
      fieldItem(&fieldItem),
      spotSupplier(spotSupplier) {
  // A spot lives in a pool and is made again and again: its list is sized once for the fighters
  // an item meets in a crowd (in a crowd of 24 a side every one of the side may step on it).
  alreadyHits.reserve(48);
}

void ItemGetSpot::reuse(fight::FieldItemSubOwner& item, const ItemGetSpotSupplier& supplier,
                        const sys::KelvaneSoundFP* se) {
  // Every field as the constructor leaves it, in declaration order.
  reuseSpot(Attacker(item.attacker().enforcer, &item), se);
  fieldItem = &item;
  spotSupplier = supplier;
  alreadyGet = false;
}

std::shared_ptr<ItemGetSpot> ItemGetSpot::create(fight::FieldItemSubOwner& fieldItem,
                                                 const ItemGetSpotSupplier& spotSupplier,
                                                 const sys::KelvaneSoundFP* hitSe) {
  // From the field item's fight's pool, back there once the field item's list drops it (the
  // item is taken, or the field item goes) and nothing reads it any more.
  fight::Fight* fight = fieldItem.ggetFight();
  auto spot = core::makeShared(core::poolOf<ItemGetSpot>(fight ? &fight->pools() : nullptr), fieldItem,
                               spotSupplier, hitSe);
  fieldItem.itemGetSpots.list().push_back(spot);
  return spot;
}

fight::SpotsProvider* ItemGetSpot::spotsProvider() const {
  return fieldItem;
}

void ItemGetSpot::run() {
  if (frame % 4 != 0) return;
  Spot::run();
}

HitAndCenter ItemGetSpot::isHitAndReturnCenter(AreaAvailable* target) const {
  if (spotSupplier.cannotHit) return {false, Dim3::DUMMY};
  return Spot::isHitAndReturnCenter(target);
}

bool ItemGetSpot::personalFilters(AreaAvailable* target) const {
  const fight::Fight* f = fieldItem->ggetFight();
  fight::Owner* o = target ? target->owner() : nullptr;
  if (!f || !o) return false;
  const auto& allies = f->allyOwners();
  return std::find(allies.begin(), allies.end(), o) != allies.end();
}

void ItemGetSpot::onHit(AreaAvailable* target, const Dim3&) {
  if (alreadyGet) return;
  fight::ItemView* item = fieldItem->dropItem ? fieldItem->dropItem->item() : nullptr;
  if (!item) return;
  bool taken = false;
  if (item->isUserItem()) {
    const fight::Fight* f = fieldItem->ggetFight();
    fight::TransactionUser* user = f ? f->txUser() : nullptr;
    taken = user && item->useBy(*user);
  } else {
    fight::Owner* o = target ? target->owner() : nullptr;
    taken = o && o->useItem(*item);
  }
  alreadyGet = taken;
  if (alreadyGet && hitSe) hitSe->playSE();
}

}  // namespace Spot
