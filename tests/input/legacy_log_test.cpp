/*
 * Checks the text form, lookups, sums and situation encoding of the log. The text is 1664 blocks,
 * one per situation (13 CDT x 8 XXX x 4 YYY x 4 ZZZ), each of 50 comma-ended fields: 14 types
 * times 3 forward values, then 8 empty fields. Loading accepts exactly 83200 fields, stores the
 * counts and adds them up in three groups of types; any other number of fields leaves the log at
 * zero. The helpers build such texts so that a saved text can be compared whole, and the last two
 * tests load through the asset store.
 */
#include "input/legacy_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../media/io_test_support.h"
#include "core/kelvanes_text.h"
#include "platform/headless/log_capture.h"

namespace input {
namespace {

using arithmetic::Dim3;

std::string allZeroBlock() {
  std::string b;
  for (int i = 0; i < LegacyLog::COUNT_FIELDS; ++i) b += "0,";
  // Eight empty fields pad the 42 counts to the 50 a block takes.
  return b + ",,,,,,,,";
}

std::string allZeroText(const std::string& afterBlock = "") {
  std::string t;
  for (int i = 0; i < LegacyLog::SITUATION_COUNT; ++i) t += allZeroBlock() + afterBlock;
  return t;
}

// The text with one block's fields replaced: field i of `fields` goes to the block's field i.
std::string withBlock(int block, const std::vector<std::string>& fields) {
  // Entries not set stay empty, so an untouched block comes out exactly as allZeroBlock writes it.
  // The count of type t and forward f belongs at fields[3 * t + f]; a list shorter than 42 leaves
  // the block's other counts at zero.
  std::vector<std::string> all(static_cast<std::size_t>(LegacyLog::TEXT_FIELDS));
  for (int b = 0; b < LegacyLog::SITUATION_COUNT; ++b)
    for (int i = 0; i < LegacyLog::COUNT_FIELDS; ++i) all[static_cast<std::size_t>(b * 50 + i)] = "0";
  for (std::size_t i = 0; i < fields.size(); ++i) all[static_cast<std::size_t>(block * 50) + i] = fields[i];
  std::string t;
  for (const std::string& f : all) t += f + ",";
  return t;
}

TEST(LegacyLogTest, AllZeroTextRoundTrips) {
  LegacyLog log;
  const std::string text = allZeroText();
  ASSERT_EQ(text.size(), 1664u * (42 * 2 + 8));
  EXPECT_EQ(log.loadText(text), 83200u);
  std::int64_t counts = 0, sums = 0;
  for (int c = 0; c < 13; ++c)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 4; ++y)
        for (int z = 0; z < 4; ++z)
          for (int f = 0; f < 3; ++f) {
            // Adds 1 for each zero read, so the totals also prove how many keys were visited: 1664
            // * 42 = 69888 counts and 1664 * 9 = 14976 sums.
            for (int t = 0; t < 14; ++t) counts += log.value(LegacyLogKey::key(c, x, y, z, t, f)) == 0;
            for (int g = 0; g < 3; ++g) sums += log.sumValue(LegacyLogSumKey::sumKey(c, x, y, z, g, f)) == 0;
          }
  EXPECT_EQ(counts, 69888);
  EXPECT_EQ(sums, 14976);
  EXPECT_EQ(log.saveText(), text);
}

TEST(LegacyLogTest, ShippedLogIsTheUntrainedOneWithABlockPerLine) {
  std::ifstream in(std::string(VOP_SOURCE_DIR) + "/assets/logSave/log.txt");
  ASSERT_TRUE(in) << "assets/logSave/log.txt is missing (scripts/generate_cpu_brain_log.py)";
  std::string line, joined;
  int lines = 0;
  // getline drops the line feeds, so the joined lines must equal the text written without breaks.
  while (std::getline(in, line)) {
    joined += line;
    ++lines;
  }
  EXPECT_EQ(lines, 1664);
  EXPECT_EQ(joined, allZeroText());
}

TEST(LegacyLogTest, FieldsOfABlockAndItsSums) {
  // Situation (CDT 3, XXX 2, YYY 1, ZZZ 3): block ((3 * 8 + 2) * 4 + 1) * 4 + 3 = 423.
  const int block = 423;
  std::vector<std::string> fields(42, "0");
  fields[1] = "11";   // type 0, forward 1
  fields[4] = "12";   // type 1, forward 1
  fields[7] = "20";   // type 2
  fields[10] = "21";  // type 3
  fields[13] = "22";  // type 4
  for (int t = 5; t <= 13; ++t) fields[static_cast<std::size_t>(3 * t + 1)] = std::to_string(t - 4);
  fields[0] = "7";    // type 0, forward 0
  fields[41] = "99";  // type 13, forward 2
  const std::string text = withBlock(block, fields);

  LegacyLog log;
  ASSERT_EQ(log.loadText(text), 83200u);
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 1, 3, 0, 1)), 11);
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 1, 3, 0, 0)), 7);
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 1, 3, 13, 2)), 99);
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 1, 3, 8, 1)), 4);
  // The groups are types 0-1, 2-4 and 5-13: 11 + 12 = 23, 20 + 21 + 22 = 63, and 1 to 9 add up to
  // 45. Only counts with the same forward value are added, so the 7 and the 99 stay apart.
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(3, 2, 1, 3, 0, 1)), 23);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(3, 2, 1, 3, 1, 1)), 63);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(3, 2, 1, 3, 2, 1)), 45);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(3, 2, 1, 3, 0, 0)), 7);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(3, 2, 1, 3, 2, 2)), 99);
  // A situation's view reads what count and sum read, for each log type, group and forward value
  // of the block and of its neighbours (one of them outside the log).
  for (const LegacySituation& s :
       {LegacySituation{3, 2, 1, 3, 0}, LegacySituation{3, 2, 1, 3, 1}, LegacySituation{3, 2, 1, 3, 2},
        LegacySituation{3, 2, 2, 0, 1}, LegacySituation{3, 2, 1, 4, 1}}) {
    const LegacyLog::SituationView view = log.situation(s);
    // Goes one step past both ends, where view and log must agree too.
    for (int t = -1; t <= LegacyLog::LOGTYPE_CAPA; ++t) EXPECT_EQ(view.count(t), log.count(s, t)) << t;
    for (int g = -1; g <= LegacyLog::GROUP_CAPA; ++g) EXPECT_EQ(view.sum(g), log.sum(s, g)) << g;
  }
  EXPECT_EQ(log.situation({3, 2, 1, 3, 1}).count(13), 9);
  EXPECT_EQ(log.situation({3, 2, 1, 3, 2}).sum(2), 99);
  // ZZZ 4 is outside its range of 0 to 3. Put into the block formula it would give 424, the block
  // of (3, 2, 2, 0), so a range check on the block number alone would not catch it.
  EXPECT_EQ(log.situation({3, 2, 1, 4, 1}).sum(0), 0);
  // The neighbouring blocks hold nothing.
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 1, 2, 0, 1)), 0);
  EXPECT_EQ(log.value(LegacyLogKey::key(3, 2, 2, 0, 0, 1)), 0);
  EXPECT_EQ(log.saveText(), text);

  // A line break after every block reads the same: the lines are joined with nothing between.
  std::string broken;
  for (std::size_t i = 0, n = 0; i < text.size(); ++i) {
    broken += text[i];
    // n moves on only for a comma, because && skips the increment otherwise; every 50th comma ends
    // a block.
    if (text[i] == ',' && ++n % 50 == 0) broken += '\n';
  }
  std::string joined;
  for (const std::string& l : core::split(broken, "\n")) joined += l;
  LegacyLog fromLines;
  fromLines.loadText(joined);
  EXPECT_EQ(fromLines.saveText(), text);
}

