/*
 * Splits, trims, cuts, replaces and measures UTF-8 text, and takes file paths apart with the same
 * tools. Code that needs whole characters walks the bytes through decodeUtf8, which flags
 * malformed input instead of throwing; searches for delimiters and patterns run on raw bytes.
 * Positions and lengths are counted in UTF-16 units, so substring first turns them into byte
 * offsets. splitViews and trimView return views that borrow the caller's text, and the Kelvanes
 * functions copy them into strings before returning.
 */
#include "core/kelvanes_text.h"

#include <locale.h>
#include <wctype.h>

#include <regex>

#include "core/exceptions.h"

namespace core {

namespace detail {

// The first test settles everything up to 0x20, so the controls 0x1C to 0x1F are not white space.
// Neither is the zero-width space 0x200B, just past the last range.
bool isWhiteSpace(char32_t c) {
  if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Decodes the character at s[i] and moves i past it; i must be below s.size(). Malformed input
// gives 0xFFFD with ok false and moves i by one byte, so a caller's loop always advances. A
// genuine U+FFFD gives the same value with ok true, so callers must test ok. Example: E3 81 82
// starts with cp 0x03, then becomes 0xC1, then 0x3042.
char32_t decodeUtf8(std::string_view s, std::size_t& i, bool& ok) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  ok = true;
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len;
  char32_t cp;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    // Smaller second bytes would encode values below 0x10000, which have shorter forms.
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
  } else {
    ok = false;
    ++i;
    return 0xFFFD;
  }
  if (i + len > s.size()) {
    ok = false;
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const unsigned char b = byte(i + k);
    const unsigned char min = k == 1 ? lo : 0x80;
    const unsigned char max = k == 1 ? hi : 0xBF;
    if (b < min || b > max) {
      ok = false;
      // Skips the lead byte alone, so the next call retries at the byte after it: E3 81 41 gives
      // two errors and then 'A', which is not swallowed.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  return cp;
}

// The inverse of decodeUtf8 for valid code points; the range of c is not checked. 0x3042 takes the
// three-byte branch and gives E3 81 82.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Trims both ends without copying: the result points into s. Malformed bytes are not white space,
// so trimming stops at them.
std::string_view trimView(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t next = begin;
    bool ok;
    const char32_t c = decodeUtf8(s, next, ok);
    if (!ok || !isWhiteSpace(c)) break;
    begin = next;
  }
  std::size_t end = s.size();
  while (end > begin) {
    // Back up to the start of the last character (at most three continuation bytes).
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    std::size_t next = start;
    bool ok;
    const char32_t c = decodeUtf8(s, next, ok);
    // The decoded character must end exactly at end. With the bytes 20 80 the step back lands on
    // the space, which covers only one of the two, so the stray byte stays and trimming stops.
    if (!ok || next != end || !isWhiteSpace(c)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

// n matches give n + 1 pieces, empty ones included: "a//b" split at "/" gives "a", "" and "b".
// There is at least one piece, even for an empty text.
std::vector<std::string_view> splitViews(std::string_view text, std::string_view delimiter) {
  std::vector<std::string_view> pieces;
  // An empty delimiter would match at from without moving it on, and the loop below would never
  // end.
  if (delimiter.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(delimiter, from)) != std::string_view::npos;
       from = at + delimiter.size()) {
    pieces.push_back(text.substr(from, at - from));
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

}  // namespace detail

namespace {

// The byte offset at which `units` UTF-16 code units of `text` end, or npos
// when the text is shorter. A position inside a two-unit character gives that
// character's start.
std::size_t byteOffsetOfUnits(std::string_view text, int units) {
  std::size_t i = 0;
  int counted = 0;
  while (counted < units) {
    // Tested only while units are still wanted, so a count equal to the text's length gives
    // text.size() and not npos.
    if (i >= text.size()) return std::string_view::npos;
    std::size_t next = i;
    bool ok;
    const char32_t c = detail::decodeUtf8(text, next, ok);
    // A malformed byte counts as one unit, the same rule as in utf16Length, so both agree on the
    // length.
    const int width = ok && c >= 0x10000 ? 2 : 1;
    if (counted + width > units) return i;
    counted += width;
    i = next;
  }
  return i;
}

// Drops the first or the last piece and joins the others, each trimmed. A text without the
// separator gives "".
std::string cutPieces(std::string_view text, std::string_view separator, bool dropFirst) {
  const auto pieces = detail::splitViews(text, separator);
  std::string result;
  if (pieces.size() < 2) return result;
  const std::size_t from = dropFirst ? 1 : 0;
  const std::size_t to = dropFirst ? pieces.size() : pieces.size() - 1;
  for (std::size_t i = from; i < to; ++i) {
    // The separator is added only once there is some text, so empty leading pieces leave no trace:
    // dropping the first piece of "a//b" gives "b", while "a/b//c" gives "b//c".
    if (!result.empty()) result += separator;
    result += detail::trimView(pieces[i]);
  }
  return result;
}

// Turns the library's regex_error into an ArgumentException that names the pattern. The expression
// works on char, so "." matches one byte, not one multi-byte character.
std::regex compile(std::string_view pattern) {
  try {
    return std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    throw ArgumentException("invalid regular expression \"" + std::string(pattern) + "\": " + e.what());
  }
}

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// 'a' followed by U+1F600 gives 1 + 2 = 3.
int utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    bool ok;
    const char32_t c = detail::decodeUtf8(text, i, ok);
    units += ok && c >= 0x10000 ? 2 : 1;
  }
  return units;
}

inline namespace Kelvanes {

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  const auto views = detail::splitViews(text, delimiter);
  return std::vector<std::string>(views.begin(), views.end());
}

std::string splitGetLast(std::string_view text, std::string_view delimiter) {
  // rfind would find an empty delimiter at the very end and give ""; the whole text is returned
  // instead, in line with splitViews.
  if (delimiter.empty()) return std::string(text);
  const std::size_t at = text.rfind(delimiter);
  return std::string(at == std::string_view::npos ? text : text.substr(at + delimiter.size()));
}

std::string trim(std::string_view text) {
  return std::string(detail::trimView(text));
}

// Takes the units from start up to, but not including, end: 1 and 3 on "abcd" give "bc". A
// position inside a two-unit character moves back to its start, so such a character is kept whole
// at start and left out at end.
std::string substring(std::string_view text, int start, int end) {
  if (start < 0 || end < start)
    throw ArgumentOutOfRangeException("substring: start " + std::to_string(start) + ", end " +
                                      std::to_string(end));
  const std::size_t from = byteOffsetOfUnits(text, start);
  const std::size_t to = byteOffsetOfUnits(text, end);
  // Checking end is enough: start is not greater, so it lies within the text whenever end does.
  if (to == std::string_view::npos) {
    throw ArgumentOutOfRangeException("substring: end " + std::to_string(end) + " beyond the length " +
                                      std::to_string(utf16Length(text)));
  }
  return std::string(text.substr(from, to - from));
}

// A start equal to the length is allowed and gives "".
std::string substring(std::string_view text, int start) {
  if (start < 0) throw ArgumentOutOfRangeException("substring: start " + std::to_string(start));
  const std::size_t from = byteOffsetOfUnits(text, start);
  if (from == std::string_view::npos) {
    throw ArgumentOutOfRangeException("substring: start " + std::to_string(start) + " beyond the length " +
                                      std::to_string(utf16Length(text)));
  }
  return std::string(text.substr(from));
}

// "a/ b/c" with "/" gives "b/c".
std::string startCut(std::string_view text, std::string_view separator) {
  return cutPieces(text, separator, true);
}

// "x.tar.gz" with "." gives "x.tar".
std::string endCut(std::string_view text, std::string_view separator) {
  return cutPieces(text, separator, false);
}

// Cuts from each "//" up to the line feed, wherever it stands, quoted text included: "a//b\nc"
// becomes "a\nc".
std::string commentCut(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t at = text.find("//", i);
    if (at == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, at - i);
    const std::size_t lineEnd = text.find('\n', at);
    if (lineEnd == std::string_view::npos) break;
    i = lineEnd;  // the line feed itself stays
  }
  return out;
}

// Shrinks each run of line feeds to one, also at the start of the text. Lines holding spaces or a
// carriage return are not empty here and stay.
std::string emptyLineCut(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n' && !out.empty() && out.back() == '\n') continue;
    out += c;
  }
  return out;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would match at done forever without advancing.
  if (from.empty()) return std::string(text);
  // Built forward in one pass: replacing in place moves the whole tail at every match, which
  // made a line of a million matches cost the square of its length.
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, done)) {
    out.append(text.substr(done, at - done));
    out.append(to);
    // The search goes on behind the match in the source text, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "a" gives "aa".
    done = at + from.size();
  }
  out.append(text.substr(done));
  return out;
}

