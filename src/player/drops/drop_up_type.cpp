/*
 * Links each drop-up type to the rate groups it raises and to the badge that brings it. Both
 * tables are built on first use and shared from then on, and groups are matched by address.
 */
#include "player/drops/drop_up_type.h"

#include <algorithm>

#include "fight/catalog/badge_library_key.h"
#include "player/catalog/item_lot_rate_group.h"

namespace player {

const std::vector<const ItemLotRateGroup*>& DropUpType::dropItemGroups() const {
  using G = ItemLotRateGroup;
  // The ordinal of the type indexes this table, so the lists must stay in the order of the member
  // macro, one for each member: DROPUP_ELEMENT, the second member, takes the second list.
  static const std::vector<std::vector<const G*>> groups{
      {&G::COIN_10000, &G::COIN_5000, &G::COIN_1000, &G::COIN_FIELDDROP, &G::HEART_FIELDDROP},
      {&G::ELEMENT_10, &G::ELEMENT_5, &G::ELEMENT_3, &G::ELEMENT_1},
      {&G::REBORN_STAR, &G::PLUS_3, &G::PLUS_1, &G::EXP_2000, &G::EXP_1000, &G::EXP_600, &G::EXP_200},
      {&G::PERSON_CAPSULE, &G::SKILL_SRP, &G::SKILL_SR, &G::SKILL_RP, &G::SKILL_R, &G::SKILL_NP, &G::SKILL_N,
       &G::BADGE_SRP, &G::BADGE_SR, &G::BADGE_RP, &G::BADGE_R, &G::BADGE_NP, &G::BADGE_N},
  };
  return groups[static_cast<std::size_t>(ordinal())];
}

bool DropUpType::affects(const ItemLotRateGroup* group) const {
  const auto& groups = dropItemGroups();
  return group && std::find(groups.begin(), groups.end(), group) != groups.end();
}

const std::vector<std::pair<const fight::BadgeLibraryKey*, const DropUpType*>>& DropUpType::dropUpTypes() {
  static const std::vector<std::pair<const fight::BadgeLibraryKey*, const DropUpType*>> map = [] {
    std::vector<std::pair<const fight::BadgeLibraryKey*, const DropUpType*>> made;
    // A badge whose type name matches no member is left out, so callers never meet a null type.
    for (const auto& badge : fight::BadgeLibraryKey::dropUpTypes())
      if (const DropUpType* type = DropUpType::valueOf(badge.dropUpTypeName))
        made.emplace_back(badge.key, type);
    return made;
  }();
  return map;
}

}  // namespace player
