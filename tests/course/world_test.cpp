// Worlds: the chapters and event-battle groups with their courses, which are open to a user and
// which of their courses it may enter, and the world-selection screen's row of chapters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course/chapter_library.h"
#include "course/course_library.h"
#include "course/dungeon_library.h"
#include "course/event_battle_group_library.h"
#include "player/user_holder.h"
#include "stage_assets.h"

namespace coursetest {
namespace {

using course::Chapter;
using course::ChapterLibrary;
using course::ChapterLibraryKey;
using course::EventBattleGroupLibrary;
using course::EventBattleGroupLibraryKey;
using player::CourseLibraryKey;

// A user that consists of story flags alone. The box is public, so tests mark courses as done
// directly; there is no player object behind it.
struct TestUser final : player::UserHolder {
  player::User* ggetUser() override { return nullptr; }
  const Story::StoryFlagBox& ggetStoryFlagBox() const override { return box; }
  Story::StoryFlagBox box;
};

// A null entry becomes the text "null", so a gap in a course list shows up as a readable mismatch
// instead of a crash.
std::vector<std::string> keysOf(const std::vector<const course::Course*>& courses) {
  std::vector<std::string> out;
  for (const course::Course* c : courses)
    out.push_back(c ? std::string(c->key->name()) : std::string("null"));
  return out;
}

class Worlds : public StageAssets {
 protected:
  // Each library is built on the one before: dungeons on stages, courses on dungeons, chapters and
  // groups on courses. Each is therefore loaded to its end before the next is created, and build()
  // has to come first because it sets up io and the image catalogue. No pictures are needed, as no
  // stage is loaded or drawn here.
  void SetUp() override {
    build({});
    auto& dungeons = io->object().addComponent<course::DungeonLibrary>(&stageLibrary(), nullptr, io);
    runToEnd(dungeons.loadAndLoadChildren(), dungeons);
    courses = &io->object().addComponent<course::CourseLibrary>(&dungeons, nullptr, io);
    runToEnd(courses->loadAndLoadChildren(), *courses);
    chapters = &io->object().addComponent<ChapterLibrary>(courses, io);
    runToEnd(chapters->loadAndLoadChildren(), *chapters);
    groups = &io->object().addComponent<EventBattleGroupLibrary>(courses, io);
    runToEnd(groups->loadAndLoadChildren(), *groups);
  }
  course::CourseLibrary* courses = nullptr;
  ChapterLibrary* chapters = nullptr;
  EventBattleGroupLibrary* groups = nullptr;
};

TEST_F(Worlds, ChaptersHoldTheirWorldsEightCoursesAndTheirPage) {
  ASSERT_EQ(chapters->count(), 7);
  const Chapter& forest = *chapters->get(ChapterLibraryKey::FOREST);
  EXPECT_EQ(forest.key, &ChapterLibraryKey::FOREST);
  EXPECT_EQ(forest.name.ja, "森");
  EXPECT_EQ(forest.name.en, "Forest");
  EXPECT_EQ(forest.pageKey, "WORLD_02");
  EXPECT_EQ(keysOf(forest.courses), (std::vector<std::string>{"W_02_01", "W_02_02", "W_02_03", "W_02_04",
                                                              "W_02_05", "W_02_06", "W_02_07", "W_02_08"}));
  const Chapter& last = *chapters->get(ChapterLibraryKey::SANCTUALY);
  EXPECT_EQ(last.name.en, "Sanctualy");
  EXPECT_EQ(last.pageKey, "WORLD_07");
  // The size is asserted first because begin() of an empty set must not be dereferenced below.
  ASSERT_EQ(last.requireFlags.size(), 1u);
  EXPECT_EQ(last.requireFlags.begin()->uniqueName(), "W_06_08");
  EXPECT_TRUE(chapters->get(ChapterLibraryKey::ICEBERG)->requireFlags.empty());
  EXPECT_EQ(chapters->get(ChapterLibraryKey::LIGHTNINGROD_CASTLE)->name.ja, "避雷針城");
}

TEST_F(Worlds, EachChapterOpensWithTheLastCourseOfTheWorldBefore) {
  // Collects the names of the open chapters in the order of the key list, so the comparisons below
  // check the order too.
  const auto open = [this](const TestUser& user) {
    std::vector<std::string> names;
    for (const ChapterLibraryKey* key : ChapterLibraryKey::values())
      if (chapters->get(*key)->availableBy(user)) names.emplace_back(key->name());
    return names;
  };
  // ICEBERG requires no flags, so it is open to a user who has done nothing.
  TestUser fresh;
  EXPECT_EQ(open(fresh), (std::vector<std::string>{"ICEBERG"}));
  TestUser second;
  second.box.done({CourseLibraryKey::W_01_08}, nullptr);  // nothing else of world 1
  EXPECT_EQ(open(second), (std::vector<std::string>{"ICEBERG", "FOREST"}));
  // A chapter asks only for its own required course. W_03_08 opens VOLCANO although W_02_08 is not
  // done, and the chapter in between stays closed.
  second.box.done({CourseLibraryKey::W_03_08}, nullptr);  // skipping world 2's last course
  EXPECT_EQ(open(second), (std::vector<std::string>{"ICEBERG", "FOREST", "VOLCANO"}));
}

TEST_F(Worlds, EventGroupsAreAllOpenWithTheirFourCourses) {
  ASSERT_EQ(groups->count(), 16);
  const TestUser fresh;
  for (const EventBattleGroupLibraryKey* key : EventBattleGroupLibraryKey::values()) {
    const course::EventBattleGroup* group = groups->get(*key);
    ASSERT_NE(group, nullptr) << key->name();
    EXPECT_TRUE(group->availableBy(fresh)) << key->name();
    EXPECT_EQ(group->courses.size(), 4u) << key->name();
  }
  const course::EventBattleGroup& flade = *groups->get(EventBattleGroupLibraryKey::STRONG_FLADE);
  EXPECT_EQ(flade.name.ja, "強いフレイド降臨");
  EXPECT_EQ(flade.name.en, "Strong Flade Advent");
  EXPECT_EQ(keysOf(flade.courses), (std::vector<std::string>{"E_STRONG_FLADE_LV_5", "E_STRONG_FLADE_LV_7",
                                                             "E_STRONG_FLADE_LV_9", "E_STRONG_FLADE_LV_11"}));
  const course::EventBattleGroup& hardest = *groups->get(EventBattleGroupLibraryKey::HARDEST_02);
  EXPECT_EQ(hardest.name.ja, "超地獄(自然/雷)");
  EXPECT_EQ(hardest.name.en, "Hardest Nature/Thunder");
  // A hardest group takes the level 13 course of four different opponents, while a group such as
  // STRONG_FLADE holds four levels of one.
  EXPECT_EQ(keysOf(hardest.courses),
            (std::vector<std::string>{"E_STRONG_RIONA_LV_13", "E_STRONG_WYNTHIA_LV_13",
                                      "E_STRONG_EARTH_LV_13", "E_STRONG_NAVY_LV_13"}));
  EXPECT_EQ(keysOf(groups->get(EventBattleGroupLibraryKey::BOSS_RUSH)->courses).back(),
            "E_STRONG_BOSS_RUSH_LV_11");
  // Registered in table order: the boss rush before the hardest groups.
  const auto rows = EventBattleGroupLibrary::table();
  // Rows count from 0, so 15 is the last of the 16. Moving a row in the table breaks these two
  // checks.
  EXPECT_EQ(rows[12].key, &EventBattleGroupLibraryKey::BOSS_RUSH);
  EXPECT_EQ(rows[15].key, &EventBattleGroupLibraryKey::HARDEST_03);
  // The level 13 boss rush has a course key but must not appear in any group; keys are compared by
  // address.
  for (const EventBattleGroupLibraryKey* key : EventBattleGroupLibraryKey::values())
    for (const course::Course* c : groups->get(*key)->courses)
      EXPECT_NE(c->key, &CourseLibraryKey::E_STRONG_BOSS_RUSH_LV_13);
}

TEST_F(Worlds, ListTheCoursesAUserMayEnterInTheirOrder) {
  const course::EventBattleGroup& aria = *groups->get(EventBattleGroupLibraryKey::STRONG_ARIA);
  TestUser user;
  const std::vector<const course::Course*> first = aria.availableCoursesBy(user);
  EXPECT_EQ(keysOf(first), (std::vector<std::string>{"E_STRONG_ARIA_LV_5"}));
  // Level 7 opens through level 5 and level 11 through level 9. Level 9 itself stays out although
  // it is marked as done, because level 7 before it is not.
  user.box.done({CourseLibraryKey::E_STRONG_ARIA_LV_5, CourseLibraryKey::E_STRONG_ARIA_LV_9}, nullptr);
  EXPECT_EQ(keysOf(aria.availableCoursesBy(user)),
            (std::vector<std::string>{"E_STRONG_ARIA_LV_5", "E_STRONG_ARIA_LV_7", "E_STRONG_ARIA_LV_11"}));
  EXPECT_EQ(keysOf(first).size(), 1u);  // a new list each call

  TestUser started;
  started.box.done({CourseLibraryKey::W_01_01, CourseLibraryKey::W_01_02}, nullptr);
  // Being done does not decide alone: W_01_01 is no longer listed once done, W_01_02 still is, and
  // W_01_03 has been opened by W_01_02.
  EXPECT_EQ(keysOf(chapters->get(ChapterLibraryKey::ICEBERG)->availableCoursesBy(started)),
            (std::vector<std::string>{"W_01_02", "W_01_03"}));
}

TEST_F(Worlds, GiveTheSevenChaptersInOrderAsOneArray) {
  const std::array<const Chapter*, 7>& row = chapters->as7();
  for (std::size_t i = 0; i < 7; ++i) {
    ASSERT_NE(row[i], nullptr);
    EXPECT_EQ(row[i]->pageKey, "WORLD_0" + std::to_string(i + 1));
  }
  // The same address on a second call shows that the row is kept and not built anew.
  EXPECT_EQ(&chapters->as7(), &row);

  // Asked before the chapters exist, the row is not kept.
  ChapterLibrary early(courses, nullptr);
  EXPECT_EQ(early.as7()[0], nullptr);
  early.loadNow();
  // The comparison uses this library's own chapter, since the fixture's library holds separate
  // objects.
  EXPECT_EQ(early.as7()[6], early.get(ChapterLibraryKey::SANCTUALY));
}

}  // namespace
}  // namespace coursetest