// Without a match the text comes back unchanged. In the replacement, $1 and $& stand for matched
// parts, and a literal dollar sign is written $$.
std::string replaceFirst(std::string_view text, std::string_view regex, std::string_view replacement) {
  const std::regex re = compile(regex);
  std::string out;
  std::regex_replace(std::back_inserter(out), text.begin(), text.end(), re, std::string(replacement),
                     std::regex_constants::format_first_only);
  return out;
}

// Moves each outermost open...close group into the map and leaves prefix plus a running number in
// its place. "a(b(c))d(e)" with prefix '#' gives "a#0d#1", where "#0" maps to "(b(c))" and "#1" to
// "(e)".
std::pair<std::string, Map<std::string, std::string>> replaceClosure(std::string_view text, char32_t open,
                                                                     char32_t close, char32_t prefix) {
  int depth = 0;
  int group = 0;
  std::string outside;
  std::string inside;
  Map<std::string, std::string> groups;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t from = i;
    bool ok;
    const char32_t c = detail::decodeUtf8(text, i, ok);
    const std::string_view ch = text.substr(from, i - from);
    bool closing = false;
    if (ok && c == open) {
      ++depth;
    } else if (ok && c == close) {
      --depth;
      closing = depth == 0;
    }
    // At the final close depth is already 0, so closing is what keeps that character inside its
    // group.
    if (closing || depth > 0) {
      inside += ch;
    } else {
      outside += ch;
    }
    if (closing) {
      std::string key;
      detail::appendUtf8(key, prefix);
      key += std::to_string(group);
      outside += key;
      groups.set(key, inside);
      ++group;
      inside.clear();
    }
  }
  return {std::move(outside), std::move(groups)};
}