TEST(LegacyLogTest, ATextOfAnyOtherLengthIsRefusedWholeAndLeavesAnUntrainedBrain) {
  const std::string full = allZeroText();
  // A block is 92 characters and 50 fields, so 832 blocks give 41600 fields; one character more
  // starts field 41601 even without its comma.
  const std::size_t half = 832 * (42 * 2 + 8);  // the first 832 blocks
  struct Case {
    const char* what;
    std::string text;
    std::size_t fields;
  };
  // What follows the last comma counts as a field only if there is something: dropping the final
  // comma loses the last, empty field (83199), while a bare 5 at the end adds one (83201).
  const Case cases[] = {
      {"empty (an asset that could not be read)", "", 0},
      {"cut after a block", full.substr(0, half), 41600},
      {"cut inside a count", full.substr(0, half + 1), 41601},
      {"without its last comma", full.substr(0, full.size() - 1), 83199},
      {"one field too many", full + "5,", 83201},
      {"a field after the last comma", full + "5", 83201},
      {"a line of prose", "not, a log", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::headless::LogCapture logs;
    LegacyLog log;
    // A value stored beforehand shows that a refused load clears the log rather than keeping the
    // old counts.
    log.setValue(LegacyLogKey::key(0, 0, 0, 0, 0, 0), 9);
    EXPECT_EQ(log.loadText(c.text, "assets/logSave/x.txt"), c.fields);
    EXPECT_EQ(log.saveText(), allZeroText());
    EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, 0, 0)), 0);
    EXPECT_TRUE(logs.contains("assets/logSave/x.txt: " + std::to_string(c.fields) +
                              " fields, not the 83200 of a CPU brain log: refused"))
        << (logs.lines().empty() ? "" : logs.lines().back());
  }
  LegacyLog log;
  EXPECT_EQ(log.loadText(withBlock(0, {"5", "6"})), 83200u);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 1)), 6);
  // A file read as it is, its lines not joined, ends in a line feed: no field.
  EXPECT_EQ(log.loadText(withBlock(0, {"5", "6"}) + "\r\n"), 83200u);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 1)), 6);
}

