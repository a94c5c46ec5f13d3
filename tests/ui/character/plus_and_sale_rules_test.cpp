// The rules of the plus recombination and of the item sale, over an owned character: counts move
// only from a status that has them and to one below its cap, the hand must be empty before the
// coins go, a recombination is paid whole or refused; the sale pays each item's own price once
// and takes it out of the box.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../player/catalogue_fixture.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item_box.h"
#include "player/items/mixable_item.h"
#include "ui/character/item_sell_page.h"
#include "ui/character/plus_edit_page.h"

namespace {

using EK = player::ItemLibraryEnumKey;
using PK = player::PersonLibraryKey;
using Pages::ItemSellPage;
using Pages::PlusEditPage;

class PlusAndSale : public player_test::Catalogue {
 protected:
  PlusAndSale() : user(playerAfterTutorial()), flade(own(user, PK::FLADE)) {}
  static int at(const fight::Status& s) {
    const auto& all = fight::Status::values();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == &s) return static_cast<int>(i);
    return -1;
  }
  template <class KEY>
  std::shared_ptr<player::ItemInstance> give(const KEY& key) {
    return user.itemBox.itemGet(&item(player::ItemKey(key)));
  }

  player::User& user;
  player::AllyPerson& flade;
};

TEST_F(PlusAndSale, CountsMoveFromAStatusThatHasThemToOneBelowItsCap) {
  flade.plusManager.add(fight::Plus(&fight::Status::HP, 3));
  flade.plusManager.add(fight::Plus(&fight::Status::SP, fight::Plus::MAX_PLUS_EACH_STATUS));
  PlusEditPage::Arrangement a = PlusEditPage::Arrangement::of(flade);
  const int hp = at(fight::Status::HP), sp = at(fight::Status::SP), dp = at(fight::Status::DP);
  EXPECT_FALSE(a.putOn(dp));     // nothing in hand
  EXPECT_FALSE(a.takeFrom(dp));  // nothing on DEF
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.takeFrom(hp));
  EXPECT_FALSE(a.takeFrom(hp));
  EXPECT_EQ(a.hand, 3);
  EXPECT_FALSE(a.putOn(sp));  // at its cap
  EXPECT_TRUE(a.putOn(dp));
  EXPECT_TRUE(a.putOn(hp));  // put back where it came from: not a move
  EXPECT_EQ(a.moved(), 2);
  EXPECT_EQ(a.coinCost(), 2 * PlusEditPage::kCoinsPerMovedPlus);
  EXPECT_FALSE(a.takeFrom(-1));
  EXPECT_FALSE(a.putOn(PlusEditPage::kStatuses));
}

TEST_F(PlusAndSale, ARecombinationNeedsAnEmptyHandAMoveAndTheCoinsAndThenKeepsTheTotal) {
  flade.plusManager.add(fight::Plus(&fight::Status::HP, 4));
  const int hp = at(fight::Status::HP), pp = at(fight::Status::PP);
  PlusEditPage::Arrangement a = PlusEditPage::Arrangement::of(flade);
  user.asset.money = 5000;
  EXPECT_EQ(PlusEditPage::complete(user, flade, a), PlusEditPage::Outcome::NOTHING_MOVED);
  a.takeFrom(hp);
  a.takeFrom(hp);
  a.putOn(pp);
  EXPECT_EQ(PlusEditPage::complete(user, flade, a), PlusEditPage::Outcome::PLUS_IN_HAND);
  a.putOn(pp);
  user.asset.money = 999;  // two moves cost 1000
  EXPECT_EQ(PlusEditPage::complete(user, flade, a), PlusEditPage::Outcome::NOT_ENOUGH_COINS);
  EXPECT_EQ(user.asset.money, 999);
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::HP), 4);
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::PP), 0);

  user.asset.money = 1500;
  EXPECT_EQ(PlusEditPage::complete(user, flade, a), PlusEditPage::Outcome::DONE);
  EXPECT_EQ(user.asset.money, 500);
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::HP), 2);
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::PP), 2);
  EXPECT_EQ(flade.plusSum(), 4);
}

TEST_F(PlusAndSale, TheSalePaysEachItemsOwnPriceOnceAndEmptiesItsPlace) {
  const std::vector<std::shared_ptr<player::ItemInstance>> chosen = {
      give(EK::EXP_600), give(fight::Status::HP), give(EK::REBORN_STAR)};
  std::int32_t expected = 0;
  for (const auto& c : chosen) expected += c->item->asMixable()->sellingPrice();
  EXPECT_EQ(ItemSellPage::sellingTotal(chosen), expected);
  EXPECT_EQ(chosen[1]->item->asMixable()->sellingPrice(), 2000);  // the plus jewel's price

  const auto kept = give(EK::EXP_2000);
  user.asset.money = 100;
  EXPECT_EQ(ItemSellPage::sell(user, chosen), expected);
  EXPECT_EQ(user.asset.money, 100 + expected);
  for (const auto& c : chosen) EXPECT_FALSE(user.itemBox.contains(*c));
  EXPECT_TRUE(user.itemBox.contains(*kept));
  // The same choice again finds nothing left to sell.
  EXPECT_EQ(ItemSellPage::sell(user, chosen), 0);
  EXPECT_EQ(user.asset.money, 100 + expected);
}

}  // namespace
