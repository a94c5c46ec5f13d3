/*
 * Turns a lottery's currency and price into its texts, reads the matching balance from the wallet,
 * and finds the lottery behind a button. The three switches go by currency, so a new
 * LotteryCurrency needs a case in each of them; a value without one yields an empty text or a
 * balance of 0.
 */
#include "ui/lottery/lottery_type.h"

#include "player/record/asset.h"

namespace Pages {

sys::Lstring LotteryType::title() const {
  using L = sys::Lstring;
  switch (currency) {
    case LotteryCurrency::ELEMENT:
      // RARE_FIRE puts its element into the name; RARE_NORMAL has no boost and takes the plain
      // title below.
      if (boostElement)
        return L("レアくじ ({0}属性アップ)", "Rare Lottery ({0} up)").format(boostElement->lname());
      return L("レアくじ", "Rare Lottery");
    case LotteryCurrency::FRIEND_POINT:
      return L("フレンドくじ", "Friend Lottery");
    case LotteryCurrency::PERSON_TICKET:
      return L("キャラクターチケットくじ", "Character Ticket Lottery");
    case LotteryCurrency::SKILL_TICKET:
      return L("スキルチケットくじ", "Skill Ticket Lottery");
    case LotteryCurrency::BADGE_TICKET:
      return L("バッジチケットくじ", "Badge Ticket Lottery");
  }
  return {};
}

sys::Lstring LotteryType::priceText() const {
  using L = sys::Lstring;
  switch (currency) {
    case LotteryCurrency::ELEMENT:
      return L("エレメント{0}個", "{0} elements").format(price);
    case LotteryCurrency::FRIEND_POINT:
      return L("フレンドポイント{0}pt", "{0} friend points").format(price);
    case LotteryCurrency::PERSON_TICKET:
      // The English ticket texts are in the singular, which fits the price of 1 that the ticket
      // lotteries have.
      return L("キャラクターチケット{0}枚", "{0} character ticket").format(price);
    case LotteryCurrency::SKILL_TICKET:
      return L("スキルチケット{0}枚", "{0} skill ticket").format(price);
    case LotteryCurrency::BADGE_TICKET:
      return L("バッジチケット{0}枚", "{0} badge ticket").format(price);
  }
  return {};
}

// The balance is in the same unit as price, so the two can be shown or compared directly.
std::int32_t LotteryType::held(const player::Asset& asset) const {
  switch (currency) {
    case LotteryCurrency::ELEMENT:
      return asset.element();
    case LotteryCurrency::FRIEND_POINT:
      return asset.friendPoint;
    case LotteryCurrency::PERSON_TICKET:
      return asset.personLotTicket;
    case LotteryCurrency::SKILL_TICKET:
      return asset.skillLotTicket;
    case LotteryCurrency::BADGE_TICKET:
      return asset.badgeLotTicket;
  }
  return 0;
}

const LotteryType* LotteryTypes::toLotteryType(const net::DayOfTheWeek* dayOfTheWeek,
                                               const LotteryButtonType& lotteryButtonType) {
  // On Tuesday the rare button passes over RARE_NORMAL and RARE_FIRE, whose days differ, and stops
  // at RARE_WATER. judge compares addresses, so both arguments have to be the enum members
  // themselves, not copies.
  for (const LotteryType* t : LotteryType::values())
    if (t->judge(dayOfTheWeek, lotteryButtonType)) return t;
  return nullptr;
}

}  // namespace Pages