TEST(LegacyLogTest, CountsThatAreNotWholeNumbersCountZeroAndAreToldOnce) {
  plat::headless::LogCapture logs;
  LegacyLog log;
  // Four of the seven count as 0: x, 1.5, the empty one and 99999999999, which is past 32 bits and
  // is not clamped. The load as a whole is still accepted, since the number of fields is right.
  ASSERT_EQ(log.loadText(withBlock(0, {"5", "x", "1.5", "", "-3", "7", "99999999999"}), "log.txt"), 83200u);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 0)), 5);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 1)), 0);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 2)), 0);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 1, 0)), 0);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 1, 1)), -3);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 1, 2)), 7);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 2, 0)), 0);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, 0, 0)), 5);
  // The message numbers fields from 1, so x, at index 1, is field 2; one line covers all four.
  EXPECT_EQ(
      systest::countLines(logs.lines(),
                          "log.txt: 4 counts are not 32-bit whole numbers and count 0 (the first is field 2, "
                          "\"x\")"),
      1);
}

TEST(LegacyLogTest, SumsOfCountsAtTheThirtyTwoBitLimitsSaturate) {
  const std::string max = "2147483647", min = "-2147483648";
  // Block 0: every count of forward 0 at the maximum, of forward 1 at the minimum.
  std::vector<std::string> fields(42, "0");
  for (int t = 0; t < 14; ++t) {
    fields[static_cast<std::size_t>(3 * t)] = max;
    fields[static_cast<std::size_t>(3 * t + 1)] = min;
  }
  LegacyLog log;
  ASSERT_EQ(log.loadText(withBlock(0, fields)), 83200u);
  // Even the smallest group, with two types, would reach 4294967294 or -4294967296, so each of
  // these sums stops at a 32-bit limit.
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, g, 0)), 2147483647) << g;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus sign
    // applies only after the literal is read.
    EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, g, 1)), -2147483647 - 1) << g;
    EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, g, 2)), 0) << g;
  }
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 13, 0)), 2147483647);
  EXPECT_EQ(LegacyLog::saturated(std::int64_t{1} << 40), 2147483647);
  EXPECT_EQ(LegacyLog::saturated(-(std::int64_t{1} << 40)), -2147483647 - 1);
  EXPECT_EQ(LegacyLog::saturated(-12), -12);
}

