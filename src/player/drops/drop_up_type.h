#pragma once
// DropUpType: what a drop-up badge worn by a character on stage does to drop rates: it multiplies
// the rate of every row whose item is in one of its groups. The four group lists are disjoint, so
// at most one applies to a row; a badge counts once however many on-stage characters wear it.
//
//   badge               type                groups                                     rate
//   COIN_HEART_DROPUP   DROPUP_COIN_HEART   COIN_10000 COIN_5000 COIN_1000              x 2
//                                           COIN_FIELDDROP HEART_FIELDDROP
//   ELEMENT_DROPUP      DROPUP_ELEMENT      ELEMENT_10 ELEMENT_5 ELEMENT_3 ELEMENT_1    x 1000
//   POWERUP_DROPUP      DROPUP_POWERUP      REBORN_STAR PLUS_3 PLUS_1 EXP_2000 ...      x 2
//   RARE_DROPUP         DROPUP_RARE         PERSON_CAPSULE and every SKILL_ and BADGE_  x 2
//
// The element factor is 1000: elements reach the field only through a boss's extra drops, whose
// ELEMENT_1 base rate of 0.001 percent it lifts to 1 percent.
#include <span>
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"

namespace fight {
class BadgeLibraryKey;
}

namespace player {

class ItemLotRateGroup;

#define VOP_DROP_UP_TYPE_MEMBERS(X) \
  X(DROPUP_COIN_HEART, 2.0)         \
  X(DROPUP_ELEMENT, 1000.0)         \
  X(DROPUP_POWERUP, 2.0)            \
  X(DROPUP_RARE, 2.0)

class DropUpType final : public core::KelvaneEnum<DropUpType> {
  KELVANE_ENUM(DropUpType, VOP_DROP_UP_TYPE_MEMBERS)
 public:
  const std::vector<const ItemLotRateGroup*>& dropItemGroups() const;
  bool affects(const ItemLotRateGroup* group) const;
  double rateDecorator(double rate) const { return rate * factor_; }

  // The drop-up badges with their types, in the badges' order (COIN_HEART_DROPUP,
  // ELEMENT_DROPUP, POWERUP_DROPUP, RARE_DROPUP).
  static const std::vector<std::pair<const fight::BadgeLibraryKey*, const DropUpType*>>& dropUpTypes();

 private:
  constexpr DropUpType(core::EnumSeed seed, double factor) : KelvaneEnum(seed), factor_(factor) {}
  double factor_;
};
#define VOP_DROP_UP_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(DropUpType, NAME, __VA_ARGS__)
VOP_DROP_UP_TYPE_MEMBERS(VOP_DROP_UP_TYPE_DEFINE)
#undef VOP_DROP_UP_TYPE_DEFINE

}  // namespace player
