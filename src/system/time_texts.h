#pragma once
// Times and dates as the player reads them, in both languages.
#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/kelvanes_text.h"
#include "system/lstring.h"

namespace sys {

// Minutes, seconds and hundredths: "1分15秒50" / "1min 15sec 50". Times from
// 5999.99 seconds on show as 99 minutes 59.99 seconds; there is no lower bound.
// Hundredths are cut, not rounded.
Lstring secToMinLString(float sec);

// The text shown for a date that is missing: "日付データなし" / "No date data".
Lstring missingDateText();

// A "yyyyMMddHHmmss" text re-written with a date pattern ("yyyy/MM/dd HH:mm",
// see core::DateTime::format); a null or empty text gives missingDateText() in
// the current locale, a malformed one throws FormatException.
std::string toDateFormatOf(std::string_view yyyyMMddHHmmss, std::string_view format);
template <core::detail::NullableText T>
std::string toDateFormatOf(const T& yyyyMMddHHmmss, std::string_view format) {
  const std::string* p = core::detail::textOrNull(yyyyMMddHHmmss);
  return toDateFormatOf(p ? std::string_view(*p) : std::string_view(), format);
}

// The same for a "yyyyMMdd" text.
std::string yyyyMMddToDateFormatOf(std::string_view yyyyMMdd, std::string_view format);
template <core::detail::NullableText T>
std::string yyyyMMddToDateFormatOf(const T& yyyyMMdd, std::string_view format) {
  const std::string* p = core::detail::textOrNull(yyyyMMdd);
  return yyyyMMddToDateFormatOf(p ? std::string_view(*p) : std::string_view(), format);
}

}  // namespace sys
