// Prizes: the challenge batch in table order and only once, the ranking place mapping, reason
// texts in both languages, and presents naming no item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "platform/headless/log_capture.h"
#include "player/items/inbox.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/kinds/present_items.h"
#include "player/kinds/ranking_prize_item.h"

namespace {

using player::ChallengePrizeItem;
using player::ItemKey;
using player::RankingPrizeItem;
using player::RankingPrizeItems;
using player::User;
using EK = player::ItemLibraryEnumKey;
using player_test::Catalogue;

// Keeps the order of the prizes, so comparing the result with a list also checks the order in
// which they were won.
std::vector<std::string> namesOf(const std::vector<const ChallengePrizeItem*>& prizes) {
  std::vector<std::string> names;
  for (const auto* p : prizes) names.emplace_back(p->name());
  return names;
}

TEST_F(Catalogue, AChallengeSettlementWinsEachPrizeOnceInTableOrder) {
  // The language must be set before the award, because each inbox entry stores its reason as
  // finished text.
  sys::CurrentLocale::set(&sys::Locale::EN);
  User& me = playerAfterTutorial();
  // A record of 40 reaches none of the thresholds from 50 to 100, so all six wins come from the
  // second character's 100. The total of 999 is one short of the first total prize.
  own(me, player::PersonLibraryKey::FLADE).challengeBestRecord = 40;
  own(me, player::PersonLibraryKey::ARIA).challengeBestRecord = 100;
  me.history.challengeTotal = 999;
  const std::vector<std::string> six{"CLG_ONE_50_ELEMENT_1", "CLG_ONE_60_ELEMENT_1", "CLG_ONE_70_ELEMENT_1",
                                     "CLG_ONE_80_ELEMENT_1", "CLG_ONE_90_ELEMENT_1", "CLG_ONE_100_TICKET"};
  // One call shows in three places: the returned list, the names in the history and the inbox
  // entries, all in the same order.
  EXPECT_EQ(namesOf(ChallengePrizeItem::award(me, items)), six);
  EXPECT_EQ(me.history.acquiredPrizes, six);
  ASSERT_EQ(me.inbox.itemList.size(), 6u);
  // The prize's name does not tell its item: the one ending in ELEMENT_1 holds a skill ticket.
  // Change a prize by its item key and count, not by reading its name.
  EXPECT_EQ(me.inbox.itemList[0]->item, items.get(ItemKey(EK::LOT_TICKET_SKILL)));
  EXPECT_EQ(me.inbox.itemList[0]->aquiredReason, "Achieved kumite 'Defeat 50 bodies in one challenge'");
  EXPECT_EQ(me.inbox.itemList[5]->item, items.get(ItemKey(EK::LOT_TICKET_CHARACTER)));
  EXPECT_FALSE(me.inbox.itemList[0]->deadlineYmd.empty()) << "the default deadline";
  // The next settlement wins none of them again; a total of exactly 1000 wins three elements.
  EXPECT_TRUE(ChallengePrizeItem::award(me, items).empty());
  // The threshold is inclusive: 999 won nothing and 1000 wins. The prize adds a single inbox entry
  // with a count of 3, not three entries, so the inbox grows from six to seven.
  me.history.challengeTotal = 1000;
  EXPECT_EQ(namesOf(ChallengePrizeItem::award(me, items)),
            std::vector<std::string>{"CLG_SUM_1000_ELEMENT_3"});
  ASSERT_EQ(me.inbox.itemList.size(), 7u);
  EXPECT_EQ(me.inbox.itemList[6]->item, items.get(ItemKey(EK::ELEMENT_1)));
  EXPECT_EQ(me.inbox.itemList[6]->num, 3);
  // Badges are prizes too.
  EXPECT_EQ(ChallengePrizeItem::CLG_ONE_150_BADGE.itemKey(), ItemKey(fight::BadgeLibraryKey::RARE_DROPUP));
  EXPECT_EQ(ChallengePrizeItem::values().size(), 29u);
}

// The entry is made under Japanese and read under English. Its stored reason stays Japanese, while
// toInboxAcquireReason composes its text anew and follows the language current at the call.
TEST_F(Catalogue, AReasonKeepsTheLanguageItWasMadeIn) {
  sys::CurrentLocale::set(&sys::Locale::JA);
  auto entry = ChallengePrizeItem::CLG_SUM_5000_BADGE.toInboxItem(items, "");
  ASSERT_NE(entry, nullptr);
  sys::CurrentLocale::set(&sys::Locale::EN);
  EXPECT_EQ(entry->aquiredReason, "組み手「倒した総人数が5000体に到達」達成");
  EXPECT_EQ(ChallengePrizeItem::CLG_SUM_5000_BADGE.toInboxAcquireReason(),
            "Achieved kumite 'The total number reaches 5000'");
}

TEST_F(Catalogue, RankingPlacesMapToTheirPrizesAsTheTableReads) {
  struct Case {
    std::int32_t rank;
    const RankingPrizeItem* prize;
    std::int32_t elements;
  };
  const Case cases[] = {
      {-1, &RankingPrizeItem::RNK_TOP1_ELEMENT_3, 3},    {0, nullptr, 0},
      {1, &RankingPrizeItem::RNK_TOP2_5_ELEMENT_2, 2},   {2, &RankingPrizeItem::RNK_TOP6_10_ELEMENT_1, 1},
      {10, &RankingPrizeItem::RNK_TOP6_10_ELEMENT_1, 1}, {11, nullptr, 0}};
  for (const Case& c : cases) {
    const RankingPrizeItem* prize = RankingPrizeItems::toRankingPrizeItem(c.rank);
    EXPECT_EQ(prize, c.prize) << c.rank;
    // Places without a prize give null, so the count may be read only behind this check.
    if (prize) {
      EXPECT_EQ(prize->num, c.elements) << c.rank;
    }
  }
  sys::CurrentLocale::set(&sys::Locale::EN);
  const RankingPrizeItem& second = RankingPrizeItem::RNK_TOP6_10_ELEMENT_1;
  // The ordinal is formed from the place passed in, so the same prize reads 2nd, 3rd or 7th. The
  // first argument is quoted as it stands, without being translated. Japanese puts the same suffix
  // after the number, with no special forms.
  EXPECT_EQ(second.toInboxAcquireReason("TOTAL_COIN_GET", 2), "'TOTAL_COIN_GET' 2nd winning");
  EXPECT_EQ(second.toInboxAcquireReason("TOTAL_COIN_GET", 3), "'TOTAL_COIN_GET' 3rd winning");
  EXPECT_EQ(RankingPrizeItem::RNK_TOP2_5_ELEMENT_2.toInboxAcquireReason("STAR_RANK", 1),
            "'STAR_RANK' 1st winning");
  auto entry = second.toInboxItem(items, "STAR_RANK", 7, "");
  // Stops the test here on null, since the lines below dereference the entry.
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->item, items.get(ItemKey(EK::ELEMENT_1)));
  EXPECT_EQ(entry->num, 1);
  EXPECT_EQ(entry->aquiredReason, "'STAR_RANK' 7th winning");
  sys::CurrentLocale::set(&sys::Locale::JA);
  EXPECT_EQ(second.toInboxAcquireReason("STAR_RANK", 2), "「STAR_RANK」2位入賞");
}

TEST_F(Catalogue, APresentNamingNoItemIsLoggedAndDropped) {
  // The capture has to exist before the call whose message it is to hold.
  plat::headless::LogCapture log;
  // A name that matches no item gives null and a log line quoting it, so callers must be ready for
  // null. A known name carries its count over to the entry, as the 2 below shows.
  EXPECT_EQ(player::PresentItems::toInboxItem(items, "golden_banana", 1, "", "", "server present"), nullptr);
  EXPECT_TRUE(log.contains("server present names no item of the catalogue: \"golden_banana\""));
  auto entry = player::PresentItems::toInboxItem(items, "FP_1000", 2, "gift", "", "login bonus");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->item, items.get(ItemKey(EK::FP_1000)));
  EXPECT_EQ(entry->num, 2);
}

}  // namespace
