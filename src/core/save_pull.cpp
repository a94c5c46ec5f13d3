/*
 * Reads JSON text in one forward pass through a cursor that holds a position, a nesting depth and
 * the first syntax error. A caller peeks at the kind of the next value, then calls the matching
 * read method, which checks the value and moves the position past it. The error is sticky: once it
 * is set, peek gives BAD while expect and take refuse, so the loops built on them wind down by
 * themselves. The cursor points into the caller's text, which must outlive it.
 */
#include "core/save_pull.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core::save {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Gives 0 to 15, or -1 for anything that is not a hex digit: 'b' gives 11.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which readString has made sure of.
// Each trailing byte carries six bits: 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The length of the valid UTF-8 sequence at p (a byte of 0x80 or above), or 0.
std::size_t utf8At(const char* p, const char* end) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(p[k]); };
  const unsigned char b = at(0);
  std::size_t n = 0;
  // These limits hold for the second byte alone; later bytes may use the full 0x80 to 0xBF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    // After 0xE0 a lower second byte would be an overlong form, and after 0xED a higher one would
    // encode a surrogate.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    // The same for four bytes: below 0x90 is overlong, and above 0xF4 0x8F lies beyond U+10FFFF.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a cut-off text.
  if (static_cast<std::size_t>(end - p) < n) return 0;
  if (at(1) < lo || at(1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (at(k) < 0x80 || at(k) > 0xBF) return 0;
  return n;
}

}  // namespace

const char* tokenName(Token t) {
  switch (t) {
    case Token::OBJECT: return "object";
    case Token::ARRAY: return "array";
    case Token::STRING: return "string";
    case Token::NUMBER: return "number";
    case Token::BOOLEAN: return "boolean";
    case Token::NUL: return "null";
    case Token::BAD: break;
  }
  return "nothing readable";
}

void Cursor::fail(std::string_view why) {
  // The first error wins, so its byte offset is where the text broke and not where a caller
  // noticed.
  if (failed()) return;
  error_ = "at byte " + std::to_string(p_ - begin_) + ": " + std::string(why);
}

void Cursor::skipSpace() {
  while (p_ != end_ && isSpace(*p_)) ++p_;
}

Token Cursor::peek() {
  skipSpace();
  if (failed() || p_ == end_) return Token::BAD;
  // Judged by the first character alone: "txt" counts as BOOLEAN here and fails later in
  // readBoolean.
  switch (*p_) {
    case '{': return Token::OBJECT;
    case '[': return Token::ARRAY;
    case '"': return Token::STRING;
    case 't':
    case 'f': return Token::BOOLEAN;
    case 'n': return Token::NUL;
    default: return *p_ == '-' || isDigit(*p_) ? Token::NUMBER : Token::BAD;
  }
}

bool Cursor::expect(char c) {
  skipSpace();
  if (failed()) return false;
  if (p_ == end_ || *p_ != c) {
    fail(std::string("'") + c + "' expected");
    return false;
  }
  ++p_;
  return true;
}

bool Cursor::take(char c) {
  skipSpace();
  if (failed() || p_ == end_ || *p_ != c) return false;
  ++p_;
  return true;
}

bool Cursor::enter() {
  // 256 open levels pass and the 257th fails, which bounds the recursion of skipValue.
  if (++depth_ > MAX_DEPTH) {
    fail("nested too deeply");
    return false;
  }
  return true;
}

bool Cursor::readString(std::string& out) {
  if (!expect('"')) return false;
  // The old content is gone from here on, even when the read fails later.
  out.clear();
  while (true) {
    // Plain ASCII is gathered as a run and appended at once; the loop stops at a quote, a
    // backslash, a control character or a non-ASCII byte, each handled below.
    const char* run = p_;
    while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
           static_cast<unsigned char>(*p_) < 0x80)
      ++p_;
    out.append(run, p_);
    if (p_ == end_) {
      fail("a text without its end");
      return false;
    }
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return true;
    }
    if (c < 0x20) {
      fail("a control character in a text");
      return false;
    }
    if (c >= 0x80) {
      const std::size_t n = utf8At(p_, end_);
      if (n == 0) {
        fail("a text that is not UTF-8");
        return false;
      }
      out.append(p_, n);
      p_ += n;
      continue;
    }
    // An escape.
    if (++p_ == end_) {
      fail("a text without its end");
      return false;
    }
    const char e = *p_++;
    switch (e) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '/': out.push_back('/'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      case 'u': {
        const auto hex4 = [this](std::uint32_t& v) {
          // Moves the cursor only when all four digits are good: "00e9" gives 233.
          if (end_ - p_ < 4) return false;
          v = 0;
          for (int k = 0; k < 4; ++k) {
            const int h = hexValue(p_[k]);
            if (h < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(h);
          }
          p_ += 4;
          return true;
        };
        std::uint32_t cp = 0;
        if (!hex4(cp)) {
          fail("a \\u escape without four hex digits");
          return false;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          std::uint32_t low = 0;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
            fail("a lone surrogate in a text");
            return false;
          }
          p_ += 2;
          if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) {
            fail("a lone surrogate in a text");
            return false;
          }
          // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          fail("a lone surrogate in a text");
          return false;
        }
        appendUtf8(out, cp);
        break;
      }
      default: fail("an unknown escape in a text"); return false;
    }
  }
}

