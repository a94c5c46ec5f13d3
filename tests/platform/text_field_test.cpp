// The typed line: commits, an input method's composition shown until committed, the backspace
// by characters (never by bytes), the length limit in UTF-16 units, one field with the
// keyboard at a time, and a press on the field taking the keyboard and the pointer away from
// what lies under it.
#include "platform/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/pointer_router.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/text_input_follower.h"
#include "platform/widgets.h"

namespace plat::testing {
namespace {

constexpr ObjectSpec kTable[] = {
    {.name = "under", .kind = WidgetKind::BUTTON, .rect = {0, 0, 400, 200}, .onClick = "tapped"},
    {.name = "first", .kind = WidgetKind::IMAGE, .rect = {10, 10, 200, 40}},
    {.name = "firstText",
     .parent = "first",
     .kind = WidgetKind::TEXT,
     .rect = {0, 0, 200, 40},
     .text = "既定"},
    {.name = "second", .kind = WidgetKind::IMAGE, .rect = {10, 100, 200, 40}},
    {.name = "secondText", .parent = "second", .kind = WidgetKind::TEXT, .rect = {0, 0, 200, 40}},
};

struct Fields {
  headless::HeadlessEngine engine;
  BuiltScene built = buildScene(engine.scene(), kTable);
  TextWidget* firstText = built.find("firstText")->getComponent<TextWidget>();
  TextField& first = built.find("first")->addComponent<TextField>(firstText, 6);
  TextField& second =
      built.find("second")->addComponent<TextField>(built.find("secondText")->getComponent<TextWidget>());
};

TEST(TextField, TypingCommitsComposesAndErasesByCharacters) {
  const struct {
    const char* what;
    void (*type)(TextField&);
    const char* text;
    const char* shown;
  } cases[] = {
      {"starts with the widget's text", [](TextField&) {}, "既定", "既定"},
      {"a commit is appended", [](TextField& f) { f.insert("Ren"); }, "既定Ren", "既定Ren"},
      {"a composition shows after the text, uncommitted", [](TextField& f) { f.compose("ゆう"); }, "既定",
       "既定ゆう"},
      {"the commit replaces the composition",
       [](TextField& f) {
         f.compose("ゆう");
         f.insert("勇");
       },
       "既定勇", "既定勇"},
      {"backspace takes a whole character", [](TextField& f) { f.backspace(); }, "既", "既"},
      {"backspace while composing is the input method's",
       [](TextField& f) {
         f.compose("ゆ");
         f.backspace();
       },
       "既定", "既定ゆ"},
      {"an emptied field stays empty",
       [](TextField& f) {
         for (int i = 0; i < 5; ++i) f.backspace();
       },
       "", ""},
      {"a paste past the limit keeps what fits", [](TextField& f) { f.insert("abcdefgh"); }, "既定abcd",
       "既定abcd"},
      // A character outside the basic plane counts two units: it does not fit in one.
      {"the limit counts UTF-16 units", [](TextField& f) { f.insert("abc\xF0\x9F\x98\x80"); }, "既定abc",
       "既定abc"},
      {"no line break or tab in one line", [](TextField& f) { f.insert("a\nb\tc"); }, "既定abc", "既定abc"},
      {"setText drops a composition",
       [](TextField& f) {
         f.compose("ゆ");
         f.setText("Aki");
       },
       "Aki", "Aki"},
  };
  for (const auto& c : cases) {
    Fields f;
    c.type(f.first);
    EXPECT_EQ(f.first.text(), c.text) << c.what;
    EXPECT_EQ(f.firstText->text(), c.shown) << c.what;
  }
}

TEST(TextField, OneFieldHasTheKeyboardAndAPressOnItStaysOnIt) {
  Fields f;
  EXPECT_EQ(TextField::focusedIn(f.engine.scene()), nullptr);
  f.first.focus();
  f.first.compose("ゆ");
  EXPECT_EQ(TextField::focusedIn(f.engine.scene()), &f.first);
  // The other field takes it; the first's unfinished composition goes.
  f.second.focus();
  EXPECT_FALSE(f.first.focused());
  EXPECT_EQ(f.firstText->text(), "既定");
  EXPECT_EQ(TextField::focusedIn(f.engine.scene()), &f.second);

  // A press on the first field gives it the keyboard and never reaches the button beneath.
  int tapped = 0;
  f.built.find("under")->getComponent<ButtonWidget>()->addClickListener([&] { ++tapped; });
  PointerRouter pointer(f.engine.scene());
  EXPECT_EQ(pointer.targetAt(50, 30), f.built.find("first"));
  pointer.down(50, 30, PointerKind::MOUSE);
  pointer.up(50, 30, PointerKind::MOUSE);
  EXPECT_TRUE(f.first.focused());
  EXPECT_EQ(tapped, 0);

  // A hidden field holds no keyboard.
  f.built.find("first")->setActive(false);
  f.engine.tick();
  EXPECT_EQ(TextField::focusedIn(f.engine.scene()), nullptr);
}

// The input method is told where the field with the keyboard is (its candidate list opens
// there), again only when that changes, and that typing is off while no field has it.
TEST(TextField, TheInputMethodFollowsTheFieldWithTheKeyboard) {
  struct Told final : TextInputSink {
    std::vector<std::string> said;
    void showTextInput(const Rect& a) override {
      said.push_back("at " + std::to_string(int(a.x)) + "," + std::to_string(int(a.y)) + " " +
                     std::to_string(int(a.w)) + "x" + std::to_string(int(a.h)));
    }
    void hideTextInput() override { said.push_back("off"); }
  };
  Fields f;
  Told told;
  TextInputFollower follower;
  const auto frame = [&](const char* what) {
    follower.update(f.engine.scene(), told);
    std::string all;
    for (const std::string& s : told.said) all += (all.empty() ? "" : "; ") + s;
    told.said.clear();
    return all + " <- " + what;
  };
  EXPECT_EQ(frame("no field has it at the start"), "off <- no field has it at the start");
  EXPECT_EQ(frame("still none"), " <- still none");
  f.first.focus();
  EXPECT_EQ(frame("the field takes it"), "at 10,10 200x40 <- the field takes it");
  EXPECT_EQ(frame("nothing moved"), " <- nothing moved");
  // Its dialog sliding in moves it.
  f.built.find("first")->getComponent<RectTransform>()->rect.x = 60;
  EXPECT_EQ(frame("the field moved"), "at 60,10 200x40 <- the field moved");
  f.second.focus();
  EXPECT_EQ(frame("the other field"), "at 10,100 200x40 <- the other field");
  f.built.find("second")->setActive(false);
  EXPECT_EQ(frame("the field hidden"), "off <- the field hidden");
  // Hidden, it let go of the keyboard: shown again, it waits for a press.
  f.built.find("second")->setActive(true);
  EXPECT_EQ(frame("shown again"), " <- shown again");
  f.second.focus();
  EXPECT_EQ(frame("pressed"), "at 10,100 200x40 <- pressed");
}

}  // namespace
}  // namespace plat::testing
