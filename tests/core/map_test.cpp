/*
 * Tests a hash map and a hash set that enumerate by storage place and not by time of insertion. A
 * removal frees a place and the next new key takes the one freed last, so the order depends on the
 * history of removals as well as of additions. The run helper replays a script of steps on a fresh
 * map and keysOf reads the resulting order back. Other tests cover lookups that miss, failed
 * stores, copies and changes made during enumeration.
 */
#include "core/map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::Map;

// A small vector-like value type: its default is the zero vector.
struct Vec3 {
  double x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

std::vector<std::string> keysOf(const Map<std::string, int>& m) {
  std::vector<std::string> out;
  for (const auto& k : m.Keys()) out.push_back(k);
  return out;
}

// Each step: "+X" stores X, "-X" removes X, "clear" clears.
std::vector<std::string> run(const std::vector<std::string>& steps) {
  Map<std::string, int> m;
  int n = 0;
  for (const auto& s : steps) {
    // This must be tested first, because "clear" has no sign in front and would otherwise fall
    // through to Remove as the key "lear".
    if (s == "clear") {
      m.Clear();
    } else if (s[0] == '+') {
      m.set(s.substr(1), ++n);
    } else {
      m.Remove(s.substr(1));
    }
  }
  return keysOf(m);
}

TEST(Map, EnumerationOrderFollowsPlaces) {
  struct Case {
    std::vector<std::string> steps;
    std::vector<std::string> order;
  };
  // In the third row A frees place 0 and then C frees place 2, so D takes 2 and E takes 0, giving
  // E, B, D. Removing every key one by one keeps the free places and so reverses the next three
  // keys, whereas Clear forgets them.
  const Case cases[] = {
      {{"+A", "+B", "+C"}, {"A", "B", "C"}},
      {{"+A", "+B", "+C", "-B", "+D"}, {"A", "D", "C"}},
      {{"+A", "+B", "+C", "-A", "-C", "+D", "+E"}, {"E", "B", "D"}},
      {{"+A", "+B", "+C", "-A", "-B", "-C", "+X", "+Y", "+Z"}, {"Z", "Y", "X"}},
      {{"+A", "+B", "+C", "clear", "+X", "+Y", "+Z"}, {"X", "Y", "Z"}},
      {{"+A", "+B", "+A"}, {"A", "B"}},
      {{"+A", "-Q", "+B"}, {"A", "B"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.order) << ::testing::PrintToString(c.steps);
}

TEST(Map, OrderSurvivesGrowth) {
  Map<int, int> m;
  for (int i = 0; i < 100; ++i) m.set(i, i);
  m.Remove(10);
  m.Remove(50);
  for (int i = 100; i < 200; ++i) m.set(i, i);  // 100 -> place 50, 101 -> place 10
  std::vector<int> order;
  for (const auto& [k, v] : m) order.push_back(k);
  // 100 keys less 2 removed plus 100 more make 198. Keys 100 and 101 use up the two free places,
  // so 102 is the first to be appended, at place 100.
  ASSERT_EQ(order.size(), 198u);
  EXPECT_EQ(order[10], 101);
  EXPECT_EQ(order[50], 100);
  EXPECT_EQ(order[99], 99);
  EXPECT_EQ(order[100], 102);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(m.ContainsKey(i), i != 10 && i != 50);
}

TEST(Map, LookupsGiveDefaultsAndNeverInsert) {
  Map<const int*, bool> flags;
  int effect = 0;
  EXPECT_FALSE(flags[&effect]);
  // Looking up a null key is allowed and gives the default, although storing under one throws.
  EXPECT_FALSE(flags[nullptr]);
  Map<int, Vec3> coords;
  EXPECT_EQ(coords[7], Vec3{});
  Map<std::string, const std::string*> objects;
  EXPECT_EQ(objects["x"], nullptr);
  Map<std::string, double> d;
  EXPECT_EQ(d["missing"], 0.0);
  // Counts cannot be negative, so a sum of 0 proves that none of the lookups above added an entry.
  EXPECT_EQ(flags.Count() + coords.Count() + objects.Count() + d.Count(), 0);
}

TEST(Map, NullKeysAndDuplicateAddFail) {
  Map<const int*, int> m;
  EXPECT_THROW(m.set(nullptr, 1), core::ArgumentNullException);
  EXPECT_THROW(m.Add(nullptr, 1), core::ArgumentNullException);
  EXPECT_EQ(m.Count(), 0);
  int a = 0;
  m.Add(&a, 1);
  EXPECT_THROW(m.Add(&a, 2), core::DuplicateKeyException);
  // The failed Add must leave the first value in place.
  EXPECT_EQ(m[&a], 1);
  int b = 0;
  EXPECT_THROW(m.at(&b), core::KeyNotFoundException);
}

TEST(Map, StoreUnderPresentKeyKeepsPlaceAndCount) {
  Map<std::string, int> m{{"A", 1}, {"B", 2}, {"C", 3}};
  m.set("A", 10);
  EXPECT_EQ(keysOf(m), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(m["A"], 10);
  int out = -1;
  EXPECT_TRUE(m.TryGetValue("B", out));
  EXPECT_EQ(out, 2);
  EXPECT_FALSE(m.TryGetValue("Q", out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(m.ContainsValue(3));
  EXPECT_FALSE(m.ContainsValue(4));
}

TEST(Map, Matches) {
  using M = Map<std::string, int>;
  // Order plays no part: two maps match when they have the same number of entries and the same
  // value under each key.
  EXPECT_TRUE((M{{"a", 1}, {"b", 2}}).matches(M{{"b", 2}, {"a", 1}}));
  EXPECT_FALSE((M{{"a", 1}, {"b", 2}}).matches(M{{"a", 1}}));
  EXPECT_FALSE((M{{"a", 1}, {"b", 2}}).matches(M{{"a", 1}, {"b", 3}}));
  EXPECT_FALSE((M{{"a", 1}}).matches(M{{"b", 1}}));
}

TEST(Map, CopyCompactsFreedPlaces) {
  Map<std::string, int> m{{"A", 1}, {"B", 2}, {"C", 3}};
  m.Remove("A");
  // Copying packs the entries together, B to place 0 and C to place 1, so D goes third. In the
  // original, D takes the place that A left.
  Map<std::string, int> copy(m);
  copy.set("D", 4);  // the copy has no free place to reuse
  EXPECT_EQ(keysOf(copy), (std::vector<std::string>{"B", "C", "D"}));
  m.set("D", 4);
  EXPECT_EQ(keysOf(m), (std::vector<std::string>{"D", "B", "C"}));
}

TEST(Map, ChangingDuringEnumerationFails) {
  Map<std::string, int> m{{"A", 1}, {"B", 2}};
  auto remove = [&] {
    for (const auto& [k, v] : m) m.Remove(k);
  };
  // The first removal itself succeeds; the loop fails when it tries to move on to the next entry.
  EXPECT_THROW(remove(), core::InvalidOperationException);
  Map<std::string, int> m2{{"A", 1}, {"B", 2}};
  auto overwrite = [&] {
    for (const auto& [k, v] : m2) m2.set(k, v + 1);
  };
  EXPECT_THROW(overwrite(), core::InvalidOperationException);
}

TEST(Map, PairAndTupleKeys) {
  Map<std::pair<int, int>, std::string> byPair;
  byPair.set({1, 2}, "a");
  // The standard library has no std::hash for pairs or tuples, so core has to supply one. The
  // parts are ordered: (2, 1) is a different key from (1, 2).
  EXPECT_EQ(byPair[std::make_pair(1, 2)], "a");
  EXPECT_EQ(byPair[std::make_pair(2, 1)], "");
  Map<std::tuple<int, int, int>, int> byTriple;
  byTriple.set({1, 2, 3}, 9);
  EXPECT_EQ(byTriple[std::make_tuple(1, 2, 3)], 9);
}

TEST(ConcurrentHashSet, EmptiedByRemovalsStartsAgain) {
  // Once the last element is gone the set forgets its free places, so X, Y, Z come out in order.
  // The Map emptied in the same way above gives Z, Y, X.
  core::ConcurrentHashSet<std::string> s{"A", "B", "C"};
  s.Remove("A");
  s.Remove("B");
  s.Remove("C");
  s.Add("X");
  s.Add("Y");
  s.Add("Z");
  std::vector<std::string> order(s.begin(), s.end());
  EXPECT_EQ(order, (std::vector<std::string>{"X", "Y", "Z"}));
  // Storing an element that is already present changes nothing in the count.
  s.set("X");
  EXPECT_EQ(s.Count(), 3);
  core::ConcurrentHashSet<std::string> partial{"A", "B", "C"};
  partial.Remove("A");
  partial.Add("D");  // not emptied: the freed place is reused
  EXPECT_EQ((std::vector<std::string>(partial.begin(), partial.end())),
            (std::vector<std::string>{"D", "B", "C"}));
}

}  // namespace
