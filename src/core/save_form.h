#pragma once
// The save form of the game's saved classes.
//
// A saved class lists its saved fields once, in declaration order, under their
// saved names (odd spellings included: they are part of the stored format):
//
//   struct Wallet {
//     int coin = 0;
//     std::vector<std::string> ticketsForSave;
//     SavableMap countsForSave;
//     template <class F> void saveFields(F& f) {
//       f("coin", coin);
//       f("ticketsForSave", ticketsForSave);
//       f("countsForSave", countsForSave);
//     }
//     void OnBeforeSerialize();   // optional: fill the ...ForSave companions
//     void OnAfterDeserialize();  // optional: resolve them again
//   };
//
// Order of hooks: the writer calls an object's OnBeforeSerialize before it
// writes that object's fields (so a hook may make fresh nested objects whose
// own hooks run when the writer reaches them); the reader calls an object's
// OnAfterDeserialize after all its fields, nested objects included, have been
// read and their hooks have run.
//
// Field kinds: bool, integers, float/double, std::string, std::vector of a field
// kind, nested saved classes, and std::shared_ptr of a saved class (written as the
// object; read into a fresh one). A field missing from the document, or null,
// keeps the value the object already had. So does a field of the wrong JSON
// kind (a text where a number belongs, a number where a record belongs), and a
// number that its field cannot hold (a fraction or 1e10 in an int32, 40000 in
// an int16, 1e300 in a float): it is never cast or wrapped, and the log names
// the field ("user.items[2].count") and why. An element of a list that is of
// the wrong kind is left out of the list, with a log line. Members the record
// does not declare are ignored. 64-bit integers are read exactly (never through
// a double).
//
// Texts are written as UTF-8; bytes that are not valid UTF-8 are written as
// U+FFFD, so a broken name never makes the whole document unwritable.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/checked_number.h"
#include "core/diag_log.h"

namespace core {

using Json = nlohmann::ordered_json;

namespace save {

struct JsonWriter;
struct JsonReader;

template <class T>
concept SavedClass = requires(T& t, JsonWriter& w) {
  t.saveFields(w);
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
// Shared objects (entries whose identity matters, as in a list of owned items) save as the object.
template <class T>
struct IsShared : std::false_type {};
template <class U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};

template <class T>
Json write(T& value);
// where: the field's path in the document, for messages.
template <class T>
void read(const Json& j, T& value, const std::string& where = {});
struct Path;

// Where a number that does not fit its field is told.
inline void refuse(const std::string& where, const std::string& problem) {
  core::log::write("saved document: field \"" + where + "\": " + problem + "; the value stays as it was");
}

// Where a member of the wrong JSON kind is told.
inline void refuseKind(const std::string& where, const char* expected, const Json& j) {
  core::log::write("saved document: field \"" + where + "\": " + j.type_name() + " where " + expected +
                   " belongs; the value stays as it was");
}

// Whether a JSON value is of the kind a field of type T reads.
template <class T>
bool kindFits(const Json& j);

// The value of a JSON number for a field of type T, or the reason it does not fit.
template <class T>
checked::Parsed<T> numberFor(const Json& j) {
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) return checked::narrow<T>(j.get<std::uint64_t>());
    if (j.is_number_integer()) return checked::narrow<T>(j.get<std::int64_t>());
    return checked::integerOf<T>(j.get<double>());
  } else if constexpr (std::is_same_v<T, float>) {
    return checked::floatOf(j.get<double>());
  } else {
    return checked::Parsed<T>::of(j.get<T>());
  }
}

struct JsonWriter {
  Json* out;
  template <class T>
  JsonWriter& operator()(const char* name, T& field) {
    (*out)[name] = write(field);
    return *this;
  }
};

// Where a value sits in the document ("user.items[2].count"), spelt out only for a message: a
// document is read without building a text per field.
struct Path {
  const Path* parent = nullptr;
  const char* name = nullptr;  // a member's name, or null for an element of a list
  std::size_t index = 0;
  std::string text() const {
    std::string out = parent ? parent->text() : std::string();
    if (name) {
      if (!out.empty()) out += '.';
      out += name;
    } else if (parent) {
      out += "[" + std::to_string(index) + "]";
    }
    return out;
  }
};

template <class T>
void readAt(const Json& j, T& value, const Path& where);

struct JsonReader {
  const Json* in;
  const Path* where;  // the object being read
  template <class T>
  JsonReader& operator()(const char* name, T& field) {
    auto it = in->find(name);
    if (it != in->end()) readAt(*it, field, Path{where, name, 0});
    return *this;
  }
};

