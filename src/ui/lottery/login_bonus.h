#pragma once
// LoginBonus: what a day's start pays, into the inbox (our own table; the game keeps no other):
//
//   the daily bonus, by the day of a seven-day round (the login count's, 1 the first day):
//     day 1  1000 coins       day 2  500 friend points   day 3  2 exp foods (600)
//     day 4  5000 coins       day 5  1 element           day 6  1 skill ticket
//     day 7  3 elements
//   the total bonus, by how many daily bonuses have been taken in all (this one counted):
//     every 10th  5 elements;  every other 5th  1 character ticket;  else nothing
//   the video bonus, for each rewarded video watched on the page (at most two a day): 500
//     friend points
//
// receive takes the day's daily and total bonuses once (History.dailyAlreadyAquired and
// totalAlreadyAquired, totalBonusCount); receiveMovie one video's (movieTodayCount,
// movieWatchCount) while the day's videos are not used up (History.movieAlreadyAquired).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/catalog/item_library_enum_key.h"
#include "system/lstring.h"

namespace player {
class ItemLibrary;
class User;
}  // namespace player

namespace Pages {

struct LoginBonusRow {
  const player::ItemLibraryEnumKey* key;
  std::int32_t num;
  // What the page's day cell says of it.
  const char* ja;
  const char* en;
};

struct LoginBonus {
  static constexpr int kRoundDays = 7;
  // The row of the round's day (1 to 7).
  static const LoginBonusRow& daily(std::int32_t roundDay);
  // The round's day of a login count (1 the first day; a count below 1 counts as 1).
  static std::int32_t roundDayOf(std::int32_t loginCount);
  // The total bonus of the n-th daily bonus taken; none for most.
  static std::optional<LoginBonusRow> total(std::int32_t nth);
  static const LoginBonusRow& movie();
  // "1000コイン" / "1000 coins" ..., as the page's day cells show a row.
  static std::string rowText(const LoginBonusRow& row);

  // The day's bonuses into the inbox (none without a catalogue); false, and nothing changed, when
  // today's was taken already.
  static bool receive(player::User& user, player::ItemLibrary* items);
  // One video's bonus into the inbox; false, and nothing changed, when today's videos are used up
  // or the daily bonus has not been taken yet.
  static bool receiveMovie(player::User& user, player::ItemLibrary* items);
};

}  // namespace Pages
