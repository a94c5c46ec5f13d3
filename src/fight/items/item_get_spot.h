#pragma once
// ItemGetSpot: the pick-up area of an item lying in the field. The field item
// (field_item_sub_owner.h) makes one through its marker state from the drop's
// ItemGetSpotSupplier; the spot then lives in the field item's itemGetSpots.
//
// It looks for the fight's ally owners only on its frames 0, 4, 8 ... (a
// fighter passing through in between may be missed), meets each owner at most
// once, and never touches anything when its supplier is cannot-hit. A touch
// uses the item (on the transaction user for items of the user's record, else
// on the toucher); a taken item plays its pick-up sound and the spot dies, and
// with it, once past its frame 1, the field item. A use that fails leaves the
// spot in place for another ally.
//
// The course's step change and the settlement call onHit directly for every
// spot still lying in the field (FieldItemSubOwner::handOverTo): that takes
// cannot-hit items too, and needs no overlap.
#include <memory>

#include "fight/hits/hit.h"
#include "fight/settlement/spot.h"

namespace fight {
class DropItem;
class FieldItemSubOwner;
}  // namespace fight

namespace Spot {

class ItemGetSpotSupplier final : public Hits::SpotSupplier {
 public:
  ItemGetSpotSupplier(const fight::DropItem* dropItem, const CuboidArea& area, bool cannotHit)
      : dropItem(dropItem), area(area), cannotHit(cannotHit) {}
  ItemGetSpotSupplier(const fight::DropItem* dropItem, const Dim3& LT, const Dim3& RB, bool cannotHit)
      : dropItem(dropItem), area(LT, RB), cannotHit(cannotHit) {}

  CuboidArea ggetCuboidArea() const override { return area; }
  // A pick-up spot on the attacker's field item; nothing for an attacker that
  // is not carried by a field item.
  void createSpot(const Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const override;

  // The drop it belongs to (which owns it through its marker).
  const fight::DropItem* dropItem;
  CuboidArea area;
  bool cannotHit;
};

class ItemGetSpot final : public Spot<ItemGetSpotSupplier> {
 public:
  static constexpr render::Color AREA_COLOR{0, 0, 255};

  // Made through create(), which also enters it into the field item's list.
  ItemGetSpot(fight::FieldItemSubOwner& fieldItem, const ItemGetSpotSupplier& spotSupplier,
              const sys::KelvaneSoundFP* hitSe);
  static std::shared_ptr<ItemGetSpot> create(fight::FieldItemSubOwner& fieldItem,
                                             const ItemGetSpotSupplier& spotSupplier,
                                             const sys::KelvaneSoundFP* hitSe);
  // The fight's pool keeps spots between lives (core/object_pool.h): reuse is the constructor
  // again, the list of those met keeping its memory; poolReturn lets go of the life that ended.
  void reuse(fight::FieldItemSubOwner& fieldItem, const ItemGetSpotSupplier& spotSupplier,
             const sys::KelvaneSoundFP* hitSe);
  void poolReturn() { returnSpot(); }

  fight::SpotsProvider* spotsProvider() const override;
  bool centerCalculate() const override { return false; }
  bool isPassive() const override { return false; }
  bool isMultiForSameTarget() const override { return false; }
  const ItemGetSpotSupplier& getHolder() const override { return spotSupplier; }
  // Uses the item once; the centre is not read.
  void onHit(AreaAvailable* target, const Dim3& hitCenter) override;
  // Only the fight's ally owners pick items up.
  bool personalFilters(AreaAvailable* target) const override;
  bool deadCheck() override { return alreadyGet; }
  render::Color areaColor() const override { return AREA_COLOR; }

  HitAndCenter isHitAndReturnCenter(AreaAvailable* target) const override;
  // The base run, on every fourth frame only.
  void run() override;

  fight::FieldItemSubOwner* fieldItem;
  ItemGetSpotSupplier spotSupplier;
  bool alreadyGet = false;
};

}  // namespace Spot
