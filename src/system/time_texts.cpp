#include "system/time_texts.h"

#include <algorithm>

#include "core/kelvanes_numbers.h"

namespace sys {

Lstring secToMinLString(float sec) {
  sec = std::min(sec, 5999.99f);
  const int whole = core::toInt(static_cast<double>(sec));
  const int minutes = whole / 60;
  const int seconds = whole % 60;
  // In 32-bit floating point throughout, and cut toward zero.
  const float fraction = sec - static_cast<float>(whole);
  const float hundredthsValue = fraction * 100.0f;
  const int hundredths = core::toInt(static_cast<double>(hundredthsValue));
  return Lstrings::en("{0}分{1:00}秒{2:00}", "{0}min {1:00}sec {2:00}").format(minutes, seconds, hundredths);
}

Lstring missingDateText() {
  return Lstrings::en("日付データなし", "No date data");
}

std::string toDateFormatOf(std::string_view yyyyMMddHHmmss, std::string_view format) {
  if (yyyyMMddHHmmss.empty()) return missingDateText().loc();
  return core::toDateTime(yyyyMMddHHmmss).format(format);
}

std::string yyyyMMddToDateFormatOf(std::string_view yyyyMMdd, std::string_view format) {
  if (yyyyMMdd.empty()) return missingDateText().loc();
  return core::toDateTimeFromYyyyMMdd(yyyyMMdd).format(format);
}

}  // namespace sys
