#pragma once
// SavableMap: the text-to-text Map that saved objects carry their maps in. The
// JSON writer does not write dictionaries, so the entries travel as two
// parallel lists, {"keys":[...],"vals":[...]}, refilled just before saving and
// turned back into entries just after loading, and only while a document is
// written or read (core/save_context.h).
#include <algorithm>
#include <string>
#include <vector>

#include "core/map.h"
#include "core/save_context.h"

namespace core {

class SavableMap : public Map<std::string, std::string> {
 public:
  SavableMap() = default;
  explicit SavableMap(const Map<std::string, std::string>& source) : Map(source) {}

  std::vector<std::string> keys;
  std::vector<std::string> vals;

  template <class F>
  void saveFields(F& f) {
    f("keys", keys);
    f("vals", vals);
  }

  void OnBeforeSerialize() {
    if (!Savables::prepared()) return;
    keys.clear();
    vals.clear();
    keys.reserve(static_cast<std::size_t>(Count()));
    vals.reserve(static_cast<std::size_t>(Count()));
    for (const auto& [k, v] : *this) {
      keys.push_back(k);
      vals.push_back(v);
    }
  }

  // Unequal lists use the pairs up to the shorter length; a repeated key takes
  // the last value at the place of its first occurrence.
  void OnAfterDeserialize() {
    if (!Savables::prepared()) return;
    Clear();
    const std::size_t n = std::min(keys.size(), vals.size());
    reserve(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) set(keys[i], vals[i]);
  }
};

}  // namespace core
