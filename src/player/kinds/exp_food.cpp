/*
 * Makes a priced item whose use gives a character a fixed amount of experience.
 */
#include "player/kinds/exp_food.h"

#include "player/record/player_services.h"
#include "player/record/user_person.h"
#include "render/image_assets.h"

namespace player {

// The player services are fetched when the food is used, not when it is built, so they need not
// exist at construction.
ExpFood::ExpFood(const ItemLibraryEnumKey& key, double exp, std::int32_t price, sys::Lstring name)
    : FeeItem<UserPerson>(
          ItemKey(key), std::move(name), price,
          [exp](UserPerson& ups) { ups.expGetAndLevelUp(PlayerServices::current(), exp, nullptr); }),
      exp(exp) {}

// F0 shows the amount without decimals; the effect still gives the full exp.
sys::Lstring ExpFood::text() const {
  return sys::Lstring("キャラクターに合成することで、経験値が<color=#FA0>{0:F0}</color>手に入ります",
                      "You can get EXP <color=#FA0>{0:F0}</color> by mixing it with your character.")
      .format(exp);
}

const render::Scr* ExpFood::iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const {
  return ctx.itemImageAssets ? ctx.itemImageAssets->get(std::string(iconName)) : nullptr;
}

}  // namespace player
