#pragma once
// ItemLotManager: the lotteries' rate tables over the item catalogue, and a draw.
//
// A lottery's base table gives each item of a rate group of its line (lottery_type.h) an even
// share of the group's percent; it is built from the item catalogue on the first request and kept
// for the boot (per_boot.h). A lottery with a boosted element doubles the share of every item of
// that element (characters and skill plates), and a table whose sum falls short of 100 (a group
// without items) is raised to 100 in proportion. A draw picks an item by its share of the table's
// sum, so a boosted table need not sum to 100.
//
// LotteryDraw::draw is one draw of a lottery from the player's wallet: the price is taken through
// the wallet's try-spends (fee elements first; nothing taken, and the draw refused, when the
// wallet is short), the rare lottery is counted in the history, and the item is received as a
// lottery receives it (used at once, or into the item box).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/lottery/lottery_type.h"

namespace player {
class Item;
class ItemLibrary;
class RuleRandom;
class User;
}  // namespace player

namespace Pages {

using LotteryRateTable = std::vector<std::pair<const player::Item*, double>>;

class ItemLotManager {
 public:
  explicit ItemLotManager(player::ItemLibrary& items) : items_(items) {}
  // The lottery's table with its boost, raised to 100 when short.
  LotteryRateTable rateTable(const LotteryType& type);
  // The table before the boost, built once a boot.
  const LotteryRateTable& baseTable(const LotteryType& type);
  // Builds every rare lottery's table and writes one report line of each into the log; the lines
  // are not kept.
  std::vector<std::string> showRates();
  // The item a draw of r in [0, 100] picks; null from an empty table.
  static const player::Item* pick(const LotteryRateTable& table, float percentDraw);

 private:
  player::ItemLibrary& items_;
};

struct LotteryResult {
  enum class Outcome {
    DRAWN,
    // The wallet holds less than the price: nothing was taken.
    SHORT,
    // The lottery has nothing to draw (no item in its groups).
    NOTHING_TO_DRAW,
  };
  Outcome outcome = Outcome::SHORT;
  const player::Item* item = nullptr;
  // A character capsule of a person the player did not have before.
  bool newCharacter = false;
  // Used at once on receipt (coins, elements, tickets, a character), else into the item box.
  bool usedAtOnce = false;
  // The item box holds more than it may after the draw.
  bool boxExceeded = false;
};

struct LotteryDraw {
  static LotteryResult draw(player::User& user, const LotteryType& type, ItemLotManager& lots,
                            player::ItemLibrary& items, player::RuleRandom& random);
};

}  // namespace Pages
