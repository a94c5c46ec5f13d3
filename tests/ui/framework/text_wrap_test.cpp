// A long label broken into the lines its rectangle holds, at the window's font's widths: an
// English line after its last space that fits, a Japanese one after its last character that
// fits, rich-text tags taking no room and never cut.
#include "ui/framework/text_wrap.h"

#include <gtest/gtest.h>

namespace Pages {
namespace {

TEST(TextWrap, BreaksWhereTheLineIsFull) {
  const struct {
    const char* text;
    float width;
    const char* wrapped;
  } cases[] = {
      // 10 units a half-width character at size 20: five to 50.
      {"short", 50, "short"},
      {"two words", 50, "two<br>words"},
      {"one two three", 70, "one two<br>three"},
      // No space to break at: after the last that fits.
      {"abcdefgh", 50, "abcde<br>fgh"},
      // A full-width character takes the whole size.
      {"あいうえお", 60, "あいう<br>えお"},
      // The tags take no room; a line break starts the count again.
      {"<color=#FFA>abc</color>de fg", 50, "<color=#FFA>abc</color>de<br>fg"},
      {"abcd<br>abcd", 50, "abcd<br>abcd"},
      // A space at the break gives its place to it.
      {"abcde fghij", 50, "abcde<br>fghij"},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapRichText(c.text, c.width, 20), c.wrapped) << c.text;
  EXPECT_EQ(textWidth("aあ", 20), 30);
}

}  // namespace
}  // namespace Pages
