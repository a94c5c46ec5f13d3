/*
 * Tests a map that enumerates in the order keys were first stored. Overwriting a value keeps the
 * key's place, while removing a key and adding it again moves it to the end. The entries helper
 * flattens a map into a vector of pairs, so one comparison covers keys, values and order.
 */
#include "core/linked_hash_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LHM = core::LinkedHashMap<std::string, int>;

std::vector<std::pair<std::string, int>> entries(const LHM& m) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [k, v] : m) out.emplace_back(k, v);
  return out;
}

TEST(LinkedHashMap, PositionRules) {
  LHM a{{"A", 1}, {"B", 2}, {"C", 3}};
  a.Remove("B");
  a.Add("B", 4);
  EXPECT_EQ(a.Keys(), (std::vector<std::string>{"A", "C", "B"}));

  LHM b{{"A", 1}, {"B", 2}, {"C", 3}};
  b.set("A", 9);
  EXPECT_EQ(entries(b), (std::vector<std::pair<std::string, int>>{{"A", 9}, {"B", 2}, {"C", 3}}));

  LHM c{{"A", 1}, {"B", 2}, {"C", 3}};
  c.Remove("A");
  c.Add("D", 4);  // no reuse of the freed place
  EXPECT_EQ(c.Keys(), (std::vector<std::string>{"B", "C", "D"}));

  // A repeated key overwrites instead of throwing as Add does: the second "A" changes the value to
  // 3 but keeps first place.
  auto fromSeq = LHM::from(std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}, {"A", 3}});
  EXPECT_EQ(entries(fromSeq), (std::vector<std::pair<std::string, int>>{{"A", 3}, {"B", 2}}));
}

TEST(LinkedHashMap, StrictLookupAndFailedAdd) {
  LHM m{{"A", 1}, {"B", 2}};
  EXPECT_THROW(m["Q"], core::KeyNotFoundException);
  int out = -1;
  EXPECT_FALSE(m.TryGetValue("Q", out));
  // A miss resets the output to 0, so a fallback put there beforehand is lost.
  EXPECT_EQ(out, 0);
  EXPECT_THROW(m.Add("A", 5), core::DuplicateKeyException);
  EXPECT_EQ(entries(m), (std::vector<std::pair<std::string, int>>{{"A", 1}, {"B", 2}}));
  EXPECT_THROW(LHM(-1), core::ArgumentOutOfRangeException);
  core::LinkedHashMap<const int*, int> byPtr;
  EXPECT_THROW(byPtr.set(nullptr, 1), core::ArgumentNullException);
  EXPECT_THROW(byPtr.ContainsKey(nullptr), core::ArgumentNullException);
}

TEST(LinkedHashMap, KeysAreCopiesAndEntryOperations) {
  LHM m{{"A", 1}, {"B", 2}};
  auto keys = m.Keys();
  m.Remove("A");
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
  m.set("A", 1);
  // Removing by pair needs the value to match too; 5 is not 1, so the entry stays.
  EXPECT_FALSE(m.Remove(std::pair<const std::string, int>{"A", 5}));
  EXPECT_TRUE(m.ContainsKey("A"));
  EXPECT_TRUE(m.Contains({"A", 1}));
  EXPECT_TRUE(m.Remove(std::pair<const std::string, int>{"A", 1}));
  EXPECT_FALSE(m.ContainsKey("A"));
}

TEST(LinkedHashMap, ChangingDuringEnumerationFails) {
  LHM m{{"A", 1}, {"B", 2}};
  auto store = [&] {
    for (const auto& [k, v] : m) m.set(k, v + 1);
  };
  // Even overwriting the value of a present key counts as a change and breaks the running loop.
  EXPECT_THROW(store(), core::InvalidOperationException);
  for (const auto& k : m.Keys()) m.Remove(k);  // a copy may be walked while the map changes
  EXPECT_EQ(m.Count(), 0);
}

}  // namespace
