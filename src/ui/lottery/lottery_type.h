#pragma once
// The lotteries of the lottery selection and the weekday's line-up.
//
//   LotteryButtonType  the selection's five buttons: the rare lottery, the friend lottery and the
//                      three ticket lotteries (characters, skills, badges)
//   LotteryType        one lottery: its button, the weekday it stands on the line-up (none: every
//                      day), its price, the element whose characters and skills come twice as often,
//                      and its rate table by lottery rate group
//   LotteryTypes       toLotteryType: the lottery a button draws on a weekday
//
// The line-up (our own, the game keeps no other):
//
//   lottery        button       day        price              boosted element
//   RARE_NORMAL    rare         Sunday     5 elements         none
//   RARE_FIRE      rare         Monday     5 elements         fire
//   RARE_WATER     rare         Tuesday    5 elements         water
//   RARE_NATURE    rare         Wednesday  5 elements         nature
//   RARE_THUNDER   rare         Thursday   5 elements         thunder
//   RARE_SHINE     rare         Friday     5 elements         shine
//   RARE_DARK      rare         Saturday   5 elements         dark
//   FRIEND         friend       every day  200 friend points  none
//   PERSON_TICKET  characters   every day  1 character ticket none
//   SKILL_TICKET   skills       every day  1 skill ticket     none
//   BADGE_TICKET   badges       every day  1 badge ticket     none
//
// The rates, in percent of a draw, each group's share split evenly over its items (item_lot_manager.h):
//
//   rare:   PERSON_CAPSULE 6, SKILL_SRP 2, BADGE_SRP 2, REBORN_STAR 4, SKILL_SR 8, BADGE_SR 8,
//           LOTTICKET_PERSONLOT 3, LOTTICKET_SKILLLOT 3, LOTTICKET_BADGELOT 3, SKILL_RP 15,
//           BADGE_RP 15, SKILL_R 16, BADGE_R 15
//   friend: SKILL_R 1, BADGE_R 1, SKILL_NP 10, BADGE_NP 10, SKILL_N 15, BADGE_N 15, PLUS_1 20,
//           EXP_600 8, EXP_200 15, COIN_1000 5
//   character ticket: PERSON_CAPSULE 100
//   skill ticket:     SKILL_SRP 10, SKILL_SR 30, SKILL_RP 60
//   badge ticket:     BADGE_SRP 10, BADGE_SR 30, BADGE_RP 60
#include <cstdint>
#include <span>
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/catalog/element.h"
#include "net/day_of_the_week.h"
#include "player/catalog/item_lot_rate_group.h"
#include "system/lstring.h"
#include "ui/framework/reward_seams.h"

namespace player {
class Asset;
}

