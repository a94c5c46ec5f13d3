/*
 * Pins down core's helpers for splitting, trimming, cutting, replacing, matching, joining and
 * printing text. Strings hold UTF-8 bytes, yet positions count UTF-16 units and white space and
 * letter case reach beyond ASCII, so the tables mix plain and multi-byte text. The helpers
 * disagree on what a missing separator means: some return the whole text, some an empty one and
 * some throw, so a caller cannot swap one for another without checking its rows here.
 */
#include "core/kelvanes_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/log_capture.h"

namespace {

using Texts = std::vector<std::string>;

TEST(KelvanesText, SplitKeepsEveryPiece) {
  struct Case {
    std::string text, delimiter;
    Texts expected;
  };
  // N delimiters give N + 1 pieces: the four slashes of "/a//b/" give five, three of them empty.
  // Even an empty text gives one piece, so there is a last piece to take, and pieces are not
  // trimmed.
  const std::vector<Case> cases{
      {"/a//b/", "/", {"", "a", "", "b", ""}},
      {"a==>b==>", "==>", {"a", "b", ""}},
      {" a , b ", ",", {" a ", " b "}},
      {"plain", "/", {"plain"}},
      {"", "/", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(core::split(c.text, c.delimiter), c.expected) << c.text;
  EXPECT_EQ(core::splitGetLast("a/b/c", "/"), "c");
  EXPECT_EQ(core::splitGetLast("abc", "/"), "abc");
}

TEST(KelvanesText, TrimTakesUnicodeWhiteSpace) {
  struct Case {
    std::string text, expected;
  };
  const std::vector<Case> cases{
      {" \t\r\nx y\r\n", "x y"},
      {"\u3000全角\u3000", "全角"},              // ideographic space
      {"\u00A0\u2003\u2028x\u0085\u202F", "x"},  // no-break, em, line separator, next line
      {"\u200Bx\u200B", "\u200Bx\u200B"},        // zero width space is not white space
      {"\xFF x \xFF", "\xFF x \xFF"},            // malformed bytes are kept and stop the trim
      {"   ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(core::trim(c.text), c.expected) << c.text;
  EXPECT_EQ(core::trim(Texts{" a", "b "}), (Texts{"a", "b"}));
}

TEST(KelvanesText, SubstringCountsUtf16Units) {
  const std::string s = "aé😀b";  // 1 + 1 + 2 + 1 units
  EXPECT_EQ(core::utf16Length(s), 5);
  // The end is exclusive. Unit 0 is "a", unit 1 is "é" and units 2 and 3 are the emoji's surrogate
  // pair, so 1 to 4 covers both characters, though they take six bytes in UTF-8.
  EXPECT_EQ(core::substring(s, 1, 4), "é😀");
  EXPECT_EQ(core::substring(s, 4), "b");
  // A start equal to the length is still valid and gives an empty text; one further throws. An end
  // past the length throws too and is not clamped.
  EXPECT_EQ(core::substring(s, 5), "");
  EXPECT_THROW(core::substring(s, 6), core::ArgumentOutOfRangeException);
  EXPECT_THROW(core::substring(s, -1, 2), core::ArgumentOutOfRangeException);
  EXPECT_THROW(core::substring(s, 3, 2), core::ArgumentOutOfRangeException);
  EXPECT_THROW(core::substring(s, 0, 6), core::ArgumentOutOfRangeException);
}

TEST(KelvanesText, StartCutAndEndCut) {
  struct Case {
    std::string text, separator, start, end;
  };
  // startCut drops the first piece and endCut the last, then the rest is joined again. For
  // "a//b/c" startCut is left with "", "b" and "c"; nothing has been written before "b", so the
  // result is "b/c" and not "/b/c".
  const std::vector<Case> cases{
      {"a/b/c", "/", "b/c", "a/b"},
      {"a//b/c", "/", "b/c", "a//b"},      // an empty piece in front adds no separator
      {" a / b / c ", "/", "b/c", "a/b"},  // pieces are trimmed
      {"abc", "/", "", ""},                // no separator: nothing
      {"x.y.txt", ".", "y.txt", "x.y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::startCut(c.text, c.separator), c.start) << c.text;
    EXPECT_EQ(core::endCut(c.text, c.separator), c.end) << c.text;
  }
}

TEST(KelvanesText, CommentAndEmptyLineCuts) {
  struct Case {
    std::string text, expected;
  };
  // The cut runs from "//" to the end of the line, whether it stands in a URL or inside quotes.
  // The line feed stays, so the number of lines does not change.
  const std::vector<Case> comments{
      {"a // note\r\nb", "a \nb"},  // the carriage return goes with the comment
      {"url: https://host/x\nnext", "url: https:\nnext"},
      {"say \"//quoted\" end", "say \""},
      {"//a\n//b", "\n"},
  };
  for (const Case& c : comments) EXPECT_EQ(core::commentCut(c.text), c.expected) << c.text;

  // Only line feeds that touch each other are merged, which is why a space or a carriage return
  // between them keeps the line. The line feed at the end of the text survives as one.
  const std::vector<Case> emptyLines{
      {"a\n\n\nb\n\n", "a\nb\n"},
      {"a\n  \n\nb", "a\n  \nb"},    // a line of spaces is not empty
      {"a\r\n\r\nb", "a\r\n\r\nb"},  // CRLF files keep their empty lines
  };
  for (const Case& c : emptyLines) EXPECT_EQ(core::emptyLineCut(c.text), c.expected) << c.text;
}

TEST(KelvanesText, ReplaceAllIsPlainTextLeftToRight) {
  struct Case {
    std::string text, from, to, expected;
  };
  // The search goes on behind each match and never returns to text already written. In "aaa" the
  // match covers the first two letters, leaving "a" and so "ba"; a search that looked again at its
  // own output would not end for "+" replaced by "++".
  const std::vector<Case> cases{
      {"a.png", ".png", "_1.png", "a_1.png"},  // the replacement holds `from`: not searched again
      {"aaa", "aa", "b", "ba"},                // left to right, no overlaps
      {"x.y.z", ".", "", "xyz"},               // removal
      {"a+b", "+", "++", "a++b"},              // not a regular expression
      {"abc", "", "-", "abc"},                 // an empty `from` changes nothing
      {"", "a", "b", ""},
      {"lloadoad", "load", "", "load"},  // what a removal joins is not searched again
      {"loadload", "load", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(core::replaceAll(c.text, c.from, c.to), c.expected) << c.text << " " << c.from << " " << c.to;
}

TEST(KelvanesText, TestsOnTexts) {
  struct Case {
    std::string text;
    bool alphanumeric;
  };
  // At least one ASCII letter or digit is needed, and a single line feed at the very end is
  // tolerated, much as a pattern's "$" can match before a final line feed.
  const std::vector<Case> cases{
      {"", false},   {"abc123", true},  {"abc\n", true},    {"abc ", false}, {"abc\n\n", false},
      {"\n", false}, {"ab\ncd", false}, {"abc\r\n", false}, {"aé", false},
  };
  for (const Case& c : cases) EXPECT_EQ(core::isAlphanumeric(c.text), c.alphanumeric) << c.text;

  // An absent text counts as not empty, so isNotEmpty does not prove that there is a text to read;
  // callers must test for absence separately.
  const std::optional<std::string> null;
  EXPECT_FALSE(core::isEmpty(null));
  EXPECT_TRUE(core::isNotEmpty(null));
  EXPECT_TRUE(core::isEmpty(std::optional<std::string>("")));
  EXPECT_FALSE(core::isEmpty(static_cast<const std::string*>(nullptr)));

  EXPECT_EQ(core::countChar("a/b/c", '/'), 2);
  // The character is passed as a code point, since "あ" takes three bytes in UTF-8 and does not fit
  // a char.
  EXPECT_EQ(core::countChar("あいあ", U'あ'), 2);
  EXPECT_TRUE(core::isMatch("pose_12.txt", "_[0-9]+\\."));
  // Unlike replaceAll, this takes a regular expression, and "$1" in the replacement stands for the
  // first group.
  EXPECT_EQ(core::replaceFirst("a1b2", "([0-9])", "<$1>"), "a<1>b2");
  EXPECT_THROW(core::isMatch("x", "(unclosed"), core::ArgumentException);
  EXPECT_EQ(core::toLowerCase("ABC Äö Ａ"), "abc äö ａ");
}

TEST(KelvanesText, ReplaceClosure) {
  struct Case {
    std::string text, outside;
    std::vector<std::pair<std::string, std::string>> groups;
  };
  // Only outermost groups get a placeholder; "(c)" stays inside "#0" because the depth is 2 there.
  // In "a)b(c)d" the stray close takes the depth to -1 and the next open only back to 0, so no
  // group starts.
  const std::vector<Case> cases{
      {"a(b(c))d(e)", "a#0d#1", {{"#0", "(b(c))"}, {"#1", "(e)"}}},
      {"a)b(c)d", "a)b(c)d", {}},  // a stray close keeps the rest outside until depth is positive
      {"x(y", "x", {}},            // an unclosed group is dropped
  };
  for (const Case& c : cases) {
    const auto [outside, groups] = core::replaceClosure(c.text, '(', ')', '#');
    EXPECT_EQ(outside, c.outside) << c.text;
    std::vector<std::pair<std::string, std::string>> got;
    // Copying the groups in enumeration order makes the comparison check their order as well as
    // their contents.
    for (const auto& [k, v] : groups) got.emplace_back(k, v);
    EXPECT_EQ(got, c.groups) << c.text;
  }
}

TEST(KelvanesText, Paths) {
  struct Case {
    std::string path, fileName;
  };
  const std::vector<Case> names{
      {"person/hero/bodyParts/arm.sec.txt", "arm.sec"},  // two extensions keep the first
      {"person/hero/README", ""},                        // no "." at all
      {"dir/ arm . txt", "arm"},
  };
  for (const Case& c : names) EXPECT_EQ(core::fullPathToFileNameAbsentExten(c.path), c.fileName) << c.path;

  // The folder is the last piece but one, so a path without a slash has none and throws.
  EXPECT_EQ(core::ggetLastFolderOf("action/fighter/pose/walk.txt"), "pose");
  EXPECT_THROW(core::ggetLastFolderOf("walk.txt"), core::ArgumentOutOfRangeException);
  EXPECT_EQ(core::pathToFileNameAbsentExtenFrom("action/fighter/pose/walk.txt", "pose/"), "walk");
  EXPECT_THROW(core::pathToFileNameAbsentExtenFrom("walk.txt", "pose/"), core::ArgumentOutOfRangeException);
  // One slash at most is removed, whereas supplyLastSlash adds one only if none is there, so
  // calling that twice is harmless.
  EXPECT_EQ(core::cutLastSlash("dir//"), "dir/");
  EXPECT_EQ(core::cutLastSlash("dir"), "dir");
  EXPECT_EQ(core::supplyLastSlash("dir"), "dir/");
  EXPECT_EQ(core::supplyLastSlash("dir/"), "dir/");
}

TEST(KelvanesText, JoiningAndPrint) {
  const std::vector<std::optional<std::string>> texts{"a", std::nullopt, "c"};
  // An absent text still takes its place between separators, so the number of pieces can be
  // recovered from the result.
  EXPECT_EQ(core::joining(texts, ","), "a,,c");
  EXPECT_EQ(core::joining(Texts{}, ","), "");

  plat::headless::LogCapture log;
  core::print("ignored");
  core::print(Texts{"a", "b"});
  core::print(Texts{});
  // The single text leaves no line. A list is logged as one entry with CRLF between its elements,
  // and an empty list is made visible by a marker.
  EXPECT_EQ(log.lines(), (Texts{"a\r\nb", "", "EMPTY!!"}));
}

}  // namespace
