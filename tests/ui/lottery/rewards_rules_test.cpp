// The rules behind the lottery, the login bonus, the adverts and the ranking prizes: the
// interstitial's count with its skip and review, the weekday's line-up, a rare draw paid from the
// wallet (refused when short, fee elements first), the login bonus taken once a day, and the
// ranking prizes paid once per ranking day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/catalogue_fixture.h"
#include "net/ranking_types.h"
#include "player/items/inbox.h"
#include "player/items/item.h"
#include "player/kinds/person_join.h"
#include "player/kinds/ranking_prize_item.h"
#include "ui/lottery/adsense_actions.h"
#include "ui/lottery/item_lot_manager.h"
#include "ui/lottery/login_bonus.h"
#include "ui/lottery/lottery_type.h"
#include "ui/lottery/ranking_prize_check.h"

namespace {

using Pages::InterstitialDecision;
using Pages::LotteryButtonType;
using Pages::LotteryType;
using Pages::LotteryTypes;
using A = player::AdsenseType;
using D = InterstitialDecision;
using W = net::DayOfTheWeek;

TEST(Interstitial, EveryOtherAdvertIsSkippedAndTheFifthPositiveOfFiftyAsksForAReview) {
  const std::vector<std::int32_t> bunshi{0, 2};
  struct Case {
    std::int32_t count;
    D routine;
    D positive;
  };
  // The defaults: divisor 4, remainders 0 and 2 skip.
  const Case cases[] = {
      {1, D::SHOW, D::SHOW},     {2, D::SKIP, D::SKIP},     {3, D::SHOW, D::SHOW},
      {4, D::SKIP, D::SKIP},     {5, D::SHOW, D::REVIEW},   {6, D::SKIP, D::SKIP},
      {7, D::SHOW, D::SHOW},     {50, D::SKIP, D::SKIP},    {55, D::SHOW, D::REVIEW},
      {105, D::SHOW, D::REVIEW}, {155, D::SHOW, D::REVIEW}, {505, D::SHOW, D::REVIEW},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_ROUTINE, c.count, 4, bunshi), c.routine)
        << c.count;
    EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_POSITIVE, c.count, 4, bunshi), c.positive)
        << c.count;
  }
  // The review is tried before the skip: with a divisor that would skip the fifth, the positive
  // kind still asks for its review and the routine one skips.
  EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_POSITIVE, 5, 5, {0}), D::REVIEW);
  EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_ROUTINE, 5, 5, {0}), D::SKIP);
  // A divisor of 0 from the remote settings counts as 1: every remainder is 0.
  EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_ROUTINE, 3, 0, {0}), D::SKIP);
  EXPECT_EQ(Pages::AdsenseActions::decide(A::MOVIE_INTERSTITIALAD_ROUTINE, 3, 0, {}), D::SHOW);
}

TEST(LotteryLineUp, EachWeekdayHasItsRareLotteryAndNoWeekdayHasNone) {
  const struct {
    const W* day;
    const LotteryType* rare;
  } days[] = {{&W::SUNDAY, &LotteryType::RARE_NORMAL},    {&W::MONDAY, &LotteryType::RARE_FIRE},
              {&W::TUESDAY, &LotteryType::RARE_WATER},    {&W::WEDNESDAY, &LotteryType::RARE_NATURE},
              {&W::THURSDAY, &LotteryType::RARE_THUNDER}, {&W::FRIDAY, &LotteryType::RARE_SHINE},
              {&W::SATURDAY, &LotteryType::RARE_DARK}};
  for (const auto& d : days) {
    EXPECT_EQ(LotteryTypes::toLotteryType(d.day, LotteryButtonType::RARE_BUTTON), d.rare) << d.day->name();
    EXPECT_EQ(LotteryTypes::toLotteryType(d.day, LotteryButtonType::FRIEND_BUTTON), &LotteryType::FRIEND);
    EXPECT_EQ(LotteryTypes::toLotteryType(d.day, LotteryButtonType::BADGE_TICKET_BUTTON),
              &LotteryType::BADGE_TICKET);
  }
  for (const LotteryButtonType* button : LotteryButtonType::values())
    EXPECT_EQ(LotteryTypes::toLotteryType(nullptr, *button), nullptr) << button->name();
}

