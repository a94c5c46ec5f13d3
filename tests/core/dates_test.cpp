/*
 * Checks the reading and writing of fixed-width date texts, the inclusive range test, and the
 * conversions from frames and seconds in game time. The readers throw on a text that is not
 * exactly in form or names no real day, and what the writers produce must read back to the same
 * date. Texts are tried at the edges of the calendar, where leap years and the first and last year
 * matter.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_time.h"

namespace {

using core::DateTime;

TEST(Dates, ExactFourteenDigitTexts) {
  const DateTime leap = core::toDateTime("20240229235959");
  EXPECT_EQ(leap, DateTime(2024, 2, 29, 23, 59, 59));
  EXPECT_EQ(core::toDateTime("20000229000000"), DateTime(2000, 2, 29));  // every 400 years
  EXPECT_EQ(core::toDateTime("00011231000000"), DateTime(1, 12, 31));

  // The row with full-width digits has 14 characters but more than 14 bytes, and its first four
  // are not ASCII digits. Spaces around an otherwise good text are not trimmed.
  const std::vector<std::string> invalid{
      "20230229000000",  // not a leap year
      "19000229000000",  // a century that is not a leap year
      "20240230000000",  "20241301000000",  "20240001000000",     "20240132000000", "20240100000000",
      "20240101240000",  "20240101006000",  "20240101000060",
      "00000101000000",                                         // there is no year 0
      "2024-01-01 0000", "202401010000",    "202401010000000",  // separators, 12 and 15 digits
      " 20240101000000", "20240101000000 ", "２０２４0101000000", "2024010100000x", "",
  };
  for (const std::string& text : invalid) EXPECT_THROW(core::toDateTime(text), core::FormatException) << text;
  // An absent text is a different error from an empty one, which is in the table above and gives a
  // FormatException.
  EXPECT_THROW(core::toDateTime(std::optional<std::string>()), core::ArgumentNullException);
}

TEST(Dates, EightDigitTexts) {
  EXPECT_EQ(core::toDateTimeFromYyyyMMdd("20240229"), DateTime(2024, 2, 29));
  for (const std::string text : {"20230229", "2024022", "202402290", "2024/2/29", "20241232"}) {
    EXPECT_THROW(core::toDateTimeFromYyyyMMdd(text), core::FormatException) << text;
  }
  EXPECT_THROW(core::toDateTimeFromYyyyMMdd(static_cast<const std::string*>(nullptr)),
               core::ArgumentNullException);
}

TEST(Dates, WritingAndReadingBack) {
  // The first and last years of the four-digit range are included, so that the zero padding of the
  // year is tested along with the round trip.
  const std::vector<DateTime> dates{DateTime(2024, 2, 29, 23, 59, 59), DateTime(1, 1, 1),
                                    DateTime(9999, 12, 31, 7, 8, 9)};
  for (const DateTime& d : dates) {
    const std::string full = core::toyyyyMMddHHmmss(d);
    EXPECT_EQ(full.size(), 14u);
    EXPECT_EQ(core::toDateTime(full), d) << full;
    // The eight-digit form drops the time of day, so the value read back equals the date part and
    // not d itself.
    EXPECT_EQ(core::toDateTimeFromYyyyMMdd(core::toyyyyMMdd(d)), d.date()) << full;
  }
  EXPECT_EQ(core::toyyyyMMddHHmmss(DateTime(7, 3, 4, 5, 6, 7)), "00070304050607");

  const DateTime d(2024, 3, 5, 9, 7, 0);
  EXPECT_EQ(d.format("yyyy/MM/dd HH:mm"), "2024/03/05 09:07");
  EXPECT_EQ(d.format("yyyy/MM/dd"), "2024/03/05");
  // Patterns with shorter fields are refused, not approximated.
  EXPECT_THROW(d.format("yy/M/d"), core::FormatException);
  EXPECT_THROW(DateTime(2023, 2, 29), core::ArgumentOutOfRangeException);
}

TEST(Dates, IsBetweenIncludesBothEnds) {
  // The comparison uses the full time, so the end has to be 23:59:59 for the last day to count as
  // a whole; with midnight as the end, the rest of January 31 would fall outside.
  const DateTime from(2024, 1, 1), to(2024, 1, 31, 23, 59, 59);
  EXPECT_TRUE(core::isBetween(from, from, to));
  EXPECT_TRUE(core::isBetween(to, from, to));
  EXPECT_TRUE(core::isBetween(DateTime(2024, 1, 15), from, to));
  EXPECT_FALSE(core::isBetween(DateTime(2023, 12, 31, 23, 59, 59), from, to));
  EXPECT_FALSE(core::isBetween(DateTime(2024, 2, 1), from, to));
}

TEST(GameTime, FramesToSeconds) {
  struct Case {
    int frames, seconds;
  };
  // At 30 frames a second the division cuts toward zero: 59 / 30 gives 1, and -29 / 30 gives 0,
  // not -1.
  for (const Case& c : std::vector<Case>{{59, 1}, {60, 2}, {-29, 0}, {-30, -1}, {0, 0}}) {
    EXPECT_EQ(core::frameToSecInt(c.frames), c.seconds) << c.frames;
  }
  // In 32-bit floating point 69 frames are a little less than 2.3 seconds.
  EXPECT_LT(static_cast<double>(core::frameToSec(69)), 2.3);
  EXPECT_EQ(core::frameToSec(45), 1.5f);
}

TEST(GameTime, MinutesAndSecondsText) {
  struct Case {
    int seconds;
    const char* text;
  };
  // The upper limit is 99 * 60 + 59 = 5999 seconds. Below zero the minutes and seconds each carry
  // a sign: -65 splits into -1 and -5.
  const std::vector<Case> cases{
      {65, "01:05"},   {0, "00:00"},       {5999, "99:59"},
      {6000, "99:59"}, {1000000, "99:59"}, {-65, "-01:-05"},  // there is no lower bound
  };
  for (const Case& c : cases) EXPECT_EQ(core::secToMinString(c.seconds), c.text) << c.seconds;
}

}  // namespace
