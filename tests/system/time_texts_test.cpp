/*
 * Checks the texts built for display: format strings filled in two languages, play times split
 * into minutes, seconds and hundredths, and dates rewritten from plain digits. The current locale
 * is shared by the whole program and affects some results, so the fixture clears it after each
 * test.
 */
#include "system/time_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_time.h"
#include "system/lstring.h"

namespace {

using sys::Locale;
using sys::Lstring;

// Every test leaves the locale unset, as at start.
class LocalizedTexts : public ::testing::Test {
 protected:
  void TearDown() override { sys::CurrentLocale::set(nullptr); }
};

TEST_F(LocalizedTexts, FormatFillsBothVersionsWithTheSameArguments) {
  const Lstring result = sys::Lstrings::en("{0}に挑戦しました！", "{0} Result!");
  const Lstring course("森の道", "Forest Road");

  // An Lstring argument gives the current locale's text to both versions.
  sys::CurrentLocale::set(&Locale::JA);
  // The argument is resolved during the call, so "森の道" lands in the English version too.
  EXPECT_EQ(result.format(course), Lstring("森の道に挑戦しました！", "森の道 Result!"));
  sys::CurrentLocale::set(&Locale::EN);
  EXPECT_EQ(result.format(course), Lstring("Forest Roadに挑戦しました！", "Forest Road Result!"));

  const Lstring score = sys::Lstrings::en("{0:F1}点 {1:00}位", "{0:F1} pts, {1:00}th");
  // 12.25 is exact in binary, so this is a true tie and shows that halves round up to 12.3; 3 is
  // padded to two digits.
  EXPECT_EQ(score.format(12.25, 3), Lstring("12.3点 03位", "12.3 pts, 03th"));
  // The text refers to {1}, but only one argument is given.
  EXPECT_THROW(score.format(1.0), core::FormatException);
}

TEST_F(LocalizedTexts, SecondsAsMinutesSecondsAndHundredths) {
  struct Case {
    float seconds;
    const char* ja;
    const char* en;
  };
  // From 6000 s on the minutes would need three digits, so the text stays at its highest value,
  // 99:59.99.
  const std::vector<Case> cases{
      {core::frameToSec(69), "0分02秒29", "0min 02sec 29"},  // just under 2.3 s: hundredths are cut
      {75.5f, "1分15秒50", "1min 15sec 50"},
      {0.0f, "0分00秒00", "0min 00sec 00"},
      {5999.99f, "99分59秒99", "99min 59sec 99"},
      {6000.0f, "99分59秒99", "99min 59sec 99"},
      {1e9f, "99分59秒99", "99min 59sec 99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sys::secToMinLString(c.seconds), Lstring(c.ja, c.en)) << c.seconds;
  }
  sys::CurrentLocale::set(&Locale::JA);
  EXPECT_EQ(sys::secToMinLString(75.5f).loc(), "1分15秒50");
}

TEST_F(LocalizedTexts, DatesRewrittenForDisplay) {
  EXPECT_EQ(sys::toDateFormatOf("20240229235959", "yyyy/MM/dd HH:mm"), "2024/02/29 23:59");
  EXPECT_EQ(sys::yyyyMMddToDateFormatOf("20240301", "yyyy/MM/dd"), "2024/03/01");
  EXPECT_THROW(sys::toDateFormatOf("2024-02-29", "yyyy/MM/dd"), core::FormatException);
  // The digits have the right layout, but February has no 30th day, so the calendar is checked as
  // well.
  EXPECT_THROW(sys::yyyyMMddToDateFormatOf("20240230", "yyyy/MM/dd"), core::FormatException);

  const std::optional<std::string> missing;
  // Empty and absent dates are not errors: they give a fixed text in the current language.
  EXPECT_EQ(sys::toDateFormatOf("", "yyyy/MM/dd HH:mm"), "No date data");  // EN while unset
  EXPECT_EQ(sys::yyyyMMddToDateFormatOf(missing, "yyyy/MM/dd"), "No date data");
  sys::CurrentLocale::set(&Locale::JA);
  EXPECT_EQ(sys::toDateFormatOf(missing, "yyyy/MM/dd HH:mm"), "日付データなし");
  EXPECT_EQ(sys::yyyyMMddToDateFormatOf("", "yyyy/MM/dd"), "日付データなし");
}

}  // namespace
