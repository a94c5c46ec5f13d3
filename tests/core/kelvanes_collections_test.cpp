/*
 * Checks the collection helpers: builders for lists, sets and maps, operations that change a
 * container in place, queries, copies, and the reading of maps from text. Much of it fixes which
 * calls return the container itself, which return a copy and which a lazy view. The ways of
 * treating repeated keys also differ: the builders throw, the in-place forms overwrite, and the
 * text readers keep the last value. The text tests capture the log, because some dropped lines
 * must be reported and others must not.
 */
#include "core/kelvanes_collections.h"

#include <gtest/gtest.h>

#include <stack>
#include <string>
#include <vector>

#include "core/kelvanes_numbers.h"
#include "platform/headless/log_capture.h"

namespace {

using core::Map;
using StrMap = Map<std::string, std::string>;

// Turns the map into a vector, so that a comparison checks the order of the entries as well as
// their content.
std::vector<std::pair<std::string, std::string>> entriesOf(const StrMap& m) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : m) out.emplace_back(k, v);
  return out;
}

// Used through its address, as a key or value where null matters, and by its id in the selector
// tests.
struct Thing {
  int id;
};

TEST(KelvanesBuilders, ElementListsAndTheArrayForm) {
  const auto texts = core::listOf("a", "b", "a");
  // Text literals become std::string elements, not pointers; this is checked when compiling.
  static_assert(std::is_same_v<decltype(texts), const std::vector<std::string>>);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "a"}));

  // A single array argument gives its elements, as a variable argument list does.
  std::vector<int> array{1, 2};
  EXPECT_EQ(core::listOf(array), array);
  // arrayOf hands back its argument by reference, so the 3 added through same appears in array.
  std::vector<int>& same = core::arrayOf(array);
  same.push_back(3);
  EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));

  std::vector<std::string> fromSet;
  for (const auto& s : core::setOf("x", "y", "x")) fromSet.push_back(s);
  // A repeat is dropped, and the rest stay in the order in which they first came.
  EXPECT_EQ(fromSet, (std::vector<std::string>{"x", "y"}));

  EXPECT_EQ(core::asSingleList(7), std::vector<int>{7});
  EXPECT_EQ(core::toList(core::streamOf(4, 5)), (std::vector<int>{4, 5}));
}

TEST(KelvanesBuilders, MapsKeepSourceOrderAndRefuseRepeatedOrNullKeys) {
  const auto m = core::mapOf(core::to("b", 2), core::to("a", 1));
  std::vector<std::string> keys;
  for (const auto& k : m.Keys()) keys.push_back(k);
  // Source order, not sorted order: b was given first.
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(m["a"], 1);
  EXPECT_EQ(m["missing"], 0);

  // Building refuses a repeated key, while putAll further down replaces the value.
  EXPECT_THROW(core::mapOf(core::to("k", 1), core::to("k", 2)), core::DuplicateKeyException);
  const std::vector<std::pair<std::string, int>> pairs{{"k", 1}, {"k", 2}};
  EXPECT_THROW(core::toMap(pairs), core::DuplicateKeyException);
  const Thing t{1};
  const std::vector<std::pair<const Thing*, int>> nullKey{{&t, 1}, {nullptr, 2}};
  EXPECT_THROW(core::toMap(nullKey), core::ArgumentNullException);

  const std::vector<Thing> things{{3}, {4}};
  const auto byId = core::toMap(
      things, [](const Thing& x) { return x.id; }, [](const Thing& x) { return x.id * 10; });
  EXPECT_EQ(byId[4], 40);
  const auto strict = core::toIdict(
      things, [](const Thing& x) { return x.id; }, [](const Thing& x) { return x.id; });
  // at() throws for a missing key, where the index operator on the maps above gives the default.
  EXPECT_THROW(strict.at(5), core::KeyNotFoundException);

  const std::vector<std::pair<std::string, std::string>> texts{{"k1", "v1"}, {"k2", "v2"}};
  const core::SavableMap saved = core::toSaveMap(texts);
  EXPECT_EQ(saved.Count(), 2);
  EXPECT_EQ(saved["k2"], "v2");
}

