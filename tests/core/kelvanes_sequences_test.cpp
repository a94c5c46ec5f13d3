/*
 * Exercises the lazy sequence functions and the loops that walk them. A lazy result reads its
 * source anew at each pass instead of holding a copy, so the tests change the source between
 * passes and count how often the supplied functions run. A missing source, by contrast, has to be
 * reported at the call, before any pass begins. Shuffling takes its random words from the caller,
 * which lets a scripted list of words fix the expected order.
 */
#include "core/kelvanes_sequences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/kelvanes_collections.h"
#include "platform/headless/log_capture.h"

namespace {

using Texts = std::vector<std::string>;

TEST(KelvanesLazy, EveryPassRunsTheSourceAndTheFunctionsAgain) {
  std::vector<int> source{1, 2};
  int calls = 0;
  const auto doubled = core::map(source, [&](int x) {
    ++calls;
    return x * 2;
  });
  EXPECT_EQ(calls, 0);  // nothing runs at the call
  EXPECT_EQ(core::toList(doubled), (std::vector<int>{2, 4}));
  source.push_back(3);
  EXPECT_EQ(core::toList(doubled), (std::vector<int>{2, 4, 6}));
  // The first pass made 2 calls and the second, over the grown source, 3. Results are not cached,
  // so a costly function is paid for again at each toList.
  EXPECT_EQ(calls, 5);

  // A chain reads through to the grown source as well.
  const auto bigOnes = core::filter(doubled, [](int x) { return x > 2; });
  // The push may move the vector's storage. That is harmless here because no pass is open across
  // it; an iterator kept from before would dangle.
  source.push_back(4);
  EXPECT_EQ(core::toList(bigOnes), (std::vector<int>{4, 6, 8}));
}

TEST(KelvanesLazy, APassOutlivesTheSeqItStartedFrom) {
  const std::vector<int> source{1, 2, 3};
  // The Seq is a temporary that dies at the end of this statement, so the iterator must itself
  // keep the mapping function alive. The source is a named local and outlives both.
  auto it = core::map(source, [](int x) { return x + 1; }).begin();
  EXPECT_EQ(*it, 2);
  ++it;
  EXPECT_EQ(*it, 3);
}

TEST(KelvanesLazy, MissingSourcesFailAtTheCall) {
  // A source can be missing in two ways: as a null pointer or as a default-constructed Seq.
  const std::vector<int>* none = nullptr;
  const core::Seq<std::vector<int>> noLists;
  const core::Seq<std::optional<std::string>> noTexts;
  struct Case {
    const char* name;
    std::function<void()> call;
    bool logs;
  };
  // Each call drops its result without walking it, so the exception can only come from the call
  // itself, not from a first pass.
  const std::vector<Case> cases{
      {"map", [&] { core::map(none, [](int x) { return x; }); }, true},
      {"filter", [&] { core::filter(none, [](int) { return true; }); }, true},
      {"flatMap", [&] { core::flatMap(none, [](int x) { return std::vector<int>{x}; }); }, true},
      {"toEntries",
       [&] {
         core::toEntries(
             none, [](int x) { return x; }, [](int x) { return x; });
       },
       true},
      {"clone", [&] { core::clone(none); }, true},
      {"flatten", [&] { core::flatten(noLists); }, false},
      {"notNulls", [&] { core::notNulls(none); }, false},
      {"notEmpties", [&] { core::notEmpties(noTexts); }, false},
      {"withIndex", [&] { core::withIndex(none); }, false},
      {"mapIndexed", [&] { core::mapIndexed(none, [](int i, int) { return i; }); }, false},
      {"shuffled", [&] { core::shuffled(none, [] { return std::uint64_t{0}; }); }, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the lines of one case out of the next one's check.
    plat::headless::LogCapture log;
    EXPECT_THROW(c.call(), core::ArgumentNullException) << c.name;
    if (c.logs) {
      EXPECT_EQ(log.lines(), std::vector<std::string>{"ArgumentNull でるぞ〜"}) << c.name;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    }
  }
}

TEST(KelvanesLazy, IndexingFlatteningAndDropping) {
  const Texts ab{"A", "B"};
  EXPECT_EQ(core::toList(core::withIndex(ab)),
            (std::vector<std::pair<std::string, int>>{{"A", 0}, {"B", 1}}));
  EXPECT_EQ(core::toList(core::mapIndexed(ab, [](int i, const std::string& s) { return std::pair(i, s); })),
            (std::vector<std::pair<int, std::string>>{{0, "A"}, {1, "B"}}));

  const std::vector<int> counts{2, 0, 1};
  // The parentheses build n copies of n, where braces would build a two-element list. The 0 gives
  // an empty list and adds nothing, so {2, 0, 1} becomes 2, 2, 1.
  EXPECT_EQ(core::toList(core::flatMap(counts, [](int n) { return std::vector<int>(n, n); })),
            (std::vector<int>{2, 2, 1}));
  const std::vector<std::vector<int>> nested{{1}, {}, {2, 3}};
  EXPECT_EQ(core::toList(core::flatten(nested)), (std::vector<int>{1, 2, 3}));

  const std::vector<std::optional<std::string>> texts{"", std::nullopt, "x"};
  // Only the empty text is dropped; an absent one is not empty and stays. Removing absent entries
  // is the job of notNulls.
  EXPECT_EQ(core::toList(core::notEmpties(texts)),
            (std::vector<std::optional<std::string>>{std::nullopt, "x"}));
  int a = 1;
  const std::vector<int*> pointers{nullptr, &a, nullptr};
  EXPECT_EQ(core::toList(core::notNulls(pointers)), std::vector<int*>{&a});

  core::Map<std::string, int> m{{"k", 1}};
  EXPECT_EQ(core::toList(core::toEntries(m)), (std::vector<std::pair<std::string, int>>{{"k", 1}}));
}

// Hands out the scripted words in order.
core::RandomBits scripted(std::vector<std::uint64_t> words) {
  // The position sits behind a shared pointer so that copies of the callable go on from the same
  // word instead of each starting over. Drawing more words than were scripted makes at() throw,
  // which exposes surplus draws.
  auto state = std::make_shared<std::pair<std::vector<std::uint64_t>, std::size_t>>(std::move(words), 0);
  return [state] { return state->first.at(state->second++); };
}

TEST(KelvanesLazy, ShuffledDrawsNewKeysAtEveryPass) {
  const Texts abc{"A", "B", "C"};
  // Two words per element make its 128-bit key; the second word breaks ties of
  // the first, and equal keys keep source order.
  const auto shuffled = core::shuffled(abc, scripted({3, 0, 1, 0, 2, 0,  //
                                                      5, 1, 5, 0, 5, 1}));
  // The first pass uses six words, giving A the key (3,0), B (1,0) and C (2,0); in ascending order
  // that is B, C, A.
  EXPECT_EQ(core::toList(shuffled), (Texts{"B", "C", "A"}));
  // The next six words give A (5,1), B (5,0) and C (5,1). B wins on its second word, and A stays
  // ahead of C because their keys are equal.
  EXPECT_EQ(core::toList(shuffled), (Texts{"B", "A", "C"}));

  const Texts none;
  int draws = 0;
  EXPECT_TRUE(core::toList(core::shuffled(none, [&] { return std::uint64_t(++draws); })).empty());
  EXPECT_EQ(draws, 0);
  // No hidden entropy: a caller without a source of its own is told so at once.
  EXPECT_THROW(core::shuffled(abc, core::RandomBits{}), core::ArgumentNullException);
}

TEST(KelvanesIteration, ForEachStopsAtAFailureAndPassesItOn) {
  const std::vector<int> source{1, 2, 3};
  std::vector<int> seen;
  // The action throws on 2 before recording it and 3 is never reached, so only 1 is left in seen.
  EXPECT_THROW(core::forEach(source,
                             [&](int x) {
                               if (x == 2) throw std::logic_error("second");
                               seen.push_back(x);
                             }),
               std::logic_error);
  EXPECT_EQ(seen, std::vector<int>{1});

  std::vector<std::pair<int, int>> indexed;
  core::forEachIndexed(core::map(source, [](int x) { return x * 10; }),
                       [&](int i, int x) { indexed.emplace_back(i, x); });
  EXPECT_EQ(indexed, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}}));

  // Containers are walked directly, so the action may change their elements.
  std::vector<int> mutableList{1, 2};
  core::forEach(mutableList, [](int& x) { x *= 3; });
  EXPECT_EQ(mutableList, (std::vector<int>{3, 6}));
}

