#pragma once
// The game day and the daily state of the user's history that turns over with it.
//
// The game day of a date is its day after taking 4 hours off, so a day runs from 04:00 to
// 04:00. The server's date ("yyyyMMddHHmmss") is compared with the last login's; when their
// game days differ (or there was no last login) the day turns over: dailyReset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The part of the user's history the day change reads and writes, under the saved names.
struct LoginDay {
  std::optional<std::string> lastLoginDateTime;  // "yyyyMMddHHmmss"; none before the first
  std::int32_t loginCount = 0;
  bool todayAlreadyLogined = false;
  bool dailyAlreadyAquired = false;
  bool totalAlreadyAquired = false;
  bool newsAlreadyChecked = false;
  bool rankingAlreadyChecked = false;
  std::int32_t movieTodayCount = 0;
  std::vector<std::int64_t> fpGetUserIds;  // who gave friend points today
};

// The game day ("yyyyMMdd") of a "yyyyMMddHHmmss" date, or nothing for a text that is not one.
std::optional<std::string> gameDayOf(std::string_view date);

// At the turn of the day: one login more, the day's flags and counts cleared, today marked as
// logged in.
void dailyReset(LoginDay& day);

// What the server's date does to the day: todayAlreadyLogined becomes whether its game day is
// the last login's, the day turns over when not, and the date becomes the last login. False
// (nothing changed) for a text that is not a date.
bool loginCountChange(LoginDay& day, std::string_view serverDate);

}  // namespace net
