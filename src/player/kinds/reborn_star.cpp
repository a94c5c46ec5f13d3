/*
 * Raises a character's star rank through the character's own power-up method, and decides when
 * that is allowed and what it costs.
 */
#include "player/kinds/reborn_star.h"

#include "fight/catalog/star_ranks.h"
#include "player/record/user_person.h"
#include "render/image_assets.h"

namespace player {

// This price goes to the base alone; sellingPrice() returns the class's own constant, so changing
// one leaves the other as it was.
RebornStar::RebornStar(const ItemLibraryEnumKey& key, std::int32_t price)
    : FeeItem<UserPerson>(ItemKey(key), sys::Lstring("リボーンスター", "Reborn Star"), price,
                          [](UserPerson& ups) { ups.usePowerUpStar(); }) {}

sys::Lstring RebornStar::text() const {
  return sys::Lstring(
      "キャラクターに合成することで、Lv が下がる代わりに<color=#FA0>スターランクが 1 上昇</color>します。"
      "Lv.100のキャラクターにしか使うことは出来ません",
      "Mixing with a character will <color=#FA0>increase the 'star rank' by 1</color> instead of lowering "
      "the Lv. Can only be used for Lv.100 characters");
}

const render::Scr* RebornStar::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

// The selection must not yet contain the star being tested, or it would rule itself out. Level 100
// passes, 99 does not.
bool RebornStar::usableBy(UserPerson& ups, std::span<const Item* const> selection) const {
  for (const Item* item : selection)
    if (dynamic_cast<const RebornStar*>(item)) return false;
  return ups.growth().level > 99;
}

// Uses the rank at the time of the call, before mixing raises it.
std::int32_t RebornStar::coinCost(UserPerson& ups) const {
  return fight::StarRanks::toStarRankCoinCost(ups.starRank);
}

}  // namespace player
