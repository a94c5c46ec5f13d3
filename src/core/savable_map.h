#pragma once
// SavableMap: the text-to-text Map that saved objects carry their maps in. The
// JSON writer does not write dictionaries, so the entries travel as two
// parallel lists, {"keys":[...],"vals":[...]}, refilled just before saving and
// turned back into entries just after loading, and only while Savables is bound
// to the live system object.
#include <algorithm>
#include <string>
#include <vector>

#include "core/map.h"
#include "core/per_boot.h"

namespace sys {
class ZorqSystem;
}

namespace core {

// Tells the save hooks of the whole game whether they may act, and gives the
// after-load hooks of saved objects the system object (for its data libraries).
// The save manager binds it before its first read or write; the system object
// unbinds it when it is destroyed, so `prepared` never sees a dead object.
// The binding belongs to the boot (core/per_boot.h).
struct Savables {
  struct Binding {
    sys::ZorqSystem* ZORQ = nullptr;
  };
  static sys::ZorqSystem*& ZORQ() { return PerBoot::current().get<Binding>().ZORQ; }
  static bool prepared() { return ZORQ() != nullptr; }
};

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
    for (std::size_t i = 0; i < n; ++i) set(keys[i], vals[i]);
  }
};

}  // namespace core
