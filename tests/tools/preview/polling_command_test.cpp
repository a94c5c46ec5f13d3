// The command words of the previewers' command files: which words run, in which order, what
// the rewrite and the save hand the text writer, and the save names that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview_rig.h"
#include "tools/preview/polling_command.h"

namespace {

using Pages::PollingCommand;
using Pages::PollingCommandEmex;

// A previewer that records what it hands the writer.
struct Target final : Pages::PollTarget {
  explicit Target(sys::InOutManagerFP& io) : io(io) {}
  sys::InOutManagerFP& pollIo() override { return io; }
  void notesave(std::string_view file, std::string_view text) override {
    writes.push_back(std::string(file) + " <- " + std::string(text));
  }
  sys::InOutManagerFP& io;
  std::vector<std::string> writes;
};

struct Commands : ::testing::Test, previewtest::Rig {
  Target target{*files};
};

TEST_F(Commands, TheWordsRunAsTheyStandInTheirOrder) {
  struct Case {
    const char* text;
    bool loadedAfter;  // the previewer was loaded before the poll
    bool slowAfter;    // slow mode was off
    std::vector<std::string> writes;
  } cases[] = {
      {"=== L0*st001*2", true, false, {}},
      {"loader", false, false, {"communication/amex.txt <- er"}},
      {"SAVE Load SLOWON", true, false, {}},
      {"slowOn", true, true, {"communication/amex.txt <- "}},
      // Both slow words: off first, then on.
      {"slowOn slowOff",
       true,
       true,
       {"communication/amex.txt <- slowOn ", "communication/amex.txt <-  slowOff"}},
      // Each rewrite drops its own word only; the save's body keeps "load", and "save" inside
      // other words goes: "saved" becomes "d".
      {"#x; load saved",
       false,
       false,
       {"communication/amex.txt <- #x;  saved", "communication/amex.txt <- #x; load d",
        "action/common/motion/X.txt <- #x; load d"}},
  };
  for (const Case& c : cases) {
    target.writes.clear();
    target.loaded = true;
    target.slowMode = false;
    PollingCommand::execAll(target, c.text);
    EXPECT_EQ(target.loaded, c.loadedAfter) << c.text;
    EXPECT_EQ(target.slowMode, c.slowAfter) << c.text;
    EXPECT_EQ(target.writes, c.writes) << c.text;
  }
}

TEST_F(Commands, ASaveIsNamedAfterTheTextsHead) {
  struct Case {
    const char* text;
    const char* file;  // "" when nothing may be saved
    const char* body;
  } cases[] = {
      {"#jab2\n===\nL0*st001*2 // fast\n\n\nL0*st002*1\nsave", "action/common/motion/JAB2.txt",
       "#jab2\n===\nL0*st001*2 \nL0*st002*1\n"},
      // Line feeds go before the "===" split: a head over two lines is joined.
      {"# ja\nb ; tail\n===\nx save", "action/common/motion/JAB.txt", "# ja\nb ; tail\n===\nx "},
      {"no sections; at all save", "action/common/motion/NO SECTIONS.txt", "no sections; at all "},
      {"save===x", "action/common/motion/.txt", "===x"},
      {"../../secret===x save", "", ""},
      {"a/b===save", "", ""},
      {"a\\b===save", "", ""},
  };
  for (const Case& c : cases) {
    const auto request = PollingCommand::saveOf(c.text);
    if (std::string(c.file).empty()) {
      EXPECT_FALSE(request) << c.text;
      continue;
    }
    ASSERT_TRUE(request) << c.text;
    EXPECT_EQ(request->file, c.file) << c.text;
    EXPECT_EQ(request->body, c.body) << c.text;
    const auto again = PollingCommand::saveOf(c.text);
    EXPECT_EQ(again->file, request->file) << "the same text, the same save";
  }
  EXPECT_TRUE(logs.contains("nothing is saved"));
  // A refused name writes nothing, though the command file's rewrite still goes.
  PollingCommand::execAll(target, "a/b===save");
  EXPECT_EQ(target.writes, (std::vector<std::string>{"communication/amex.txt <- a/b==="}));
}

TEST_F(Commands, TheEffectPreviewersTwinRewritesItsOwnFileAndSavesEffects) {
  PollingCommandEmex::execAll(target, "#spark\n=== p|A|$a*3 save");
  EXPECT_EQ(target.writes, (std::vector<std::string>{"communication/emex.txt <- #spark\n=== p|A|$a*3 ",
                                                     "aura/effect/SPARK.txt <- #spark\n=== p|A|$a*3 "}));
  ASSERT_EQ(PollingCommandEmex::values().size(), 4u);
  EXPECT_EQ(PollingCommandEmex::values()[2]->com, "load");
}

}  // namespace
