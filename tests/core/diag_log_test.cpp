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
      // Controls that print nothing but reorder or break what a terminal or an editor shows.
      {"txt.\u202Egpj.exe", "txt.\\xE2\\x80\\xAEgpj.exe"},       // right-to-left override
      {"a\u2066b\u2069c", "a\\xE2\\x81\\xA6b\\xE2\\x81\\xA9c"},  // isolates
      {"one\u2028two\u2029", "one\\xE2\\x80\\xA8two\\xE2\\x80\\xA9"},
      {"\uFEFFstart", "\\xEF\\xBB\\xBFstart"},
      {"mark\u200F", "mark\\xE2\\x80\\x8F"},
      {"— ← ™ stay", "— ← ™ stay"},  // neighbours of those ranges are text
  };
  for (const Case& c : cases) EXPECT_EQ(log::printable(c.line), c.printed) << c.printed;
}

TEST(DiagLogTest, ALongLineIsCutAtACharacterAndSaysHowMuchWasCut) {
  constexpr std::size_t kMaxShownBytes = 4096;
  const std::string ascii(kMaxShownBytes + 100, 'a');
  EXPECT_EQ(log::printable(ascii), std::string(kMaxShownBytes, 'a') + " ... (100 more bytes cut)");
  // Three-byte characters across the cut: it falls before the one the limit splits.
  std::string japanese;
  while (japanese.size() < kMaxShownBytes + 10) japanese += "あ";
  const std::string shown = log::printable(japanese);
  const std::size_t kept = kMaxShownBytes / 3 * 3;
  EXPECT_EQ(shown, japanese.substr(0, kept) + " ... (" + std::to_string(japanese.size() - kept) +
                       " more bytes cut)");
  EXPECT_EQ(log::printable(std::string(kMaxShownBytes, 'b')), std::string(kMaxShownBytes, 'b'));
}

}  // namespace
}  // namespace core
