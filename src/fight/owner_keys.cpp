/*
 * Deals render keys in rotation from one list shared by all counters.
 */
#include "fight/owner_keys.h"

namespace fight {

const std::vector<std::string>& OwnerKeys::uniqueKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> list;
    list.reserve(KEY_COUNT);
    for (std::int32_t i = 0; i < KEY_COUNT; ++i) list.push_back("owner" + std::to_string(i));
    return list;
  }();
  return keys;
}

const std::string& OwnerKeys::next() {
  // At count 399 this gives "owner399"; at 400 the remainder is 0, so "owner0" returns.
  const std::string& key = uniqueKeyList()[static_cast<std::size_t>(count_ % KEY_COUNT)];
  ++count_;
  return key;
}

}  // namespace fight
