/*
 * Checks, reads and writes calendar dates as digit texts. Parsing goes through parseExact, which
 * checks the length, cuts the text into numbers and lets isValid judge them before a DateTime is
 * built. The constructor runs the same check, so impossible values never become a DateTime.
 * Writing goes through format, which walks a pattern run by run; toDateTime reads back what
 * toyyyyMMddHHmmss writes.
 */
#include "core/dates.h"

namespace core {

namespace {

// Pads but never cuts: 7 at width 2 gives "07", while a value with more digits than width is
// written whole.
void appendPadded(std::string& out, int value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width)
    out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// The letter h has no token in format, yet listing it here makes a pattern with "hh" throw instead
// of being copied as text.
bool isPatternLetter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's';
}

// The digits of text[from, from + count) as a number, or -1 when one is not an
// ASCII digit.
int digitsAt(std::string_view text, std::size_t from, std::size_t count) {
  // The caller must have checked that from + count lies within text. For "2024" the value runs 2,
  // 20, 202, 2024.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

[[noreturn]] void notADate(std::string_view text, std::string_view pattern) {
  throw FormatException("\"" + std::string(text) + "\" is not a date of the form " + std::string(pattern));
}

DateTime parseExact(std::string_view text, bool withTime) {
  const std::string_view pattern = withTime ? "yyyyMMddHHmmss" : "yyyyMMdd";
  if (text.size() != pattern.size()) notADate(text, pattern);
  const int year = digitsAt(text, 0, 4);
  const int month = digitsAt(text, 4, 2);
  const int day = digitsAt(text, 6, 2);
  const int hour = withTime ? digitsAt(text, 8, 2) : 0;
  const int minute = withTime ? digitsAt(text, 10, 2) : 0;
  const int second = withTime ? digitsAt(text, 12, 2) : 0;
  // A -1 from digitsAt fails here too, as no field may be negative. Checking before construction
  // makes a bad text such as "20230229" a FormatException, not the constructor's
  // ArgumentOutOfRangeException.
  if (!DateTime::isValid(year, month, day, hour, minute, second)) notADate(text, pattern);
  return DateTime(year, month, day, hour, minute, second);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {
  if (!isValid(year, month, day, hour, minute, second)) {
    throw ArgumentOutOfRangeException("no such date-time: " + std::to_string(year) + "-" +
                                      std::to_string(month) + "-" + std::to_string(day) + " " +
                                      std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                      std::to_string(second));
  }
}

bool DateTime::isLeapYear(int year) {
  // 2024 and 2000 are leap years, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Guards the table index; 0 days means that no day fits such a month.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::isValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

std::string DateTime::format(std::string_view pattern) const {
  std::string out;
  out.reserve(pattern.size() + 4);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (!isPatternLetter(c)) {
      out += c;
      ++i;
      continue;
    }
    // The whole run of one letter forms the token, so "yyyyMMdd" splits into yyyy, MM and dd,
    // while "MMM" is one unsupported token and throws.
    std::size_t run = i;
    while (run < pattern.size() && pattern[run] == c) ++run;
    const std::string_view token = pattern.substr(i, run - i);
    if (token == "yyyy") {
      appendPadded(out, year_, 4);
    } else if (token == "MM") {
      appendPadded(out, month_, 2);
    } else if (token == "dd") {
      appendPadded(out, day_, 2);
    } else if (token == "HH") {
      appendPadded(out, hour_, 2);
    } else if (token == "mm") {
      appendPadded(out, minute_, 2);
    } else if (token == "ss") {
      appendPadded(out, second_, 2);
    } else {
      throw FormatException("unsupported date pattern \"" + std::string(token) + "\" in \"" +
                            std::string(pattern) + "\"");
    }
    i = run;
  }
  return out;
}

inline namespace Kelvanes {

DateTime toDateTime(std::string_view text) {
  return parseExact(text, true);
}

DateTime toDateTimeFromYyyyMMdd(std::string_view text) {
  return parseExact(text, false);
}

std::string toyyyyMMddHHmmss(const DateTime& date) {
  return date.format("yyyyMMddHHmmss");
}

std::string toyyyyMMdd(const DateTime& date) {
  return date.format("yyyyMMdd");
}

}  // namespace Kelvanes
}  // namespace core
