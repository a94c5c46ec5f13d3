#include "system/catch_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace {

using Main::CatchLog;

class CatchLogTest : public ::testing::Test {
 protected:
  // A viewer over a label of `lines` lines of `columns` cells that starts with `text`.
  CatchLog& viewer(int lines, int columns, std::string text = "") {
    auto& obj = engine.scene().create("Log");
    label = &obj.addComponent<plat::TextWidget>(std::move(text));
    label->setLayoutGrid(lines, columns);
    return obj.addComponent<CatchLog>();
  }
  void write(const std::vector<std::string>& lines) {
    for (const auto& line : lines) engine.log().write(line);
  }

  plat::headless::HeadlessEngine engine;
  plat::TextWidget* label = nullptr;
};

TEST_F(CatchLogTest, EmptyMessageChangesNothingEvenOnAnOverfullLabel) {
  // Already more than one line of five: a trimming pass would cut it.
  viewer(1, 5, "old line\nnewer\n");
  engine.log().write("");
  EXPECT_EQ(label->text(), "old line\nnewer\n");
}

TEST_F(CatchLogTest, KeepsEveryLineUnlessAskedToFitAClippingLabel) {
  struct Case {
    bool viewInRect;
    bool clips;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    CatchLog& v = viewer(1, 10);
    v.viewInRect = c.viewInRect;
    label->setClipsVertically(c.clips);
    write({"one", "two", "three"});
    EXPECT_EQ(label->text(), "one\ntwo\nthree\n") << c.viewInRect << c.clips;
    v.setEnabled(false);  // the next case's viewer alone hears the log
  }
}

TEST_F(CatchLogTest, DropsTheOldestLinesUntilTheHiddenCharactersAreGone) {
  struct Case {
    const char* what;
    int lines;
    int columns;
    std::string initial;
    std::vector<std::string> messages;
    std::string expected;
  };
  const Case cases[] = {
      {"everything fits", 3, 10, "", {"a", "b"}, "a\nb\n"},
      {"one line too many", 2, 10, "", {"a", "b", "c"}, "b\nc\n"},
      {"a two-line message pushes out two", 2, 10, "", {"a", "b", "c\nd"}, "c\nd\n"},
      {"the label's own text goes first", 2, 10, "title\n", {"a", "b"}, "a\nb\n"},
      {"a wrapped line keeps its place", 3, 4, "", {"x", "abcdef", "y"}, "abcdef\ny\n"},
      // Counting characters, not lines: freeing two lines is not enough for seventeen hidden
      // characters, so the newest line goes too.
      {"a long newest line takes everything", 2, 10, "", {"aa", "bb", "cccccccccccccccc"}, ""},
      {"nothing visible at all", 0, 10, "", {"a", "b"}, "a\nb\n"},
      // Lengths are UTF-16 units, not bytes.
      {"Japanese filling the width", 1, 3, "", {"日本語", "漢字"}, "漢字\n"},
      {"Japanese lines counted in units", 1, 10, "", {"日本", "x\ny"}, "y\n"},
  };
  for (const Case& c : cases) {
    CatchLog& v = viewer(c.lines, c.columns, c.initial);
    write(c.messages);
    EXPECT_EQ(label->text(), c.expected) << c.what;
    v.object().destroy();
    engine.tick();
  }
}

TEST_F(CatchLogTest, WithoutALabelCreationFailsAndTheViewerStaysDeaf) {
  plat::headless::LogCapture logs(engine.log());
  auto& obj = engine.scene().create("NoLabel");
  CatchLog& v = obj.addComponent<CatchLog>();
  EXPECT_TRUE(logs.contains("No text component found."));
  EXPECT_EQ(v.uiText, nullptr);
  engine.log().write("after");  // must not reach for a label
  engine.tick();
  // A label added later is not taken up.
  auto& late = obj.addComponent<plat::TextWidget>();
  engine.log().write("later");
  EXPECT_EQ(late.text(), "");
}

TEST_F(CatchLogTest, HearsTheLogOnlyWhileEnabledAndNeverWritesToAGoneLabel) {
  CatchLog& v = viewer(5, 20);
  v.setEnabled(false);
  engine.log().write("while disabled");
  v.setEnabled(true);
  engine.log().write("enabled");
  v.object().setActive(false);
  engine.log().write("while inactive");
  v.object().setActive(true);
  engine.log().write("active");
  EXPECT_EQ(label->text(), "enabled\nactive\n");

  // The label removed on its own: later lines are dropped, not written to freed memory.
  label->destroy();
  engine.tick();
  engine.log().write("label gone");

  // The whole object removed: the viewer has let go of the log.
  v.object().destroy();
  engine.tick();
  engine.log().write("object gone");
}

}  // namespace
