// Typed sentences: what each frame reveals at both rates, Japanese included, that the whole
// text is revealed and stays up for a step before the sentence ends, and the empty sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/sentence_state.h"
#include "system/lstring.h"

namespace {

using Story::SentenceState;

struct InLocale {
  explicit InLocale(const sys::Locale& locale) : saved(sys::CurrentLocale::get()) {
    sys::CurrentLocale::set(&locale);
  }
  ~InLocale() { sys::CurrentLocale::set(saved); }
  const sys::Locale* saved;
};

// Runs the sentence step by step as its queue list does (run, then the dead check), with the
// frame advanced after each step as its proceeder does; gives what each step revealed ("-" for
// a step without a reveal) up to the step after which it is dead.
std::vector<std::string> typed(SentenceState& s, int limit = 200) {
  std::vector<std::string> steps;
  for (int i = 0; i < limit; ++i) {
    s.run();
    steps.push_back(s.updateFlag ? *s.substring : "-");
    if (s.deadCheck()) return steps;
    ++s.frame;
  }
  ADD_FAILURE() << "the sentence did not end";
  return steps;
}

TEST(SentenceState, TakesItsRateFromTheLocaleWhenGivenNone) {
  {
    InLocale english(sys::Locale::EN);
    EXPECT_DOUBLE_EQ(SentenceState(nullptr, "x", -1).framePerChar, 1.5);
    EXPECT_DOUBLE_EQ(SentenceState(nullptr, "x", 2.0).framePerChar, 2.0);
  }
  InLocale japanese(sys::Locale::JA);
  EXPECT_DOUBLE_EQ(SentenceState(nullptr, "x", -1).framePerChar, 3.0);
}

TEST(SentenceState, AtOneAndAHalfRevealsTwoCharactersEveryThirdFrameAndShowsTheWholeText) {
  SentenceState s(nullptr, "Hello", 1.5);
  // Frame 8 reaches the length between two reveals: the whole text comes then, and the
  // sentence lives one more step (frame 9, a timed reveal again) so that it is shown.
  EXPECT_EQ(typed(s),
            (std::vector<std::string>{"", "-", "-", "He", "-", "-", "Hell", "-", "Hello", "Hello"}));
  EXPECT_EQ(*s.substring, "Hello");
}

TEST(SentenceState, AtThreeRevealsJapaneseOneCharacterEveryThirdFrame) {
  SentenceState s(nullptr, "頑張って", 3.0);
  const std::vector<std::string> steps = typed(s);
  const std::vector<std::string> reveals = {"", "頑", "頑張", "頑張っ", "頑張って"};
  ASSERT_EQ(steps.size(), 14u);  // frames 0 to 12 as timed, then the step that shows it all
  for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(steps[i], i % 3 == 0 ? reveals[i / 3] : "-") << i;
  EXPECT_EQ(steps.back(), "-");
  EXPECT_EQ(s.length(), 4);
}

TEST(SentenceState, NeverCutsACharacterInTwo) {
  SentenceState s(nullptr, "あい😀う", 1.5);  // the face takes two units
  EXPECT_EQ(s.length(), 5);
  for (const std::string& step : typed(s)) {
    if (step == "-") continue;
    EXPECT_TRUE(std::string("あい😀う").starts_with(step)) << step;
  }
  EXPECT_EQ(*s.substring, "あい😀う");
}

TEST(SentenceState, AnEmptySentenceEndsAfterItsFirstRun) {
  SentenceState s(nullptr, "", -1);
  EXPECT_EQ(typed(s), (std::vector<std::string>{""}));
}

}  // namespace