template <class T>
Json write(T& value) {
  if constexpr (SavedClass<T>) {
    if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
    Json obj = Json::object();
    JsonWriter w{&obj};
    value.saveFields(w);
    return obj;
  } else if constexpr (IsVector<T>::value) {
    Json arr = Json::array();
    for (auto& e : value) arr.push_back(write(e));
    return arr;
  } else if constexpr (IsShared<T>::value) {
    return value ? write(*value) : Json();
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

template <class T>
bool kindFits(const Json& j) {
  if constexpr (SavedClass<T> || IsShared<T>::value) {
    return j.is_object();
  } else if constexpr (IsVector<T>::value) {
    return j.is_array();
  } else if constexpr (std::is_same_v<T, bool>) {
    return j.is_boolean();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return j.is_number();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return j.is_string();
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

template <class T>
const char* kindName() {
  if constexpr (SavedClass<T> || IsShared<T>::value) {
    return "an object";
  } else if constexpr (IsVector<T>::value) {
    return "a list";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "true or false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return "a number";
  } else {
    return "a text";
  }
}

template <class T>
void readAt(const Json& j, T& value, const Path& where) {
  if (j.is_null()) return;
  if (!kindFits<T>(j)) {
    const std::string at = where.text();
    refuseKind(at.empty() ? std::string("(document)") : at, kindName<T>(), j);
    return;
  }
  if constexpr (SavedClass<T>) {
    JsonReader r{&j, &where};
    value.saveFields(r);
    if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
  } else if constexpr (IsShared<T>::value) {
    // A fresh object, read from the document alone.
    auto made = std::make_shared<typename T::element_type>();
    readAt(j, *made, where);
    value = std::move(made);
  } else if constexpr (IsVector<T>::value) {
    value.clear();
    value.reserve(j.size());
    std::size_t index = 0;
    for (const auto& e : j) {
      const Path at{&where, nullptr, index++};
      using E = typename T::value_type;
      if (!kindFits<E>(e)) {
        refuseKind(at.text(), kindName<E>(), e);
        continue;
      }
      if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
        // A number its element cannot hold is left out, like an element of the wrong kind.
        const checked::Parsed<E> number = numberFor<E>(e);
        if (!number) {
          core::log::write("saved document: field \"" + at.text() + "\": " + number.problem +
                           "; left out of the list");
          continue;
        }
        value.push_back(*number);
      } else {
        E item{};
        readAt(e, item, at);
        value.push_back(std::move(item));
      }
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    value = j.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    const checked::Parsed<T> number = numberFor<T>(j);
    if (number) {
      value = *number;
    } else {
      refuse(where.text(), number.problem);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = j.get<std::string>();
  }
}

template <class T>
void read(const Json& j, T& value, const std::string& where) {
  // A named start keeps its text alive for the messages below it.
  const Path root{nullptr, where.empty() ? nullptr : where.c_str(), 0};
  readAt(j, value, root);
}

// Direct text writing: the same document as dump() of write(), without building the tree.
void appendJsonString(std::string& out, std::string_view text);

struct TextWriter {
  std::string* out;
  bool first = true;
  template <class T>
  TextWriter& operator()(const char* name, T& field);
};

template <class T>
void writeText(T& value, std::string& out) {
  if constexpr (SavedClass<T>) {
    if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
    out.push_back('{');
    TextWriter w{&out};
    value.saveFields(w);
    out.push_back('}');
  } else if constexpr (IsVector<T>::value) {
    out.push_back('[');
    bool first = true;
    for (auto& e : value) {
      if (!first) out.push_back(',');
      first = false;
      writeText(e, out);
    }
    out.push_back(']');
  } else if constexpr (IsShared<T>::value) {
    if (value) {
      writeText(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    out += Json(value).dump();
  } else if constexpr (std::is_same_v<T, std::string>) {
    appendJsonString(out, value);
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

template <class T>
TextWriter& TextWriter::operator()(const char* name, T& field) {
  if (!first) out->push_back(',');
  first = false;
  // Saved names are plain identifiers: nothing to escape.
  out->push_back('"');
  out->append(name);
  out->append("\":");
  writeText(field, *out);
  return *this;
}

}  // namespace save

// Compact JSON text of a document; invalid UTF-8 in its texts written as U+FFFD.
inline std::string jsonText(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Writes a saved object as JSON text (compact), running the before-save hooks.
template <save::SavedClass T>
std::string toJsonText(T& obj) {
  std::string out;
  out.reserve(256);
  save::writeText(obj, out);
  return out;
}

// Reads JSON text into a saved object, running the after-load hooks. Returns
// false (and leaves the object as it was) when the text is not a JSON object;
// the log then says where the text broke (source names it).
template <save::SavedClass T>
bool fromJsonText(std::string_view text, T& obj, std::string_view source = "saved document") {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {  // parse errors, and numbers beyond a double (2e1800)
    core::log::write(std::string(source) + ": not JSON: " + e.what());
    return false;
  }
  if (!j.is_object()) {
    core::log::write(std::string(source) + ": not a JSON object");
    return false;
  }
  save::read(j, obj);
  return true;
}

}  // namespace core
