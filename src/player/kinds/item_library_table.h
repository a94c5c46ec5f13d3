#pragma once
// ItemLibraryTable: the item catalogue's rows, in the six phases its load registers them:
//
//   1  the 26 own items but the packs: elements, the starter pack, coins, hearts, exp foods,
//      friend points, the reborn star, the three tickets (in that order)
//   2  a skill plate (1000 coins) for every skill key, in key order
//   3  a badge item for every badge key, in key order
//   4  a plus jewel (1000 coins) for each status, HP ... SP
//   5  a character capsule for every person key, in key order
//   6  the eight packs HP_3 ... SP_3 of three jewels each, which look their jewel up in the
//      catalogue as they are made (so phase 4 must have registered)
#include <memory>
#include <vector>

#include "player/items/item_library.h"

namespace player {

class ItemLibraryTable final : public ItemLibraryRows {
 public:
  static constexpr std::int32_t SKILL_PLATE_PRICE = 1000;
  static constexpr std::int32_t PLUS_UP_JEWEL_PRICE = 1000;
  static constexpr std::int32_t REBORN_STAR_PRICE = 4000;
  static constexpr std::int32_t PACK_NUM = 3;

  std::vector<std::unique_ptr<Item>> phase(int index, const ItemContext& ctx) override;
};

}  // namespace player