namespace Pages {

#define VOP_LOTTERY_BUTTON_TYPE_MEMBERS(X) \
  X(RARE_BUTTON)                           \
  X(FRIEND_BUTTON)                         \
  X(PERSON_TICKET_BUTTON)                  \
  X(SKILL_TICKET_BUTTON)                   \
  X(BADGE_TICKET_BUTTON)

class LotteryButtonType final : public core::KelvaneEnum<LotteryButtonType> {
  KELVANE_ENUM(LotteryButtonType, VOP_LOTTERY_BUTTON_TYPE_MEMBERS)
 private:
  constexpr explicit LotteryButtonType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_LOTTERY_BUTTON_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(LotteryButtonType, NAME)
VOP_LOTTERY_BUTTON_TYPE_MEMBERS(VOP_LOTTERY_BUTTON_TYPE_DEFINE)
#undef VOP_LOTTERY_BUTTON_TYPE_DEFINE

// What a lottery is paid in.
enum class LotteryCurrency { ELEMENT, FRIEND_POINT, PERSON_TICKET, SKILL_TICKET, BADGE_TICKET };

struct LotRateRow {
  const player::ItemLotRateGroup* group;
  double percent;
};

namespace lottery_rates {
using G = player::ItemLotRateGroup;
inline constexpr LotRateRow kRare[] = {{&G::PERSON_CAPSULE, 6},
                                       {&G::SKILL_SRP, 2},
                                       {&G::BADGE_SRP, 2},
                                       {&G::REBORN_STAR, 4},
                                       {&G::SKILL_SR, 8},
                                       {&G::BADGE_SR, 8},
                                       {&G::LOTTICKET_PERSONLOT, 3},
                                       {&G::LOTTICKET_SKILLLOT, 3},
                                       {&G::LOTTICKET_BADGELOT, 3},
                                       {&G::SKILL_RP, 15},
                                       {&G::BADGE_RP, 15},
                                       {&G::SKILL_R, 16},
                                       {&G::BADGE_R, 15}};
inline constexpr LotRateRow kFriend[] = {
    {&G::SKILL_R, 1},  {&G::BADGE_R, 1}, {&G::SKILL_NP, 10}, {&G::BADGE_NP, 10}, {&G::SKILL_N, 15},
    {&G::BADGE_N, 15}, {&G::PLUS_1, 20}, {&G::EXP_600, 8},   {&G::EXP_200, 15},  {&G::COIN_1000, 5}};
inline constexpr LotRateRow kPersonTicket[] = {{&G::PERSON_CAPSULE, 100}};
inline constexpr LotRateRow kSkillTicket[] = {{&G::SKILL_SRP, 10}, {&G::SKILL_SR, 30}, {&G::SKILL_RP, 60}};
inline constexpr LotRateRow kBadgeTicket[] = {{&G::BADGE_SRP, 10}, {&G::BADGE_SR, 30}, {&G::BADGE_RP, 60}};
}  // namespace lottery_rates

// member, button, weekday (null: every day), boosted element (null: none), currency, price, rates
#define VOP_LOTTERY_TYPE_MEMBERS(X)                                                                         \
  X(RARE_NORMAL, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::SUNDAY, nullptr,                      \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_FIRE, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::MONDAY, &fight::Element::FIRE,          \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_WATER, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::TUESDAY, &fight::Element::WATER,       \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_NATURE, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::WEDNESDAY, &fight::Element::NATURE,   \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_THUNDER, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::THURSDAY, &fight::Element::THUNDER,  \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_SHINE, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::FRIDAY, &fight::Element::SHINE,        \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(RARE_DARK, &LotteryButtonType::RARE_BUTTON, &net::DayOfTheWeek::SATURDAY, &fight::Element::DARK,        \
    LotteryCurrency::ELEMENT, 5, lottery_rates::kRare)                                                      \
  X(FRIEND, &LotteryButtonType::FRIEND_BUTTON, nullptr, nullptr, LotteryCurrency::FRIEND_POINT, 200,        \
    lottery_rates::kFriend)                                                                                 \
  X(PERSON_TICKET, &LotteryButtonType::PERSON_TICKET_BUTTON, nullptr, nullptr,                              \
    LotteryCurrency::PERSON_TICKET, 1, lottery_rates::kPersonTicket)                                        \
  X(SKILL_TICKET, &LotteryButtonType::SKILL_TICKET_BUTTON, nullptr, nullptr, LotteryCurrency::SKILL_TICKET, \
    1, lottery_rates::kSkillTicket)                                                                         \
  X(BADGE_TICKET, &LotteryButtonType::BADGE_TICKET_BUTTON, nullptr, nullptr, LotteryCurrency::BADGE_TICKET, \
    1, lottery_rates::kBadgeTicket)

class LotteryType final : public core::KelvaneEnum<LotteryType>, public Pages::LotteryTypeView {
  KELVANE_ENUM(LotteryType, VOP_LOTTERY_TYPE_MEMBERS)
 public:
  const LotteryButtonType* buttonType;
  const net::DayOfTheWeek* dayOfTheWeek;
  const fight::Element* boostElement;
  LotteryCurrency currency;
  std::int32_t price;
  std::span<const LotRateRow> rates;

  std::string_view lotteryName() const override { return name(); }
  // The button's lottery on this weekday: the button matches and the day is the member's (or
  // the member stands every day).
  bool judge(const net::DayOfTheWeek* day, const LotteryButtonType& button) const {
    return day && buttonType == &button && (!dayOfTheWeek || dayOfTheWeek == day);
  }
  bool isRare() const { return buttonType == &LotteryButtonType::RARE_BUTTON; }
  // "レアくじ" ..., with the boosted element in the rare lottery's name.
  sys::Lstring title() const;
  // "エレメント5個" / "5 elements" ...
  sys::Lstring priceText() const;
  // What the wallet holds of the lottery's currency.
  std::int32_t held(const player::Asset& asset) const;

 private:
  constexpr LotteryType(core::EnumSeed seed, const LotteryButtonType* button, const net::DayOfTheWeek* day,
                        const fight::Element* boost, LotteryCurrency currency, std::int32_t price,
                        std::span<const LotRateRow> rates)
      : KelvaneEnum(seed),
        buttonType(button),
        dayOfTheWeek(day),
        boostElement(boost),
        currency(currency),
        price(price),
        rates(rates) {}
};
#define VOP_LOTTERY_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(LotteryType, NAME, __VA_ARGS__)
VOP_LOTTERY_TYPE_MEMBERS(VOP_LOTTERY_TYPE_DEFINE)
#undef VOP_LOTTERY_TYPE_DEFINE

struct LotteryTypes {
  // The first lottery in declaration order whose judge holds; null when none does, and always
  // without a weekday.
  static const LotteryType* toLotteryType(const net::DayOfTheWeek* dayOfTheWeek,
                                          const LotteryButtonType& lotteryButtonType);
};

}  // namespace Pages