int countChar(std::string_view text, char32_t c) {
  int n = 0;
  for (std::size_t i = 0; i < text.size();) {
    bool ok;
    // The ok test keeps malformed bytes from counting when c is U+FFFD.
    if (detail::decodeUtf8(text, i, ok) == c && ok) ++n;
  }
  return n;
}

// Searches for the pattern anywhere; matching the whole text takes ^ and $ in the pattern.
bool isMatch(std::string_view text, std::string_view regex) {
  const std::regex re = compile(regex);
  return std::regex_search(text.begin(), text.end(), re);
}

// ASCII letters and digits only. One final line feed is ignored, so "ab1\n" passes, but "" and
// "\n" do not.
bool isAlphanumeric(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (!isAsciiAlnum(c)) return false;
  }
  return true;
}

// Maps one character to one character and copies malformed bytes as they are. The byte length may
// change, since each mapped character is encoded again.
std::string toLowerCase(std::string_view text) {
  // The C.UTF-8 character classes carry the full Unicode case mapping and do
  // not depend on the process locale; without them only ASCII is lowered.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t from = i;
    bool ok;
    const char32_t c = detail::decodeUtf8(text, i, ok);
    if (!ok) {
      out += text.substr(from, i - from);
    } else if (c < 0x80) {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    } else if (unicode != static_cast<locale_t>(0)) {
      detail::appendUtf8(out, static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicode)));
    } else {
      out += text.substr(from, i - from);
    }
  }
  return out;
}

// Unlike ggetPreLast it neither trims nor throws: without the separator the whole path comes back.
std::string ggetLast(std::string_view path, std::string_view separator) {
  return splitGetLast(path, separator);
}

// Both "a/b/c" and "a/b/" give "b" at "/", since a trailing separator leaves an empty last piece.
std::string ggetPreLast(std::string_view path, std::string_view separator) {
  const auto pieces = detail::splitViews(path, separator);
  if (pieces.size() < 2) {
    throw ArgumentOutOfRangeException("ggetPreLast: no \"" + std::string(separator) + "\" in \"" +
                                      std::string(path) + "\"");
  }
  return std::string(detail::trimView(pieces[pieces.size() - 2]));
}

std::string ggetLastFolderOf(std::string_view path) {
  return ggetPreLast(path, "/");
}

// An empty path becomes "/".
std::string supplyLastSlash(std::string_view path) {
  std::string out(path);
  if (!path.ends_with('/')) out += '/';
  return out;
}

// Removes a single slash: "a//" becomes "a/", and "/" becomes "".
std::string cutLastSlash(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  return std::string(path);
}

// "dir/x.tar.gz" gives "x.tar"; a name without a dot gives "", because endCut then has no piece to
// keep.
std::string fullPathToFileNameAbsentExten(std::string_view path) {
  return endCut(ggetLast(path, "/"), ".");
}

// Takes what lies between the first marker and the second, or the end, and cuts it at its last
// dot: "a/Res/b/c.png" with "Res/" gives "b/c". Without a dot the result is "".
std::string pathToFileNameAbsentExtenFrom(std::string_view path, std::string_view marker) {
  const auto pieces = detail::splitViews(path, marker);
  if (pieces.size() < 2) {
    throw ArgumentOutOfRangeException("pathToFileNameAbsentExtenFrom: no \"" + std::string(marker) +
                                      "\" in \"" + std::string(path) + "\"");
  }
  const std::string_view piece = pieces[1];
  const std::size_t lastDot = piece.rfind('.');
  return std::string(
      detail::trimView(lastDot == std::string_view::npos ? std::string_view() : piece.substr(0, lastDot)));
}

// Writes the error's message only, with no call stack.
void printStackTrace(const std::exception& error) {
  log::write(error.what());
}

}  // namespace Kelvanes
}  // namespace core
