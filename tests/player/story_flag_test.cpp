// Story flags and the user's flag box: flags as values, parsing saved names, done with its
// notices, undone, merge, and the saved list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savable_map.h"
#include "player/story_flag.h"
#include "player/story_flag_box.h"
#include "system/lstring.h"

namespace {

using player::CourseLibraryKey;
using Story::FlagDoneMessages;
using Story::StoryFlag;
using Story::StoryFlagBox;
using Story::StoryFlagEnum;
using Story::StoryFlagEx;

// The display language for one test.
struct InLocale {
  // The old language is read in the initialiser, before the body replaces it; the other way round
  // there would be nothing to go back to.
  explicit InLocale(const sys::Locale& locale) : saved(sys::CurrentLocale::get()) {
    sys::CurrentLocale::set(&locale);
  }
  // Restores the language on every way out of the test, including an ASSERT that returns early, so
  // later tests do not inherit it.
  ~InLocale() { sys::CurrentLocale::set(saved); }
  const sys::Locale* saved;
};

// The save hooks act while the save context is open, as a document's writer and reader open it.
struct BoundSaves {
  // The context is open from the construction of this object to its end, so where a test declares
  // it decides which calls run bound.
  core::SaveContext::Scope saving{core::SaveContext::current()};
};

// Lists the names in stored order, so comparisons made with it are sensitive to order.
std::vector<std::string> namesOf(const StoryFlagBox& box) {
  std::vector<std::string> names;
  for (const StoryFlag& f : box.storyFlags) names.emplace_back(f.uniqueName());
  return names;
}

// Both kinds of key convert implicitly to a StoryFlag, and two flags are equal when they name the
// same thing, whichever object holds them.
TEST(StoryFlag, IsAValueNamingACourseOrASpecialFlag) {
  const StoryFlag course = CourseLibraryKey::W_01_08;
  const StoryFlag special = StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED;
  EXPECT_EQ(course, StoryFlag(CourseLibraryKey::W_01_08));
  EXPECT_NE(course, StoryFlag(CourseLibraryKey::W_01_07));
  EXPECT_NE(course, special);
  EXPECT_EQ(course.uniqueName(), "W_01_08");
  EXPECT_EQ(special.uniqueName(), "TUTORIALSTAGE_NOTCLEARED");
  EXPECT_EQ(course.course(), &CourseLibraryKey::W_01_08);
  EXPECT_EQ(special.special(), &StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED);
  // A default flag names nothing and tests as false; parse answers with such a flag when the name
  // is unknown.
  EXPECT_FALSE(StoryFlag());
  EXPECT_EQ(StoryFlagEnum::values().size(), 2u);
  // An empty text means that the flag has no notice. W_01_07 has none, while W_01_08 announces the
  // world after its own, World 02.
  EXPECT_EQ(special.newGetMessage(), sys::Lstring());
  EXPECT_EQ(StoryFlag(CourseLibraryKey::W_01_07).newGetMessage(), sys::Lstring());
  EXPECT_EQ(course.newGetMessage().ja, "World 02 に行けるようになりました！");
  EXPECT_EQ(course.newGetMessage().en, "You can now go to World 02!");
}

// Matching is exact, case included: "w_05_07" fails where "W_05_07" succeeds. A well-formed name
// such as "W_08_01" still fails when no course carries it.
TEST(StoryFlag, ParsesCourseKeysThenSpecialFlagsByExactName) {
  EXPECT_EQ(StoryFlagEx::parse("W_05_07"), StoryFlag(CourseLibraryKey::W_05_07));
  EXPECT_EQ(StoryFlagEx::parse("E_STRONG_BOSS_RUSH_LV_13"),
            StoryFlag(CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_13));
  EXPECT_EQ(StoryFlagEx::parse("ARIA_OVERCOME"), StoryFlag(StoryFlagEnum::ARIA_OVERCOME));
  EXPECT_FALSE(StoryFlagEx::parse("w_05_07"));
  EXPECT_FALSE(StoryFlagEx::parse(""));
  EXPECT_FALSE(StoryFlagEx::parse("W_08_01"));
}

TEST(StoryFlagBox, DoneAddsNewFlagsOnceAndQueuesTheirNoticesInTheLocale) {
  // Set before anything is done, because the notices are queued as finished text in the language
  // of that moment.
  InLocale japanese(sys::Locale::JA);
  StoryFlagBox box;
  FlagDoneMessages messages;
  // W_01_08 is given twice in one call, yet yields one flag and one notice. W_01_07 is added as
  // well but has no notice, so two new flags leave a single message.
  box.done({CourseLibraryKey::W_01_07, CourseLibraryKey::W_01_08, CourseLibraryKey::W_01_08}, &messages);
  EXPECT_EQ(namesOf(box), (std::vector<std::string>{"W_01_07", "W_01_08"}));
  EXPECT_EQ(messages, (FlagDoneMessages{"World 02 に行けるようになりました！"}));

  // Already done: nothing changes, nothing is queued.
  box.done({CourseLibraryKey::W_01_08}, &messages);
  EXPECT_EQ(namesOf(box), (std::vector<std::string>{"W_01_07", "W_01_08"}));
  EXPECT_EQ(messages.size(), 1u);

  // Where nobody shows notices the flags are still done.
  box.done({StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED, CourseLibraryKey::W_02_08}, nullptr);
  EXPECT_TRUE(box.contains(CourseLibraryKey::W_02_08));
  EXPECT_TRUE(box.contains(StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED));
  EXPECT_FALSE(box.contains(StoryFlagEnum::ARIA_OVERCOME));
}

TEST(StoryFlagBox, UndoneRemovesWhatIsDoneAndIgnoresTheRest) {
  StoryFlagBox box;
  box.done({CourseLibraryKey::W_01_01, StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED, CourseLibraryKey::W_01_02},
           nullptr);
  // Removing one flag from the middle keeps the order of the others, and W_07_08, which was never
  // done, is passed over.
  box.undone({StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED, CourseLibraryKey::W_07_08});
  EXPECT_EQ(namesOf(box), (std::vector<std::string>{"W_01_01", "W_01_02"}));
}

TEST(StoryFlagBox, MergeAddsTheOtherBoxsNewFlagsInItsOrderWithTheirNotices) {
  InLocale english(sys::Locale::EN);
  StoryFlagBox tx, user;
  // Both boxes are filled without a message list, so whatever is queued later can only come from
  // merge itself.
  tx.done({CourseLibraryKey::W_02_08, CourseLibraryKey::W_01_08}, nullptr);
  user.done({CourseLibraryKey::W_01_08}, nullptr);
  FlagDoneMessages messages;
  // Only what is new to the receiving box is appended and announced: W_01_08 is already there and
  // stays silent, while W_02_08 goes to the end and queues the World 03 notice.
  user.merge(tx, &messages);
  EXPECT_EQ(namesOf(user), (std::vector<std::string>{"W_01_08", "W_02_08"}));
  EXPECT_EQ(messages, (FlagDoneMessages{"You can now go to World 03!"}));
  // Source and target are the same list here, so merge must cope with reading the list it would
  // add to.
  user.merge(user, &messages);  // itself: nothing new
  EXPECT_EQ(namesOf(user).size(), 2u);
}

// Each feature hangs on one course flag of its own: W_05_07 opens the event battles and W_07_08
// the plus rearrangement, and the first does not bring the second with it.
TEST(StoryFlagBox, OpensThePlusRearrangementAndTheEventBattles) {
  StoryFlagBox box;
  EXPECT_FALSE(box.plusEditAvailable());
  EXPECT_FALSE(box.eventBattleAvailable());
  box.done({CourseLibraryKey::W_05_07}, nullptr);
  EXPECT_TRUE(box.eventBattleAvailable());
  EXPECT_FALSE(box.plusEditAvailable());
  box.done({CourseLibraryKey::W_07_08}, nullptr);
  EXPECT_TRUE(box.plusEditAvailable());
}

TEST(StoryFlagBox, SavesItsFlagsByNameAndReadsBackTheOnesThatNameAFlag) {
  StoryFlagBox box;
  box.done({CourseLibraryKey::W_01_01, StoryFlagEnum::ARIA_OVERCOME}, nullptr);
  box.OnBeforeSerialize();  // unbound: the companion stays as it was
  EXPECT_TRUE(box.storyFlagsForSave.empty());

  // Declared only now, so that the call above runs unbound. It stays open to the end of the test
  // and so covers the loading part too.
  BoundSaves bound;
  box.OnBeforeSerialize();
  EXPECT_EQ(box.storyFlagsForSave, (std::vector<std::string>{"W_01_01", "ARIA_OVERCOME"}));

  StoryFlagBox loaded;
  // Loading drops the unknown name and the second W_03_02 and keeps the rest in the order of first
  // appearance, so five saved names become three flags.
  loaded.storyFlagsForSave = {"W_03_02", "NO_SUCH_FLAG", "TUTORIALSTAGE_NOTCLEARED", "W_03_02", "W_01_01"};
  loaded.OnAfterDeserialize();
  EXPECT_EQ(namesOf(loaded), (std::vector<std::string>{"W_03_02", "TUTORIALSTAGE_NOTCLEARED", "W_01_01"}));
}

}  // namespace