TEST(LegacyLogTest, KeysOutsideTheCapacitiesReadZeroAndCannotBeStored) {
  LegacyLog log;
  // This is the highest valid key in every coordinate; the reads below go one past CDT, type and
  // group.
  log.setValue(LegacyLogKey::key(12, 7, 3, 3, 13, 2), 4);
  EXPECT_EQ(log.value(LegacyLogKey::key(12, 7, 3, 3, 13, 2)), 4);
  EXPECT_EQ(log.value(LegacyLogKey::key(13, 0, 0, 0, 0, 0)), 0);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 14, 0)), 0);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, 3, 0)), 0);
  EXPECT_THROW(log.setValue(LegacyLogKey::key(0, -1, 0, 0, 0, 0), 1), core::ArgumentOutOfRangeException);
  EXPECT_THROW(log.setSumValue(LegacyLogSumKey::sumKey(0, 0, 4, 0, 0, 0), 1),
               core::ArgumentOutOfRangeException);
}

TEST(LegacyLogTest, KeyEqualityAndHash) {
  EXPECT_EQ(LegacyLogKey::key(1, 2, 3, 4, 5, 6), LegacyLogKey::key(1, 2, 3, 4, 5, 6));
  EXPECT_NE(LegacyLogKey::key(1, 2, 3, 4, 5, 6), LegacyLogKey::key(1, 2, 3, 4, 6, 5));
  // The hashes are fixed numbers, so a changed formula or field order would fail here even if
  // equality still held. A sum key of the same six numbers hashes alike.
  EXPECT_EQ(LegacyLogKey::key(1, 2, 3, 4, 5, 6).hashCode(), -1573446725);
  EXPECT_EQ(LegacyLogKey::key(12, 7, 3, 3, 13, 2).hashCode(), 2111606164);
  EXPECT_EQ(LegacyLogSumKey::sumKey(1, 2, 3, 4, 5, 6).hashCode(), -1573446725);
}

TEST(LegacyLogTest, BucketBoundariesBelongToTheUpperBucket) {
  struct Case {
    double v;
    int bucket;
  };
  // The sign of x is ignored: -280 and 280 share bucket 1. From 5120 on it is bucket 6, even at
  // 9000.
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {279.9, 0},
                                         {280, 1},
                                         {-280, 1},
                                         {639.9, 1},
                                         {640, 2},
                                         {1280, 3},
                                         {2240, 4},
                                         {3520, 5},
                                         {5119.9, 5},
                                         {5120, 6},
                                         {7040, 6},
                                         {9000, 6}}) {
    EXPECT_EQ(LegacyLog::xxxOf(c.v), c.bucket) << "dx " << c.v;
  }
  for (const Case& c :
       std::vector<Case>{{159.9, 0}, {160, 1}, {-160, 1}, {479.9, 1}, {480, 2}, {1120, 3}, {-5000, 3}}) {
    EXPECT_EQ(LegacyLog::yyyOf(c.v), c.bucket) << "dy " << c.v;
  }
  // Unlike x and y, z keeps its sign: -960 opens bucket 1 and anything below it is bucket 0, while
  // 320 and 1600 open buckets 2 and 3.
  for (const Case& c :
       std::vector<Case>{{-960.5, 0}, {-960, 1}, {0, 1}, {319.9, 1}, {320, 2}, {1599.9, 2}, {1600, 3}}) {
    EXPECT_EQ(LegacyLog::zzzOf(c.v), c.bucket) << "dz " << c.v;
  }
}