TEST(KelvanesInPlace, GetOrPutGivesThePreviousValueNotTheStoredDefault) {
  // The returned value is the one from before the call. A caller that needs the stored value after
  // a first insertion has to read the map again.
  Map<std::string, int> counts;
  EXPECT_EQ(core::getOrPut(counts, "k", 5), 0);  // absent: the type's default
  EXPECT_EQ(counts["k"], 5);                     // ... but the default was stored
  EXPECT_EQ(core::getOrPut(counts, "k", 9), 5);  // present: left alone
  EXPECT_EQ(counts["k"], 5);

  const Thing t{1};
  Map<std::string, const Thing*> objects;
  EXPECT_EQ(core::getOrPut(objects, "o", &t), nullptr);
  // The pointer stored by the call above comes back, and the null offered as a default is ignored.
  EXPECT_EQ(core::getOrPut(objects, "o", nullptr), &t);

  Map<const Thing*, int> byObject;
  EXPECT_THROW(core::getOrPut(byObject, nullptr, 1), core::ArgumentNullException);
}

TEST(KelvanesInPlace, ReceiversComeBackForChaining) {
  std::vector<int> list;
  // Addresses are compared because chaining depends on it: if add returned a copy, the 4 in the
  // next statement would not reach list.
  EXPECT_EQ(&core::add(list, 1), &list);
  core::add(core::addAll(list, std::vector<int>{2, 3}), 4);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));

  Map<std::string, int> m;
  EXPECT_EQ(core::put(m, "a", 7), 7);
  // Here a key that is already present takes the new value, so a goes from 7 to 8.
  core::putAll(m, std::vector<std::pair<std::string, int>>{{"a", 8}, {"b", 9}});
  EXPECT_EQ(m["a"], 8);
  EXPECT_EQ(m["b"], 9);

  const Thing t{1};
  std::vector<const Thing*> things;
  // A null is skipped, so the list ends up with one element.
  core::addTo(static_cast<const Thing*>(nullptr), things);
  core::addTo(&t, things);
  EXPECT_EQ(things, std::vector<const Thing*>{&t});
}

TEST(KelvanesInPlace, RemovalsKeepOrder) {
  std::vector<int> list{1, 2, 3, 2, 4, 5};
  core::removeIf(list, [](int x) { return x % 2 == 0; });
  EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));

  std::vector<int> other{1, 2, 3, 2};
  // Both 2s go, not just the first, and the 9 that is not in the list does no harm.
  core::removeAll(other, core::setOf(2, 9));
  EXPECT_EQ(other, (std::vector<int>{1, 3}));

  // The source is const and must stay whole: the result is a separate list, even when there is
  // nothing to remove.
  const core::ConcurrentList<int> source{5, 6, 7};
  EXPECT_EQ(core::removeThenReturn(source, std::vector<int>{}), source);
  EXPECT_EQ(core::removeThenReturn(source, std::vector<int>{6}), (std::vector<int>{5, 7}));
  EXPECT_EQ(source, (std::vector<int>{5, 6, 7}));

  std::vector<int> refilled{1};
  core::reflesh(refilled, std::vector<int>{8, 9});
  EXPECT_EQ(refilled, (std::vector<int>{8, 9}));
  // A null source counts as an empty one, so the list is cleared and nothing is thrown.
  core::reflesh(refilled, static_cast<const std::vector<int>*>(nullptr));
  EXPECT_TRUE(refilled.empty());
}

TEST(KelvanesInPlace, StackForms) {
  std::stack<const char*> stack;
  // Elements are pushed in the order given, which leaves c on top.
  core::addAll(core::add(stack, "a"), std::vector<const char*>{"b", "c"});
  EXPECT_STREQ(core::RemoveAt(stack, 5), "c");  // the index is not used
  EXPECT_EQ(stack.size(), 2u);
  core::reflesh(stack, std::vector<const char*>{"z"});
  EXPECT_STREQ(core::RemoveAt(stack, 0), "z");
  // An empty stack gives null here; calling pop on an empty std::stack directly would be
  // undefined.
  EXPECT_EQ(core::RemoveAt(stack, 0), nullptr);
}

TEST(KelvanesQueries, FirstLastAndEmptiness) {
  // For numbers the fall-back is 0, which cannot be told from a stored 0, so check for emptiness
  // first where that matters. last has no fall-back and throws.
  EXPECT_EQ(core::firstOrNull(std::vector<int>{}), 0);
  EXPECT_EQ(core::firstOrNull(std::vector<int>{4, 5}), 4);
  EXPECT_EQ(core::last(std::vector<int>{4, 5}), 5);
  EXPECT_THROW(core::last(std::vector<int>{}), core::ArgumentOutOfRangeException);

  EXPECT_TRUE(core::isEmpty(std::vector<int>{}));
  EXPECT_TRUE(core::isNotEmpty(Map<int, int>{{1, 1}}));

  // A lazy sequence is enumerated only up to its first element.
  const std::vector<int> source{1, 2, 3, 4};
  // Counts the calls of the predicate. 1 fails and 2 passes, so isEmpty has its answer after two;
  // a filter that ran ahead would reach four.
  int tested = 0;
  const auto evens = core::filter(source, [&](int x) {
    ++tested;
    return x % 2 == 0;
  });
  EXPECT_FALSE(core::isEmpty(evens));
  EXPECT_EQ(tested, 2);
}

