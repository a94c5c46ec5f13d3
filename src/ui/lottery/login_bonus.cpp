/*
 * Chooses login bonus rows from fixed tables and posts them to the player's inbox. receive pays
 * the daily row by the login count, then raises the total count and pays an extra row when the new
 * count earns one. receiveMovie pays only after receive has set the daily flag. The flags and
 * counts that guard both live in the user's History, and nothing here resets them.
 */
#include "ui/lottery/login_bonus.h"

#include <array>
#include <memory>

#include "player/catalog/item_key.h"
#include "player/items/inbox.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/record/user.h"

namespace Pages {

namespace {
using K = player::ItemLibraryEnumKey;
// Index 0 is day 1. A row left out of the list would have a null key, which toInbox dereferences.
constexpr std::array<LoginBonusRow, LoginBonus::kRoundDays> kDaily = {{
    {&K::COIN_1000, 1, "1000コイン", "1000 coins"},
    {&K::FP_500, 1, "500フレンドpt", "500 friend pt"},
    {&K::EXP_600, 2, "経験値600 ×2", "Exp 600 ×2"},
    {&K::COIN_5000, 1, "5000コイン", "5000 coins"},
    {&K::ELEMENT_1, 1, "エレメント1", "1 element"},
    {&K::LOT_TICKET_SKILL, 1, "スキルチケット", "Skill ticket"},
    {&K::ELEMENT_3, 1, "エレメント3", "3 elements"},
}};
constexpr LoginBonusRow kMovie{&K::FP_500, 1, "500フレンドpt", "500 friend pt"};

// Posts nothing and returns false when there is no library or the library gives no item for the
// key.
bool toInbox(player::User& user, player::ItemLibrary* items, const LoginBonusRow& row,
             const sys::Lstring& reason) {
  player::Item* item = items ? items->get(player::ItemKey(*row.key)) : nullptr;
  if (!item) return false;
  user.inbox.inboxItemGet(std::make_shared<player::InboxItem>(item, row.num, reason.loc(), ""));
  return true;
}
}  // namespace

const LoginBonusRow& LoginBonus::daily(std::int32_t roundDay) {
  // Days past the round wrap, so 8 becomes (8 - 1) % 7 + 1 = 1; anything below 1 becomes day 1.
  const std::int32_t day = roundDay < 1 ? 1 : (roundDay - 1) % kRoundDays + 1;
  return kDaily[static_cast<std::size_t>(day - 1)];
}

std::int32_t LoginBonus::roundDayOf(std::int32_t loginCount) {
  // A login count of 10 gives 9 % 7 + 1 = day 3.
  return (loginCount < 1 ? 0 : loginCount - 1) % kRoundDays + 1;
}

std::optional<LoginBonusRow> LoginBonus::total(std::int32_t nth) {
  if (nth < 1) return std::nullopt;
  // Tested before the multiples of 5, since each multiple of 10 is one too: 15 gives the ticket,
  // 20 the elements.
  if (nth % 10 == 0) return LoginBonusRow{&K::ELEMENT_5, 1, "エレメント5", "5 elements"};
  if (nth % 5 == 0)
    return LoginBonusRow{&K::LOT_TICKET_CHARACTER, 1, "キャラクターチケット", "Character ticket"};
  return std::nullopt;
}

const LoginBonusRow& LoginBonus::movie() {
  return kMovie;
}

std::string LoginBonus::rowText(const LoginBonusRow& row) {
  return sys::Lstring(row.ja, row.en).loc();
}

bool LoginBonus::receive(player::User& user, player::ItemLibrary* items) {
  player::History& h = user.history;
  if (h.dailyAlreadyAquired) return false;
  toInbox(
      user, items, daily(roundDayOf(h.loginCount)),
      sys::Lstring("ログインボーナス ({0}日目)", "Login bonus (day {0})").format(roundDayOf(h.loginCount)));
  h.dailyAlreadyAquired = true;
  // Raised before total is asked, so this bonus counts: a count of 9 becomes 10 and pays the 5
  // elements now.
  h.totalBonusCount += 1;
  if (const std::optional<LoginBonusRow> extra = total(h.totalBonusCount))
    toInbox(user, items, *extra,
            sys::Lstring("累計ログインボーナス ({0}回目)", "Total login bonus ({0} times)")
                .format(h.totalBonusCount));
  h.totalAlreadyAquired = true;
  return true;
}

bool LoginBonus::receiveMovie(player::User& user, player::ItemLibrary* items) {
  player::History& h = user.history;
  if (!h.dailyAlreadyAquired || h.movieAlreadyAquired()) return false;
  toInbox(user, items, kMovie, sys::Lstring("動画ボーナス", "Video bonus"));
  h.movieTodayCount += 1;
  h.movieWatchCount += 1;
  return true;
}

}  // namespace Pages
