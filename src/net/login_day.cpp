#include "net/login_day.h"

#include "core/dates.h"

namespace net {

std::optional<std::string> gameDayOf(std::string_view date) {
  core::DateTime d;
  try {
    d = core::toDateTime(date);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  int year = d.year(), month = d.month(), day = d.day();
  if (d.hour() < 4) {
    if (day > 1) {
      --day;
    } else if (month > 1) {
      --month;
      day = core::DateTime::daysInMonth(year, month);
    } else if (year > 1) {
      --year;
      month = 12;
      day = 31;
    }
  }
  return core::toyyyyMMdd(core::DateTime(year, month, day));
}

void dailyReset(LoginDay& day) {
  day.loginCount += 1;
  day.dailyAlreadyAquired = false;
  day.totalAlreadyAquired = false;
  day.newsAlreadyChecked = false;
  day.rankingAlreadyChecked = false;
  day.movieTodayCount = 0;
  day.todayAlreadyLogined = true;
  day.fpGetUserIds.clear();
}

bool loginCountChange(LoginDay& day, std::string_view serverDate) {
  const std::optional<std::string> today = gameDayOf(serverDate);
  if (!today) return false;
  const std::optional<std::string> last =
      day.lastLoginDateTime ? gameDayOf(*day.lastLoginDateTime) : std::nullopt;
  day.todayAlreadyLogined = last && *last == *today;
  if (!day.todayAlreadyLogined) dailyReset(day);
  day.lastLoginDateTime = std::string(serverDate);
  return true;
}

}  // namespace net
