#pragma once
// The save form's streaming reader: reads JSON text straight into a saved object, field by
// field, without building the document tree first. It keeps the tree reader's rules
// (core/save_form.h): a member that is missing or null keeps its value, one of the wrong kind or
// a number its field cannot hold is logged and keeps it too, a list element of the wrong kind is
// left out, members nobody declares are skipped, the after-load hook of a record runs after its
// members (nested records' hooks first). The text must be one JSON object and nothing else; on a
// syntax error the object is left partly read, so read into a fresh object (readJsonTextInto).
//
// Why: the saved user document is read whole at every load, and building the tree cost more than
// reading the fields themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save_form.h"

namespace core::save {

// What the next value of the text is, by its first character.
enum class Token : std::uint8_t { OBJECT, ARRAY, STRING, NUMBER, BOOLEAN, NUL, BAD };

struct PulledNumber {
  enum class Kind : std::uint8_t { SIGNED, UNSIGNED, FLOAT } kind = Kind::SIGNED;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0.0;
};

// The text being read, and the first syntax error met (reading stops there).
class Cursor {
 public:
  static constexpr int MAX_DEPTH = 256;

  explicit Cursor(std::string_view text) : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string_view why);

  void skipSpace();
  // The kind of the value at the cursor (white space skipped).
  Token peek();
  // Consumes `c` (after white space); a syntax error when it is not there.
  bool expect(char c);
  // Consumes `c` when it is next (after white space).
  bool take(char c);
  bool atEnd() {
    skipSpace();
    return p_ == end_;
  }
  bool readString(std::string& out);
  bool readNumber(PulledNumber& out);
  bool readBoolean(bool& out);
  bool readNull();
  // Skips one value of any kind.
  bool skipValue();
  // Nesting: false (and a syntax error) beyond MAX_DEPTH.
  bool enter();
  void leave() { --depth_; }

 private:
  const char* p_;
  const char* begin_;
  const char* end_;
  int depth_ = 0;
  std::string error_;
};

const char* tokenName(Token t);

// The value of a pulled number for a field of type T, or the reason it does not fit.
template <class T>
checked::Parsed<T> numberOf(const PulledNumber& n) {
  if constexpr (std::is_integral_v<T>) {
    if (n.kind == PulledNumber::Kind::UNSIGNED) return checked::narrow<T>(n.u);
    if (n.kind == PulledNumber::Kind::SIGNED) return checked::narrow<T>(n.i);
    return checked::integerOf<T>(n.d);
  } else {
    const double d = n.kind == PulledNumber::Kind::FLOAT      ? n.d
                     : n.kind == PulledNumber::Kind::UNSIGNED ? static_cast<double>(n.u)
                                                              : static_cast<double>(n.i);
    if constexpr (std::is_same_v<T, float>) {
      return checked::floatOf(d);
    } else {
      return checked::Parsed<T>::of(d);
    }
  }
}

template <class T>
bool tokenFits(Token t) {
  if constexpr (SavedClass<T> || IsShared<T>::value) {
    return t == Token::OBJECT;
  } else if constexpr (IsVector<T>::value) {
    return t == Token::ARRAY;
  } else if constexpr (std::is_same_v<T, bool>) {
    return t == Token::BOOLEAN;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return t == Token::NUMBER;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return t == Token::STRING;
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

inline void refusePulled(const Path& where, const char* expected, Token got) {
  const std::string at = where.text();
  core::log::write("saved document: field \"" + (at.empty() ? std::string("(document)") : at) + "\": " +
                   tokenName(got) + " where " + expected + " belongs; the value stays as it was");
}

template <class T>
void pull(Cursor& c, T& value, const Path& where);

struct PullReader {
  Cursor* c;
  const std::string* key;
  const Path* where;
  bool matched = false;
  template <class T>
  PullReader& operator()(const char* name, T& field) {
    if (!matched && *key == name) {
      matched = true;
      pull(*c, field, Path{where, name, 0});
    }
    return *this;
  }
};

template <class T>
void pull(Cursor& c, T& value, const Path& where) {
  const Token t = c.peek();
  if (c.failed()) return;
  if (t == Token::NUL) {
    c.readNull();
    return;
  }
  if (!tokenFits<T>(t)) {
    if (t != Token::BAD) refusePulled(where, kindName<T>(), t);
    c.skipValue();
    return;
  }
  if constexpr (SavedClass<T>) {
    if (!c.enter()) return;
    c.expect('{');
    if (!c.take('}')) {
      std::string key;
      do {
        if (!c.readString(key) || !c.expect(':')) break;
        PullReader r{&c, &key, &where};
        value.saveFields(r);
        if (!r.matched) c.skipValue();
        if (c.failed()) break;
      } while (c.take(','));
      if (!c.failed()) c.expect('}');
    }
    c.leave();
    if (c.failed()) return;
    if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
  } else if constexpr (IsShared<T>::value) {
    // A fresh object, read from the document alone.
    auto made = std::make_shared<typename T::element_type>();
    pull(c, *made, where);
    if (!c.failed()) value = std::move(made);
  } else if constexpr (IsVector<T>::value) {
    using E = typename T::value_type;
    if (!c.enter()) return;
    c.expect('[');
    value.clear();
    if (!c.take(']')) {
      std::size_t index = 0;
      do {
        const Path at{&where, nullptr, index++};
        const Token et = c.peek();
        if (c.failed()) break;
        if (!tokenFits<E>(et)) {
          refusePulled(at, kindName<E>(), et);
          c.skipValue();
          continue;
        }
        if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
          // A number its element cannot hold is left out, like an element of the wrong kind.
          PulledNumber n;
          if (!c.readNumber(n)) break;
          const checked::Parsed<E> number = numberOf<E>(n);
          if (!number) {
            core::log::write("saved document: field \"" + at.text() + "\": " + number.problem +
                             "; left out of the list");
            continue;
          }
          value.push_back(*number);
        } else {
          E item{};
          pull(c, item, at);
          if (c.failed()) break;
          value.push_back(std::move(item));
        }
      } while (c.take(','));
      if (!c.failed()) c.expect(']');
    }
    c.leave();
  } else if constexpr (std::is_same_v<T, bool>) {
    c.readBoolean(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    PulledNumber n;
    if (!c.readNumber(n)) return;
    const checked::Parsed<T> number = numberOf<T>(n);
    if (number) {
      value = *number;
    } else {
      refuse(where.text(), number.problem);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Straight into the field: a text that breaks the document breaks the whole read anyway.
    c.readString(value);
  }
}

}  // namespace core::save

namespace core {

// Reads JSON text into a fresh saved object, running the after-load hooks. False, with a log
// line naming `source` and where the text broke, when the text is not one JSON object; the
// object is then partly read and should be dropped.
template <save::SavedClass T>
bool readJsonTextInto(std::string_view text, T& obj, std::string_view source = "saved document") {
  save::Cursor c(text);
  if (c.peek() != save::Token::OBJECT) {
    core::log::write(std::string(source) + (c.peek() == save::Token::BAD || c.atEnd() ? ": not JSON" : ": not a JSON object"));
    return false;
  }
  save::pull(c, obj, save::Path{});
  if (!c.failed() && !c.atEnd()) c.fail("more after the document");
  if (c.failed()) {
    core::log::write(std::string(source) + ": not JSON: " + c.error());
    return false;
  }
  return true;
}

}  // namespace core