TEST(LegacyLogTest, ForwardTellsTowardNeitherOrAway) {
  struct Case {
    double dx, vx;
    int cdt, forward;
  };
  // A unit is 56, so 1.2 units are 67.2 and 17 units are 952. The limit goes with the direction of
  // motion, not with the sign of dx: rightward motion counts from 67.2, leftward from 952. The
  // result is 0 for toward, 1 for neither and 2 for away.
  for (const Case& c : std::vector<Case>{{500, 70, 0, 0},     // right, moving right
                                         {500, 67.2, 0, 0},   // exactly 1.2 units
                                         {500, 67.1, 0, 1},   //
                                         {500, -951, 0, 1},   // left, but slower than 17 units
                                         {500, -952, 0, 2},   // away at 17 units
                                         {-500, -70, 0, 1},   // toward, but slower than 952
                                         {-500, -952, 0, 0},  //
                                         {-500, 70, 0, 2},    // away
                                         {0, 500, 0, 1},      // same x
                                         {500, 70, 7, 0},     // condition 7 still counts
                                         {500, 70, 11, 1},    // guarding: neither whatever the motion
                                         {500, 70, 8, 1}}) {
    EXPECT_EQ(LegacyLog::forwardOf(c.dx, c.vx, c.cdt), c.forward) << c.dx << " " << c.vx << " " << c.cdt;
  }
  // 700 lies between 640 and 1280, bucket 2; 200 between 160 and 480, bucket 1; -1000 is below
  // -960, bucket 0; and moving left at 1000 with a negative dx is toward, forward 0.
  EXPECT_EQ(LegacyLog::situationOf(4, Dim3(-700, 200, -1000), -1000), (LegacySituation{4, 2, 1, 0, 0}));
}

// Joins the googletest fixture with IoEnv, which supplies the io, store and logs used below.
class LegacyLogIoTest : public ::testing::Test, public systest::IoEnv {};

TEST_F(LegacyLogIoTest, LoadsTheAssetAndSavesUnderNumberedNames) {
  loadIo("assets/logSave/log.txt");
  std::string text = withBlock(0, {"3", "0", "0", "1"});
  // The break falls after 20 two-character fields, in the middle of a block, so the load has to
  // join the lines before it counts fields.
  store.putText("assets/logSave/log.txt", text.substr(0, 40) + "\n" + text.substr(40));
  LegacyLog log;
  auto out = start(log.load(*io));
  runUntil(out);
  ASSERT_TRUE(out->done);
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 0)), 3);
  EXPECT_EQ(log.sumValue(LegacyLogSumKey::sumKey(0, 0, 0, 0, 0, 0)), 4);

  // The count is shared by all logs and outlives a test, so it is set back for the names to start
  // at log_0.
  LegacyLog::saveCount() = 0;
  EXPECT_EQ(log.save(*io), "logSave/log_0.txt");
  EXPECT_EQ(log.save(*io), "logSave/log_1.txt");
  EXPECT_EQ(LegacyLog::saveCount(), 2);
}

TEST_F(LegacyLogIoTest, AMissingAssetLeavesAnUntrainedBrainAndSaysSoAtOnce) {
  loadIo("assets/logSave/other.txt");
  LegacyLog log;
  // This 9 has to be gone after the load: a missing asset is treated like a text of 0 fields and
  // refused.
  log.setValue(LegacyLogKey::key(0, 0, 0, 0, 0, 0), 9);
  auto out = start(log.load(*io));
  ASSERT_TRUE(out->done) << "the index lacks the log: no wait for it";
  EXPECT_EQ(log.value(LegacyLogKey::key(0, 0, 0, 0, 0, 0)), 0);
  EXPECT_EQ(
      systest::countLines(logs.lines(), "assets/logSave/log.txt: 0 fields, not the 83200 of a CPU brain log"),
      1);
}

}  // namespace
}  // namespace input
