/*
 * Checks that a SavableMap is written to JSON as two parallel lists, keys and vals, and that
 * reading them rebuilds the same entries in the same order. core::toJsonText and
 * core::fromJsonText rely on hooks to move entries between the map and its lists. Those hooks work
 * while a save context is open, so a test that expects a conversion holds a Bound first, and one
 * test leaves it out on purpose. The last tests nest the map in an owner with hooks of its own and
 * feed in unusable input.
 */
#include "core/savable_map.h"

#include <gtest/gtest.h>

#include "core/save_form.h"

namespace {

using core::SavableMap;
// Opens the save context for the test's duration, as a document's writer and reader do.
struct Bound {
  core::SaveContext::Scope saving{core::SaveContext::current()};
};

std::vector<std::pair<std::string, std::string>> entries(const SavableMap& m) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : m) out.emplace_back(k, v);
  return out;
}

SavableMap readBack(const std::string& json) {
  SavableMap m;
  // An entry from before the read shows whether reading replaces or merges: OLD in the result
  // would make the callers' comparisons fail.
  m.set("OLD", "x");
  EXPECT_TRUE(core::fromJsonText(json, m));
  return m;
}

TEST(SavableMap, WritesTwoListsInEnumerationOrder) {
  Bound bound;
  SavableMap m;
  m.set("A", "1");
  m.set("B", "2");
  EXPECT_EQ(core::toJsonText(m), R"({"keys":["A","B"],"vals":["1","2"]})");
  SavableMap empty;
  EXPECT_EQ(core::toJsonText(empty), R"({"keys":[],"vals":[]})");
  m.Remove("A");
  m.set("C", "3");  // takes A's freed place
  EXPECT_EQ(core::toJsonText(m), R"({"keys":["C","B"],"vals":["3","2"]})");
  EXPECT_EQ(entries(readBack(core::toJsonText(m))), entries(m));
}

TEST(SavableMap, ReadingOddDocuments) {
  Bound bound;
  using E = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* json;
    E expected;
  };
  // Entries are paired up to the end of the shorter list, so three keys with two values give A and
  // B. A repeated key keeps its first place but takes the last value: A, B, A with 1, 2, 3 gives
  // A=3, then B=2.
  const Case cases[] = {
      {R"({"keys":["A","B","C"],"vals":["1","2"]})", {{"A", "1"}, {"B", "2"}}},
      {R"({"keys":["A"],"vals":["1","2"]})", {{"A", "1"}}},
      {R"({"keys":["A","B","A"],"vals":["1","2","3"]})", {{"A", "3"}, {"B", "2"}}},
      {R"({"keys":[],"vals":[]})", {}},
      {R"({"keys":["A"]})", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(entries(readBack(c.json)), c.expected) << c.json;
}

TEST(SavableMap, UnboundHooksDoNothing) {
  ASSERT_FALSE(core::Savables::prepared());
  SavableMap m;
  m.set("A", "1");
  EXPECT_EQ(core::toJsonText(m), R"({"keys":[],"vals":[]})");
  SavableMap r;
  r.set("KEEP", "1");
  ASSERT_TRUE(core::fromJsonText(R"({"keys":["A"],"vals":["1"]})", r));
  EXPECT_EQ(entries(r), (std::vector<std::pair<std::string, std::string>>{{"KEEP", "1"}}));
  // The plain field was still filled from the document; it is the rebuilding of entries from it
  // that did not happen, which is why KEEP survives.
  EXPECT_EQ(r.keys, std::vector<std::string>{"A"});
}

// An owner that converts a typed map into a SavableMap in its own hook.
struct Owner {
  std::vector<int> counts;
  int version = 0;
  SavableMap countsForSave;
  std::vector<std::string> trace;
  template <class F>
  void saveFields(F& f) {
    f("version", version);
    f("countsForSave", countsForSave);
  }
  void OnBeforeSerialize() {
    trace.push_back("owner-before");
    // Starting from an empty map drops the indexes of an earlier save, which a shorter counts
    // would otherwise leave behind.
    countsForSave = SavableMap();
    for (size_t i = 0; i < counts.size(); ++i)
      countsForSave.set(std::to_string(i), std::to_string(counts[i]));
  }
  void OnAfterDeserialize() {
    // The nested map is already rebuilt when the owner's hook runs.
    trace.push_back("owner-after:" + std::to_string(countsForSave.Count()));
    counts.clear();
    for (const auto& [k, v] : countsForSave) counts.push_back(std::stoi(v));
  }
};

TEST(SaveForm, HookOrderAndNestedMaps) {
  Bound bound;
  Owner o;
  o.counts = {5, 7};
  o.version = 3;
  const std::string text = core::toJsonText(o);
  // countsForSave is empty until the owner's hook fills it, so finding both counts here shows that
  // the hook ran before the nested map was written.
  EXPECT_EQ(text, R"({"version":3,"countsForSave":{"keys":["0","1"],"vals":["5","7"]}})");
  Owner back;
  ASSERT_TRUE(core::fromJsonText(text, back));
  EXPECT_EQ(back.counts, (std::vector<int>{5, 7}));
  EXPECT_EQ(back.version, 3);
  EXPECT_EQ(back.trace, std::vector<std::string>{"owner-after:2"});
}

TEST(SaveForm, MissingOrMistypedFieldsKeepTheirValues) {
  Bound bound;
  Owner o;
  o.version = 8;
  // A string in place of the number and an absent countsForSave still make a successful read;
  // false is for text that is not a JSON object.
  ASSERT_TRUE(core::fromJsonText(R"({"version":"nine"})", o));
  EXPECT_EQ(o.version, 8);
  EXPECT_FALSE(core::fromJsonText("not json", o));
  EXPECT_FALSE(core::fromJsonText("[1,2]", o));
  EXPECT_EQ(o.version, 8);
}

}  // namespace
