/*
 * Adds one count of the jewel's status to a character and checks, against the counts owned and the
 * jewels already selected, whether one more fits.
 */
#include "player/items/plus_up_jewel.h"

#include <vector>

#include "player/record/user_person.h"
#include "render/image_assets.h"

namespace player {

// The effect and plus both keep the status's address, so the status must outlive the jewel.
PlusUpJewel::PlusUpJewel(const fight::Status& status, std::int32_t price)
    : FeeItem<UserPerson>(ItemKey(status), sys::Lstring(), price,
                          [s = &status](UserPerson& ups) { ups.plusManager.add(fight::Plus(s, 1)); }),
      plus(&status, 1) {}

sys::Lstring PlusUpJewel::name() const {
  return sys::Lstring("{0}プラスジュエル", "{0} plus jewel").format(plus.status->nname());
}

sys::Lstring PlusUpJewel::text() const {
  return sys::Lstring(
             "キャラクターに合成することで、<color=#FA0>{0}</color>の能力(プラス値)が1上昇します。"
             "ステータスごとのプラス値は最大+50まで、全ステータスで合計+200 まで合成できます",
             "Mixing it with a character will increase the 'plus value' of <color=#FA0>{0}</color> by 1. You "
             "can "
             "combine up to +50 plus values for each status, and up to a total of +200 for all stats.")
      .format(plus.status->nname());
}

const render::Scr* PlusUpJewel::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

bool PlusUpJewel::usableBy(UserPerson& ups, std::span<const Item* const> selection) const {
  std::vector<const PlusUpJewel*> jewels;
  for (const Item* item : selection) {
    // Selected items of other kinds are skipped.
    if (const auto* jewel = dynamic_cast<const PlusUpJewel*>(item)) jewels.push_back(jewel);
  }
  // Counts jewels of every status. With 197 owned and 2 chosen the total is 199, so this one makes
  // 200 and passes; with 3 chosen it is refused.
  const std::int32_t total = ups.currentPlusNumSum() + static_cast<std::int32_t>(jewels.size());
  if (total > fight::Plus::MAX_PLUS_SUM - 1) return false;
  // Strictly below, to leave room for this jewel: 49 passes, 50 does not.
  return ups.expectedPlusNumOf(plus.status, jewels) < fight::Plus::MAX_PLUS_EACH_STATUS;
}

}  // namespace player
