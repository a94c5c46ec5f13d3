#pragma once
// Dates as the game writes them: a calendar date and clock time without a time
// zone, to the second, in the Gregorian calendar, years 1 to 9999. Dates travel
// between the client, the saved user record and the server as digit texts:
// "yyyyMMddHHmmss" (14 digits) and "yyyyMMdd" (8 digits), read exactly.
#include <compare>
#include <string>
#include <string_view>

#include "core/exceptions.h"
#include "core/kelvanes_text.h"

namespace core {

class DateTime {
 public:
  // 0001-01-01 00:00:00.
  DateTime() = default;
  // Throws ArgumentOutOfRangeException unless the values name a real date and
  // time of day (29 February only in leap years; hour 0..23).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);
  static bool isValid(int year, int month, int day, int hour, int minute, int second);

  int year() const { return year_; }
  int month() const { return month_; }
  int day() const { return day_; }
  int hour() const { return hour_; }
  int minute() const { return minute_; }
  int second() const { return second_; }

  // The same day at midnight.
  DateTime date() const { return DateTime(year_, month_, day_); }

  // Writes the date by pattern letters: "yyyy" year, "MM" month, "dd" day,
  // "HH" hour of the 24-hour clock, "mm" minute, "ss" second, each padded with
  // zeros to its width. Other characters are written as they are ("/" and ":"
  // always as such, whatever the device's separators); any other run of the
  // letters y, M, d, H, h, m, s throws FormatException.
  std::string format(std::string_view pattern) const;

  // Field by field, year first: the calendar order.
  auto operator<=>(const DateTime&) const = default;

 private:
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
};

inline namespace Kelvanes {

// The date-time of exactly 14 ASCII digits "yyyyMMddHHmmss"; FormatException
// for any other text or an impossible date, ArgumentNullException for null.
DateTime toDateTime(std::string_view text);
template <detail::NullableText T>
DateTime toDateTime(const T& text) {
  const std::string* p = detail::textOrNull(text);
  if (!p) throw ArgumentNullException("s");
  return toDateTime(std::string_view(*p));
}
// The midnight of exactly 8 ASCII digits "yyyyMMdd"; fails the same way.
DateTime toDateTimeFromYyyyMMdd(std::string_view text);
template <detail::NullableText T>
DateTime toDateTimeFromYyyyMMdd(const T& text) {
  const std::string* p = detail::textOrNull(text);
  if (!p) throw ArgumentNullException("s");
  return toDateTimeFromYyyyMMdd(std::string_view(*p));
}

std::string toyyyyMMddHHmmss(const DateTime& date);
std::string toyyyyMMdd(const DateTime& date);

// from <= date <= to, both ends included.
inline bool isBetween(const DateTime& date, const DateTime& from, const DateTime& to) {
  return from <= date && date <= to;
}

}  // namespace Kelvanes
}  // namespace core
