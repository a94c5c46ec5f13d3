#pragma once
// Text, path and diagnostic helpers of the Kelvanes library.
//
// Texts are UTF-8. Where a helper counts positions (substring) it counts UTF-16
// code units, as the game's data formats were written against; everything else
// works on whole characters or bytes, as noted.
//
// White space is the Unicode set: tab, line feed, vertical tab, form feed,
// carriage return, space, next line (U+0085), no-break space, the other space
// separators (U+1680, U+2000..U+200A, U+202F, U+205F, the ideographic space
// U+3000) and the line and paragraph separators (U+2028, U+2029).
//
// Null texts: a few helpers tell a missing text from the empty one. They take
// it as std::optional<std::string> (nullopt), as `const std::string*`
// (nullptr) or as a literal nullptr; every other text parameter is a
// std::string_view and cannot be null.
#include <concepts>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/diag_log.h"
#include "core/kelvanes_seq.h"
#include "core/map.h"

namespace core {

namespace detail {

template <class T>
inline constexpr bool kNullableText =
    std::is_same_v<T, std::optional<std::string>> || std::is_same_v<T, const std::string*> ||
    std::is_same_v<T, std::string*> || std::is_same_v<T, std::nullptr_t>;
template <class T>
concept NullableText = kNullableText<std::remove_cvref_t<T>>;

inline const std::string* textOrNull(const std::optional<std::string>& t) {
  return t ? &*t : nullptr;
}
inline const std::string* textOrNull(const std::string* t) {
  return t;
}
inline const std::string* textOrNull(std::nullptr_t) {
  return nullptr;
}

// The text of a sequence element: a text as it is, a null text as "".
template <class T>
std::string_view textOf(const T& x) {
  if constexpr (NullableText<T>) {
    const std::string* p = textOrNull(x);
    return p ? std::string_view(*p) : std::string_view();
  } else if constexpr (std::is_pointer_v<T>) {
    return x ? std::string_view(x) : std::string_view();  // const char*
  } else {
    return std::string_view(x);
  }
}

bool isWhiteSpace(char32_t c);

// The next code point of `s` from byte `i`, advancing `i`. A byte that does
// not start a well-formed sequence is consumed alone and reported as not ok.
char32_t decodeUtf8(std::string_view s, std::size_t& i, bool& ok);
void appendUtf8(std::string& out, char32_t c);

// The text without leading and trailing white space, as a view into it.
std::string_view trimView(std::string_view s);

// The pieces between the occurrences of `delimiter`, empty pieces kept, as
// views into `text`. An empty delimiter never occurs.
std::vector<std::string_view> splitViews(std::string_view text, std::string_view delimiter);

}  // namespace detail

// The number of UTF-16 code units that `text` takes (a character beyond the
// basic plane counts 2; a malformed byte counts 1).
int utf16Length(std::string_view text);

inline namespace Kelvanes {

// ---------------------------------------------------------------- cutting

// The pieces between the occurrences of the delimiter: k occurrences give k + 1
// pieces, empty ones included, nothing trimmed.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
// The last piece of split, untrimmed; the whole text without the delimiter.
std::string splitGetLast(std::string_view text, std::string_view delimiter);

std::string trim(std::string_view text);
// A new array of the texts, each trimmed (eager).
template <detail::SequenceLike R>
std::vector<std::string> trim(R&& texts) {
  std::vector<std::string> out;
  if (const long n = detail::knownCount(texts); n > 0) out.reserve(static_cast<std::size_t>(n));
  detail::iterate(texts, [&](const auto& t) { out.emplace_back(detail::trimView(detail::textOf(t))); });
  return out;
}

// Positions count UTF-16 code units. Throws ArgumentOutOfRangeException when
// start is negative, end is below start or end is beyond the length. A position
// inside a character that UTF-16 writes as two units falls back to that
// character's start.
std::string substring(std::string_view text, int start, int end);
// From start to the end; start equal to the length gives "".
std::string substring(std::string_view text, int start);

// The text without its first piece: split at the separator, trim each piece,
// and join the pieces from the second on, writing the separator only once
// something has been written. "" when the separator does not occur.
std::string startCut(std::string_view text, std::string_view separator);
// The same with the pieces from the first to the second-to-last.
std::string endCut(std::string_view text, std::string_view separator);

// Removes every "//" with the rest of its line; the line feed stays (a carriage
// return before it goes with the comment). "//" inside quotes or in an address
// such as "https://" is cut all the same.
std::string commentCut(std::string_view text);
// Replaces "\n\n" by "\n" until none is left. Lines ending "\r\n" are untouched.
std::string emptyLineCut(std::string_view text);
// Replaces every occurrence of `from` (plain text), left to right, by `to`; a replacement is not
// searched again. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Regular expressions use the ECMAScript syntax (groups as $1 in the
// replacement) and match bytes. An invalid expression throws ArgumentException.
std::string replaceFirst(std::string_view text, std::string_view regex, std::string_view replacement);

// Replaces each outermost group from `open` to its matching `close` by
// `prefix` + a running number, and maps each key to its group (brackets
// included). A stray close character makes the depth negative and the text
// after it stays outside until the depth is positive again; an unclosed group
// is dropped from both results. When open and close are the same character it
// always opens.
std::pair<std::string, Map<std::string, std::string>> replaceClosure(std::string_view text, char32_t open,
                                                                     char32_t close, char32_t prefix);

// ---------------------------------------------------------------- testing

// True only for the empty text; a null text is not empty.
inline bool isEmpty(std::string_view text) {
  return text.empty();
}
template <detail::NullableText T>
bool isEmpty(const T& text) {
  const std::string* p = detail::textOrNull(text);
  return p && p->empty();
}
// The negation: true for every text but "", null included.
inline bool isNotEmpty(std::string_view text) {
  return !text.empty();
}
template <detail::NullableText T>
bool isNotEmpty(const T& text) {
  return !isEmpty(text);
}

// Byte-wise (ordinal) comparison; true for the empty prefix.
inline bool startsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
// Occurrences of one character (code point).
int countChar(std::string_view text, char32_t c);
// Whether the expression matches anywhere in the text.
bool isMatch(std::string_view text, std::string_view regex);
// One or more ASCII letters or digits and nothing else, except that one final
// line feed is accepted, as a regular expression's end anchor does.
bool isAlphanumeric(std::string_view text);
// Lower case by the invariant Unicode mapping (not by any device language).
std::string toLowerCase(std::string_view text);

// ---------------------------------------------------------------- building

// The texts with the delimiter between neighbours; a null text counts as "".
template <detail::SequenceLike R>
std::string joining(R&& texts, std::string_view delimiter) {
  std::string out;
  bool first = true;
  detail::iterate(texts, [&](const auto& t) {
    if (!first) out += delimiter;
    first = false;
    out += detail::textOf(t);
  });
  return out;
}

// ---------------------------------------------------------------- paths

// The last piece, untrimmed.
std::string ggetLast(std::string_view path, std::string_view separator);
// The second-to-last piece, trimmed; ArgumentOutOfRangeException without the
// separator.
std::string ggetPreLast(std::string_view path, std::string_view separator);
// The name of the folder that holds the last piece of a "/" path.
std::string ggetLastFolderOf(std::string_view path);
std::string supplyLastSlash(std::string_view path);
// Drops one final "/", no more.
std::string cutLastSlash(std::string_view path);
// endCut(ggetLast(path, "/"), "."): the file name without its last extension.
std::string fullPathToFileNameAbsentExten(std::string_view path);
// The piece after the first `marker` (up to the next one, if any) without its
// last "."-separated piece, trimmed; ArgumentOutOfRangeException when the
// marker does not occur.
std::string pathToFileNameAbsentExtenFrom(std::string_view path, std::string_view marker);

// ---------------------------------------------------------------- diagnostics

// Does nothing: single texts were once printed here and the calls stayed.
inline void print(std::string_view) {}
// Writes the texts joined by "\r\n" as one log entry, then "EMPTY!!" when the
// sequence yields none (the sequence is enumerated twice).
template <detail::SequenceLike R>
void print(R&& texts) {
  log::write(joining(texts, "\r\n"));
  bool empty = true;
  detail::iterate(texts, [&](const auto&) { return empty = false; });
  if (empty) log::write("EMPTY!!");
}
// C++ errors carry no stack trace: their message is written instead.
void printStackTrace(const std::exception& error);

}  // namespace Kelvanes
}  // namespace core
