#pragma once
// DropItemPack: one drop table (its rows of drop and rate in percent, in table order) and its
// draw, which picks at most one drop for a knocked-down (down draw) or defeated (dead draw)
// owner:
//
//   1. r is drawn first: a single-precision percent from 0 to 100, both ends possible (the
//      fight's seeded source in a fight).
//   2. The rows: a down draw takes the table's own. A dead draw takes them too when the table has
//      a tutorial row (POWER_BINTA's plate at 99 percent or more); otherwise a boss team's dead
//      draw takes the boss's extra drops instead (item_lot_types.h), anyone else's the table's.
//   3. The tutorial row is worked out at each draw from the player's own record, never written
//      back, so the table stays as it was made and two players in one run each get their own:
//      FLAME_SWORD's plate instead when the first character chosen was FLADE or AIR, and a rate
//      of 0 once the tutorial stage is cleared.
//   4. Drop-up badges worn by the player's characters on stage (the first player team's
//      stagings) multiply the rates of their groups, each badge once (drop_up_type.h).
//   5. The rows are walked in order as closed intervals [from, from + rate], the first match
//      winning: a boundary selects the earlier row, a row of rate 0 only r exactly at its start,
//      and r past the sum draws nothing. A row without a drop draws nothing too.
//
// Single precision: r is a float, the sums are doubles added in table order, and each interval's
// ends are rounded to the nearest float before they are compared with r. So a boundary written
// as 0.4 is the very number a draw of 0.4 gives, and every boundary of the tables selects the
// earlier row as the tables read, though 0.4 itself is no float.
#include <memory>
#include <string>
#include <vector>

#include "fight/seams/drop_item.h"
#include "player/catalog/item_key.h"

namespace fight {
class BadgeLibraryKey;
class Owner;
class UserPerson;
}  // namespace fight

namespace player {

class DropItem;
class DropItemLibrary;
class DropItemPackLibrary;
class RuleRandom;
class User;

// One row as the tables write it: the key of the item that drops and its rate in percent.
struct DropItemKeyAndRate {
  ItemKey itemDataKey;
  double dropRate = 0.0;
  static DropItemKeyAndRate kr(const ItemKey& itemDataKey, double dropRate) {
    return {itemDataKey, dropRate};
  }
};

class DropItemPack final : public fight::DropItemPack {
 public:
  // One resolved row: the drop (null when the key resolves to none, which draws nothing) and
  // its rate.
  struct DropItemAndRate {
    // The drop under the key, else the drop under its sender key, else none.
    DropItemAndRate(const DropItemLibrary& drops, const DropItemKeyAndRate& kr);
    DropItemAndRate(const DropItem* item, double dropRate) : item(item), dropRate(dropRate) {}
    // POWER_BINTA's plate (its sender's drop) at 99 percent or more.
    bool isTutorial(const DropItemLibrary& drops) const;

    const DropItem* item;
    double dropRate;
  };

  DropItemPack(std::string name, std::vector<DropItemAndRate> itemAndRates,
               const DropItemPackLibrary* library)
      : name(std::move(name)), itemAndRates(std::move(itemAndRates)), library_(library) {}
  static std::unique_ptr<DropItemPack> dropItemPack(std::string name,
                                                    std::vector<DropItemAndRate> itemAndRates,
                                                    const DropItemPackLibrary* library) {
    return std::make_unique<DropItemPack>(std::move(name), std::move(itemAndRates), library);
  }

  // The draw with the dropping owner's fight's seeded source (the player's services' outside a
  // fight); null when it gives nothing.
  const fight::DropItem* lot(bool isDeadLot, fight::Owner& dropOwner) const override;
  // The draw with the given source.
  const DropItem* lot(bool isDeadLot, fight::Owner& dropOwner, RuleRandom& draws) const;
  // The rows a draw walks, in order, with the rates it walks them at (steps 2 to 4).
  std::vector<DropItemAndRate> rowsFor(bool isDeadLot, fight::Owner& dropOwner) const;

  // A boss's extra drops as rows: the boss-drop base rates of the catalogue adjusted for the
  // enemy person behind the owner (none when its provider is no enemy person: then no rows).
  static std::vector<DropItemAndRate> bossSpecificDeadDropItemAndRates(fight::Owner& dropOwner,
                                                                       const DropItemPackLibrary& library);

  const std::string name;
  const std::vector<DropItemAndRate> itemAndRates;

 private:
  const DropItemPackLibrary* library_;
};

// The drop-up badges' two rules.
struct DropItemPacks {
  // A new list of the rows with the drop-up badges of the characters applied; rows unchanged.
  static std::vector<DropItemPack::DropItemAndRate> toBadgeEffectedRate(
      const std::vector<DropItemPack::DropItemAndRate>& rows,
      const std::vector<const fight::UserPerson*>& upses);
  // Whether any of the characters has the badge among its worn badges.
  static bool badgeStaging(const std::vector<const fight::UserPerson*>& upses,
                           const fight::BadgeLibraryKey& badgeKey);
  // The characters behind the owners on stage of the owner's fight's first player team; none
  // without one.
  static std::vector<const fight::UserPerson*> stagingPlayerUpses(const fight::Owner& dropOwner);
};

}  // namespace player