class Lottery : public player_test::Catalogue {
 protected:
  Lottery() : user(playerAfterTutorial()), lots(items) {}
  player::User& user;
  Pages::ItemLotManager lots;
};

TEST_F(Lottery, ARareDrawIsRefusedWithoutFiveElementsAndTakesFeeElementsFirst) {
  user.asset.freeElement = 3;
  user.asset.feeElement = 1;
  draws.percents = {10.0f};
  Pages::LotteryResult refused = Pages::LotteryDraw::draw(user, LotteryType::RARE_FIRE, lots, items, draws);
  EXPECT_EQ(refused.outcome, Pages::LotteryResult::Outcome::SHORT);
  EXPECT_EQ(user.asset.freeElement, 3);
  EXPECT_EQ(user.asset.feeElement, 1);
  EXPECT_EQ(user.history.rareLotteryCount, 0);
  EXPECT_EQ(draws.percentCount, 0);

  user.asset.freeElement = 4;
  user.asset.feeElement = 3;
  const std::size_t boxBefore = user.itemBox.list.size();
  Pages::LotteryResult drawn = Pages::LotteryDraw::draw(user, LotteryType::RARE_FIRE, lots, items, draws);
  ASSERT_EQ(drawn.outcome, Pages::LotteryResult::Outcome::DRAWN);
  ASSERT_NE(drawn.item, nullptr);
  EXPECT_EQ(user.asset.feeElement, 0);
  EXPECT_EQ(user.asset.freeElement, 2);
  EXPECT_EQ(user.history.rareLotteryCount, 1);
  // A draw of 10 of 100 lands in the capsules (the first 6 percent, doubled for fire's) or the
  // rare plates and badges after them; what is not used at once lies in the box.
  if (!drawn.usedAtOnce) {
    EXPECT_EQ(user.itemBox.list.size(), boxBefore + 1);
  }
}

TEST_F(Lottery, TheFireDayDoublesFireCharactersAndTheTableReachesAHundred) {
  const Pages::LotteryRateTable plain = lots.rateTable(LotteryType::RARE_NORMAL);
  const Pages::LotteryRateTable fire = lots.rateTable(LotteryType::RARE_FIRE);
  ASSERT_EQ(plain.size(), fire.size());
  double sum = 0;
  int doubled = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    sum += plain[i].second;
    const auto elements = plain[i].first->elements();
    const bool isFire = std::find(elements.begin(), elements.end(), &fight::Element::FIRE) != elements.end();
    EXPECT_DOUBLE_EQ(fire[i].second, plain[i].second * (isFire ? 2 : 1)) << plain[i].first->name().en;
    doubled += isFire;
  }
  EXPECT_NEAR(sum, 100.0, 1e-9);
  EXPECT_GT(doubled, 0);
  // The first draw of the table is a character capsule, the last share the table's last row.
  EXPECT_NE(dynamic_cast<const player::PersonJoin*>(Pages::ItemLotManager::pick(plain, 0.0f)), nullptr);
  EXPECT_EQ(Pages::ItemLotManager::pick(plain, 100.0f), plain.back().first);
}

TEST_F(Lottery, TicketAndFriendDrawsTakeTheirOwnCurrency) {
  struct Case {
    const LotteryType* type;
    std::int32_t player::Asset::*field;
    std::int32_t have;
    std::int32_t left;
  };
  const Case cases[] = {{&LotteryType::FRIEND, &player::Asset::friendPoint, 250, 50},
                        {&LotteryType::FRIEND, &player::Asset::friendPoint, 199, 199},
                        {&LotteryType::SKILL_TICKET, &player::Asset::skillLotTicket, 2, 1},
                        {&LotteryType::BADGE_TICKET, &player::Asset::badgeLotTicket, 0, 0},
                        {&LotteryType::PERSON_TICKET, &player::Asset::personLotTicket, 1, 0}};
  for (const Case& c : cases) {
    user.asset.*c.field = c.have;
    const auto r = Pages::LotteryDraw::draw(user, *c.type, lots, items, draws);
    EXPECT_EQ(user.asset.*c.field, c.left) << c.type->name();
    EXPECT_EQ(r.outcome == Pages::LotteryResult::Outcome::DRAWN, c.have != c.left) << c.type->name();
  }
  EXPECT_EQ(user.history.rareLotteryCount, 0);
}

