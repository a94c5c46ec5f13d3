#pragma once
// OwnerKeys: the pool of render keys handed to owners in turn.
//
// Every owner draws under a text key of its own ("owner0" .. "owner399"), and
// the keys of its shadow, area, weapon, mark and body parts are built from it.
// Keys are handed out by a counter that is never reset, so the 401st owner
// gets the first key again; the draw manager reuses a key's sprite once it has
// not been drawn for two publishes. The counter belongs to one boot: two
// boots (or two test fights) in one process each count from 0.
#include <cstdint>
#include <string>
#include <vector>

namespace fight {

class OwnerKeys {
 public:
  static constexpr std::int32_t KEY_COUNT = 400;

  // "owner{0}" for 0 .. 399; the same list every call.
  static const std::vector<std::string>& uniqueKeyList();

  // The key at count modulo 400; count then grows by one.
  const std::string& next();
  // Owners made so far.
  std::int64_t count() const { return count_; }

 private:
  std::int64_t count_ = 0;
};

}  // namespace fight
