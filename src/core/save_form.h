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
// kind, and nested saved classes. A field missing from the document, or of the
// wrong JSON kind, keeps the value the object already had.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class T>
Json write(T& value);
template <class T>
void read(const Json& j, T& value);

struct JsonWriter {
  Json* out;
  template <class T>
  JsonWriter& operator()(const char* name, T& field) {
    (*out)[name] = write(field);
    return *this;
  }
};

struct JsonReader {
  const Json* in;
  template <class T>
  JsonReader& operator()(const char* name, T& field) {
    auto it = in->find(name);
    if (it != in->end()) read(*it, field);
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
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

template <class T>
void read(const Json& j, T& value) {
  if constexpr (SavedClass<T>) {
    if (!j.is_object()) return;
    JsonReader r{&j};
    value.saveFields(r);
    if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return;
    value.clear();
    for (const auto& e : j) {
      typename T::value_type item{};
      read(e, item);
      value.push_back(std::move(item));
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) value = j.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (j.is_number()) value = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) value = j.get<std::string>();
  } else {
    static_assert(!sizeof(T), "not a saved field kind");
  }
}

}  // namespace save

// Writes a saved object as JSON text (compact), running the before-save hooks.
template <save::SavedClass T>
std::string toJsonText(T& obj) {
  return save::write(obj).dump();
}

// Reads JSON text into a saved object, running the after-load hooks. Returns
// false (and leaves the object as it was) when the text is not a JSON object.
template <save::SavedClass T>
bool fromJsonText(std::string_view text, T& obj) {
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return false;
  save::read(j, obj);
  return true;
}

}  // namespace core