TEST_F(Lottery, TheLoginBonusIsTakenOnceADayIntoTheInbox) {
  user.history.loginCount = 12;  // the fifth day of the second round: one element
  user.history.totalBonusCount = 4;
  ASSERT_TRUE(Pages::LoginBonus::receive(user, &items));
  EXPECT_TRUE(user.history.dailyAlreadyAquired);
  EXPECT_TRUE(user.history.totalAlreadyAquired);
  EXPECT_EQ(user.history.totalBonusCount, 5);
  // The day's element and the fifth bonus's character ticket.
  ASSERT_EQ(user.inbox.itemList.size(), 2u);
  EXPECT_EQ(user.inbox.itemList[0]->item, &item(player::ItemKey(player::ItemLibraryEnumKey::ELEMENT_1)));
  EXPECT_EQ(user.inbox.itemList[1]->item,
            &item(player::ItemKey(player::ItemLibraryEnumKey::LOT_TICKET_CHARACTER)));
  EXPECT_FALSE(Pages::LoginBonus::receive(user, &items));
  EXPECT_EQ(user.inbox.itemList.size(), 2u);
  // Two videos a day.
  EXPECT_TRUE(Pages::LoginBonus::receiveMovie(user, &items));
  EXPECT_TRUE(Pages::LoginBonus::receiveMovie(user, &items));
  EXPECT_FALSE(Pages::LoginBonus::receiveMovie(user, &items));
  EXPECT_EQ(user.history.movieWatchCount, 2);
  // The next day the bonus comes again.
  user.history.dailyReset();
  EXPECT_TRUE(Pages::LoginBonus::receive(user, &items));
  EXPECT_EQ(Pages::LoginBonus::roundDayOf(user.history.loginCount), 6);
}

TEST_F(Lottery, ARankingDayPaysItsPrizesOnceAndANewDayPaysAgain) {
  const std::vector<Pages::RankingLine> lines = {
      {&net::RankingTypeForUser::USER_RANK, "1,5,0,0,0,0,0,0,9,0,0,0,0,0,0,0,0"},
      {&net::RankingTypeForUser::TOTAL_COIN_GET, "7,5,0,0,0,0,0,0,9,0,0,0,0,0,0,0,0"},
      {&net::RankingTypeForUser::TOTAL_GET_EXP, "11,5,0,0,0,0,0,0,9,0,0,0,0,0,0,0,0"},
      {&net::RankingTypeForUps::STAR_RANK, "3,5,ARIA,0,0,0,0,0,0,0,0,0"},
  };
  // No day from the server pays nothing.
  EXPECT_TRUE(Pages::RankingPrizeCheck::winningCheck(user, items, "", lines).empty());
  const auto got = Pages::RankingPrizeCheck::winningCheck(user, items, "20270101", lines);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].prize, &player::RankingPrizeItem::RNK_TOP2_5_ELEMENT_2);
  EXPECT_EQ(got[1].prize, &player::RankingPrizeItem::RNK_TOP6_10_ELEMENT_1);
  EXPECT_EQ(got[2].rank, 3);
  EXPECT_EQ(user.inbox.itemList.size(), 3u);
  EXPECT_EQ(user.history.lastRankingConfirmDate, "20270101");
  // The same day again: nothing more.
  EXPECT_TRUE(Pages::RankingPrizeCheck::winningCheck(user, items, "20270101", lines).empty());
  EXPECT_EQ(user.inbox.itemList.size(), 3u);
  EXPECT_EQ(Pages::RankingPrizeCheck::winningCheck(user, items, "20270102", lines).size(), 3u);
  EXPECT_EQ(user.inbox.itemList.size(), 6u);
}

}  // namespace