bool Cursor::readNumber(PulledNumber& out) {
  skipSpace();
  // The scan runs on q, so a malformed number is reported at its first character.
  const char* start = p_;
  const char* q = p_;
  if (q != end_ && *q == '-') ++q;
  if (q == end_ || !isDigit(*q)) {
    fail("a number expected");
    return false;
  }
  // A leading zero stands alone: of "01" only the 0 is taken, and the 1 then fails as a missing
  // comma or bracket.
  if (*q == '0') {
    ++q;
  } else {
    while (q != end_ && isDigit(*q)) ++q;
  }
  bool whole = true;
  if (q != end_ && *q == '.') {
    whole = false;
    ++q;
    if (q == end_ || !isDigit(*q)) {
      fail("a fraction without digits");
      return false;
    }
    while (q != end_ && isDigit(*q)) ++q;
  }
  if (q != end_ && (*q == 'e' || *q == 'E')) {
    whole = false;
    ++q;
    if (q != end_ && (*q == '+' || *q == '-')) ++q;
    if (q == end_ || !isDigit(*q)) {
      fail("an exponent without digits");
      return false;
    }
    while (q != end_ && isDigit(*q)) ++q;
  }
  p_ = q;
  if (whole) {
    // As the tree reader takes them: a signed number where it fits, an unsigned one above that,
    // a floating-point one beyond both.
    if (*start == '-') {
      std::int64_t v = 0;
      if (std::from_chars(start, q, v).ec == std::errc()) {
        out = PulledNumber{PulledNumber::Kind::SIGNED, v, 0, 0.0};
        return true;
      }
    } else {
      std::uint64_t v = 0;
      if (std::from_chars(start, q, v).ec == std::errc()) {
        // 9223372036854775807 is still SIGNED and 9223372036854775808 is UNSIGNED;
        // 18446744073709551616 fits neither and goes on to the double below.
        if (v <= static_cast<std::uint64_t>(INT64_MAX)) {
          out = PulledNumber{PulledNumber::Kind::SIGNED, static_cast<std::int64_t>(v), 0, 0.0};
        } else {
          out = PulledNumber{PulledNumber::Kind::UNSIGNED, 0, v, 0.0};
        }
        return true;
      }
    }
  }
  double d = 0.0;
  const auto r = std::from_chars(start, q, d);
  if (r.ec == std::errc::result_out_of_range) {
    // Beyond a double is no number the game writes; a value too small for one reads as 0.
    const std::string token(start, q);
    errno = 0;
    // from_chars reports too large and too small alike, so strtod tells them apart: 1e400 gives
    // infinity and fails, 1e-400 gives 0.
    d = std::strtod(token.c_str(), nullptr);
    if (std::isinf(d)) {
      fail("a number beyond a double");
      return false;
    }
  } else if (r.ec != std::errc()) {
    fail("a number expected");
    return false;
  }
  out = PulledNumber{PulledNumber::Kind::FLOAT, 0, 0, d};
  return true;
}

bool Cursor::readBoolean(bool& out) {
  skipSpace();
  // The length is tested before the view is made. Letters after the word are left for the next
  // expect or take to refuse.
  if (end_ - p_ >= 4 && std::string_view(p_, 4) == "true") {
    p_ += 4;
    out = true;
    return true;
  }
  if (end_ - p_ >= 5 && std::string_view(p_, 5) == "false") {
    p_ += 5;
    out = false;
    return true;
  }
  fail("true or false expected");
  return false;
}

bool Cursor::readNull() {
  skipSpace();
  if (end_ - p_ >= 4 && std::string_view(p_, 4) == "null") {
    p_ += 4;
    return true;
  }
  fail("null expected");
  return false;
}

// Skipped values are checked as strictly as read ones, so a bad escape or a number beyond a double
// in an undeclared member still fails the document.
bool Cursor::skipValue() {
  switch (peek()) {
    case Token::OBJECT: {
      if (!enter()) return false;
      expect('{');
      // The empty object is settled first because the loop demands a member each time round; so a
      // comma before the closing brace is an error.
      if (!take('}')) {
        std::string key;
        do {
          // A break here means the error is set, so the expect below does nothing and the result
          // is false.
          if (!readString(key) || !expect(':') || !skipValue()) break;
        } while (take(','));
        expect('}');
      }
      leave();
      return !failed();
    }
    case Token::ARRAY: {
      if (!enter()) return false;
      expect('[');
      if (!take(']')) {
        do {
          if (!skipValue()) break;
        } while (take(','));
        expect(']');
      }
      leave();
      return !failed();
    }
    case Token::STRING: {
      std::string ignored;
      return readString(ignored);
    }
    case Token::NUMBER: {
      PulledNumber ignored;
      return readNumber(ignored);
    }
    case Token::BOOLEAN: {
      bool ignored = false;
      return readBoolean(ignored);
    }
    case Token::NUL: return readNull();
    case Token::BAD: break;
  }
  fail(atEnd() ? "the text ends where a value belongs" : "no value where one belongs");
  return false;
}

}  // namespace core::save
