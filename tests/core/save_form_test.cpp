// The save form reading numbers that do not fit their fields.
#include "core/save_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/log_capture.h"

namespace {

struct Item {
  std::int16_t count = 7;
  template <class F>
  void saveFields(F& f) {
    f("count", count);
  }
};

// Each field starts at a nonzero value, so one that was left alone can be told from one that was
// reset to zero. The list of items is there to check the path in a message about a nested field.
struct Record {
  std::int32_t version = 1;
  std::uint32_t seconds = 5;
  std::int64_t coin = 9;
  float speed = 1.5f;
  std::vector<Item> items;
  template <class F>
  void saveFields(F& f) {
    f("version", version);
    f("seconds", seconds);
    f("coin", coin);
    f("speed", speed);
    f("items", items);
  }
};

// Each case checks the whole record, so a refused number must not disturb its neighbours. 4.0 is
// accepted as the whole number 4 while 2.5 is refused; 40000 is above the int16 maximum of 32767,
// and 9223372036854775808 is one above that of int64.
TEST(SaveForm, ANumberThatDoesNotFitItsFieldKeepsTheFieldAndIsLogged) {
  struct Case {
    const char* json;
    const char* logged;  // the one line logged; nullptr: nothing
    std::int32_t version;
    std::uint32_t seconds;
    std::int64_t coin;
    float speed;
    std::int16_t count;  // of the one item
  } cases[] = {
      {R"({"version":3,"seconds":60,"coin":-4,"speed":2.5,"items":[{"count":-300}]})", nullptr, 3, 60, -4,
       2.5f, -300},
      {R"({"version":4.0,"items":[{}]})", nullptr, 4, 5, 9, 1.5f, 7},
      {R"({"version":1e10,"items":[{}]})",
       "saved document: field \"version\": 10000000000 does not fit an int32; the value stays as it was", 1,
       5, 9, 1.5f, 7},
      {R"({"version":2.5,"items":[{}]})",
       "saved document: field \"version\": 2.5 is not a whole number; the value stays as it was", 1, 5, 9,
       1.5f, 7},
      {R"({"items":[{"count":40000}]})",
       "saved document: field \"items[0].count\": 40000 does not fit an int16; the value stays as it was", 1,
       5, 9, 1.5f, 7},
      {R"({"seconds":-1,"items":[{}]})",
       "saved document: field \"seconds\": -1 does not fit an uint32; the value stays as it was", 1, 5, 9,
       1.5f, 7},
      {R"({"coin":9223372036854775808,"items":[{}]})",
       "saved document: field \"coin\": 9223372036854775808 does not fit an int64; the value stays as it was",
       1, 5, 9, 1.5f, 7},
      {R"({"speed":1e300,"items":[{}]})",
       "saved document: field \"speed\": 1e+300 does not fit a float; the value stays as it was", 1, 5, 9,
       1.5f, 7},
  };
  for (const Case& c : cases) {
    // Made anew for each case and before the read, so that lines() holds what this one read
    // logged.
    plat::headless::LogCapture logs;
    Record r;
    // A number that is refused costs its own field alone; the read as a whole still reports
    // success.
    ASSERT_TRUE(core::fromJsonText(c.json, r)) << c.json;
    if (c.logged) {
      EXPECT_EQ(logs.lines(), std::vector<std::string>{c.logged}) << c.json;
    } else {
      EXPECT_TRUE(logs.lines().empty()) << c.json;
    }
    EXPECT_EQ(r.version, c.version) << c.json;
    EXPECT_EQ(r.seconds, c.seconds) << c.json;
    EXPECT_EQ(r.coin, c.coin) << c.json;
    EXPECT_EQ(r.speed, c.speed) << c.json;
    ASSERT_EQ(r.items.size(), 1u) << c.json;
    EXPECT_EQ(r.items[0].count, c.count) << c.json;
  }
}

TEST(SaveForm, TextThatIsNoDocumentLeavesTheObjectAndSaysWhere) {
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {
      {"{\"version\":",
       "saved document: not JSON: [json.exception.parse_error.101] parse error at line 1, column 12"},
      // A number beyond a double is refused by the JSON reader itself (found by fuzzing).
      {"{\"version\":2e1800}]}",
       "saved document: not JSON: [json.exception.out_of_range.406] number overflow"},
      {"[1,2]", "saved document: not a JSON object"},
  };
  for (const Case& c : cases) {
    plat::headless::LogCapture logs;
    Record r;
    EXPECT_FALSE(core::fromJsonText(c.text, r)) << c.text;
    EXPECT_EQ(r.version, 1);
    // Stops the test here if nothing was logged, because the next line indexes the first entry.
    ASSERT_EQ(logs.lines().size(), 1u) << c.text;
    // With a start position of 0, rfind can match nowhere but at the beginning, so this is a
    // prefix test. The rest of the JSON reader's own message is left open.
    EXPECT_EQ(logs.lines()[0].rfind(c.logged, 0), 0u) << logs.lines()[0];
  }
}

}  // namespace

namespace {

// Values that are easy to spell in two ways: 0.1 as a double and as a float, a very large double,
// and a null pointer beside a filled one.
struct Texts {
  std::string name;
  std::vector<std::string> notes;
  double rate = 0.1;
  double big = 1e300;
  float half = 3.5f;
  float tenth = 0.1f;
  // This is -(2^53 + 1), which a double cannot hold exactly, so a writer that went through double
  // would change the last digit.
  std::int64_t id = -9007199254740993;
  bool on = true;
  std::shared_ptr<Item> none;
  std::shared_ptr<Item> some = std::make_shared<Item>();
  template <class F>
  void saveFields(F& f) {
    f("name", name);
    f("notes", notes);
    f("rate", rate);
    f("big", big);
    f("half", half);
    f("tenth", tenth);
    f("id", id);
    f("on", on);
    f("none", none);
    f("some", some);
  }
};

// The text writer spells exactly what the document tree would: escapes, Japanese as it is, bytes
// that are no UTF-8 as U+FFFD, and the numbers in the tree's own form.
TEST(SaveForm, TextIsWrittenAsTheDocumentTreeWouldWriteIt) {
  Texts t;
  // The broken bytes fail in different ways: \xff can start no sequence, \xc3 lacks its second
  // byte, \xe2\x82 lacks its third, and \xed\xa0\x80 encodes a surrogate. The last four bytes are
  // a valid character and must stay as they are.
  t.name = "a\"b\\c\n\t\x01\x1f\x7f 日本 \xff\xc3 \xe2\x82 \xed\xa0\x80 \xf0\x9f\x98\x80";
  t.notes = {"", "x"};
  const std::string direct = core::toJsonText(t);
  EXPECT_EQ(direct, core::jsonText(core::save::write(t)));
  // Two writers could agree on text that is malformed, so the result is also parsed.
  EXPECT_TRUE(nlohmann::json::accept(direct));
}

}  // namespace