TEST(KelvanesIteration, FilterCallsThePredicateOncePerElementPerPass) {
  const std::vector<int> source{1, 2, 3};
  int calls = 0;
  const auto never = core::filter(source, [&](int) {
    ++calls;
    return false;
  });
  EXPECT_TRUE(core::toList(never).empty());
  EXPECT_TRUE(core::toList(never).empty());
  // Two passes over three elements make 6 calls. A filter that asked the predicate once to find an
  // element and again to read it, or to test for the end, would risk repeating side effects.
  EXPECT_EQ(calls, 6);
}

TEST(KelvanesIteration, ParallelForEachRunsEveryElementOnce) {
  std::vector<int> source(1000);
  for (int i = 0; i < 1000; ++i) source[i] = i;
  // Atomics can be neither copied nor moved, so the vector gets its full size at once. Each
  // element has its own counter, which shows both skipped and repeated runs.
  std::vector<std::atomic<int>> runs(1000);
  core::parallelForEach(source, [&](int x) { runs[x].fetch_add(1); });
  // ASSERT stops at the first wrong counter; EXPECT could report up to a thousand.
  for (const auto& r : runs) ASSERT_EQ(r.load(), 1);

  // An exception that escapes a plain std::thread ends the program, so a failure in the action has
  // to be carried back to the caller.
  EXPECT_THROW(core::parallelForEach(source,
                                     [](int x) {
                                       if (x == 500) throw std::runtime_error("one fails");
                                     }),
               std::runtime_error);
}

}  // namespace