TEST(KelvanesCopies, CloneOfAnArrayCopiesCloneOfASequenceFollowsIt) {
  std::vector<int> list{1, 2};
  std::vector<int> copy = core::clone(list);
  // The sequence is read afresh each time it is enumerated, so it sees the 3 added afterwards and
  // needs list to outlive it. It cannot rest on stored iterators, since push_back may move the
  // elements.
  const auto live = core::clone(core::seqOf(list));
  list.push_back(3);
  EXPECT_EQ(copy, (std::vector<int>{1, 2}));
  EXPECT_EQ(core::toList(live), (std::vector<int>{1, 2, 3}));

  EXPECT_THROW(core::toCollection(static_cast<const std::vector<int>*>(nullptr)),
               core::ArgumentNullException);
  EXPECT_EQ(core::concat(std::vector<int>{1}, std::vector<int>{2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(KelvanesTextMaps, MakeMap) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> expected;
  };
  // Each line is cut at its colons and the first two pieces are trimmed, so spaces inside the
  // padding and a trailing carriage return disappear.
  const std::vector<Case> cases{
      {{"a:1", "b:2", "a:3"}, {{"a", "3"}, {"b", "2"}}},          // the later line wins, in its first place
      {{"  key  :  value  :  rest : more"}, {{"key", "value"}}},  // pieces after the second are dropped
      {{"empty:"}, {{"empty", ""}}},                              // a final colon gives the empty value
      {{":v"}, {{"", "v"}}},                                      // an empty key is a key
      {{"x:1\r"}, {{"x", "1"}}},                                  // a carriage return is trimmed
  };
  for (const Case& c : cases) {
    // The message uses the first line, so a case must have at least one.
    EXPECT_EQ(entriesOf(core::makeMap(c.lines)), c.expected) << c.lines.front();
  }
}

TEST(KelvanesTextMaps, MakeMapSkipsAndReportsALineWithoutColon) {
  // Has to exist before the call whose message it collects.
  plat::headless::LogCapture log;
  const auto m = core::makeMap({"a:1", "no colon here", "   ", "b:2"}, "editor/settings.txt");
  EXPECT_EQ(entriesOf(m), (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "2"}}));
  // The test must stop here when the count is wrong, because the next checks read the first entry.
  ASSERT_EQ(log.lines().size(), 1u);  // the blank line is not worth a message
  EXPECT_NE(log.lines()[0].find("line 2"), std::string::npos);
  EXPECT_NE(log.lines()[0].find("editor/settings.txt"), std::string::npos);
}

TEST(KelvanesTextMaps, ToMapOfRemoteSettings) {
  plat::headless::LogCapture log;
  const std::string raw =
      "VERSION==>1.2\r\n"
      "no separator\n"
      "a==>b==>c\n"
      "==>empty key\n"
      "   \n";
  // A line has to split into exactly two pieces: the one without a separator and the one with
  // three are both left out. makeMap, in contrast, keeps the first two pieces of a longer line.
  EXPECT_EQ(entriesOf(core::toMap(raw, "\n", "==>")),
            (std::vector<std::pair<std::string, std::string>>{{"VERSION", "1.2"}, {"", "empty key"}}));
  // Lines of the wrong shape are dropped without a message here, unlike in makeMap.
  EXPECT_TRUE(log.lines().empty());

  // A repeated key must not stop the boot: the last value is kept and reported.
  const auto repeated = core::toMap("LIMIT==>3\nLIMIT==>5\n", "\n", "==>");
  EXPECT_EQ(repeated["LIMIT"], "5");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("LIMIT"), std::string::npos);
}

TEST(KelvanesTextMaps, GgetAsInt) {
  // Spaces around the number are allowed. 3000000000 is a well-formed number but exceeds the
  // 32-bit maximum of 2147483647, so it fails as an overflow and not as a format error.
  const StrMap m{{"n", " -12 "}, {"bad", "1.5"}, {"big", "3000000000"}};
  EXPECT_EQ(core::ggetAsInt(m, "n"), -12);
  // A missing key throws and does not read as 0.
  EXPECT_THROW(core::ggetAsInt(m, "absent"), core::ArgumentNullException);
  EXPECT_THROW(core::ggetAsInt(m, "bad"), core::FormatException);
  EXPECT_THROW(core::ggetAsInt(m, "big"), core::OverflowException);
}

}  // namespace
