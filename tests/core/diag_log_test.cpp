// What the log looks like on a terminal: text kept, every other byte escaped.
#include "core/diag_log.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

TEST(DiagLogTest, APrintableLineKeepsTextAndEscapesEveryOtherByte) {
  struct Case {
    std::string line;
    std::string printed;
  };
  const Case cases[] = {
      {"plain text, tab\tkept", "plain text, tab\tkept"},
      {"日本語のヒント", "日本語のヒント"},
      {"bell\a esc\x1b[2J nul" + std::string(1, '\0') + "cr\r del\x7f",
       "bell\\x07 esc\\x1B[2J nul\\x00cr\\x0D del\\x7F"},
      {"\xff\xfe garbage \x80", "\\xFF\\xFE garbage \\x80"},
      {"cut \xe6\x97", "cut \\xE6\\x97"},  // a character cut short
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      {"C1 \xc2\x9b"
       "31m",
       "C1 \\xC2\\x9B31m"},  // a terminal acts on U+009B as on ESC [
      {"line\nbreak", "line\\x0Abreak"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(log::printable(c.line), c.printed) << c.printed;
}

}  // namespace
}  // namespace core
