#pragma once
// The preference store kept in memory (platform/pref_store.h): nothing outlives it. Tests can
// make its writes fail, as a full disk would, to see that a failed write keeps the old text.
#include <map>
#include <string>

#include "platform/pref_store.h"

namespace plat::headless {

class MemoryPrefStore final : public PrefStore {
 public:
  Read read(std::string_view key) override {
    Read r;
    if (const auto it = texts.find(std::string(key)); it != texts.end()) r.value = it->second;
    return r;
  }
  std::string write(std::string_view key, std::string_view value) override {
    if (!validKey(key)) return "not a preference key: \"" + std::string(key) + "\"";
    if (failWrites) return "cannot write " + std::string(key) + " (no space left on device)";
    texts[std::string(key)] = std::string(value);
    return {};
  }
  std::string keepAside(std::string_view key, std::string_view asideKey) override {
    const auto it = texts.find(std::string(key));
    if (it == texts.end()) return {};
    if (texts.count(std::string(asideKey))) return std::string(asideKey) + " is taken";
    texts[std::string(asideKey)] = it->second;
    texts.erase(std::string(key));
    return {};
  }
  bool holds(std::string_view key) override { return texts.count(std::string(key)) > 0; }
  std::string where() const override { return "memory"; }

  std::map<std::string, std::string> texts;
  bool failWrites = false;
};

}  // namespace plat::headless
