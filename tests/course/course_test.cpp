// The course catalogue: the keys' world and step numbers, the table by family, the announced
// bosses, the unlock chain and who may enter, and the world-and-step lookup with its cache.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/exceptions.h"
#include "course/course_library.h"
#include "course/dungeon_library.h"
#include "course/stage_library.h"
#include "player/user_holder.h"
#include "render/bgm_library.h"
#include "stage_assets.h"
#include "test_packs.h"

namespace coursetest {
namespace {

using course::BossFlag;
using course::Course;
using course::CourseLibrary;
using player::CourseLibraryKey;
using Key = CourseLibraryKey;

// A user as the open rules see it: its done flags.
struct TestUser final : player::UserHolder {
  // Null is enough here: the open rules are exercised through the flag box alone, so no test needs
  // a real user behind the holder.
  player::User* ggetUser() override { return nullptr; }
  const Story::StoryFlagBox& ggetStoryFlagBox() const override { return box; }
  // Course keys are accepted as well as story flags, since a key converts to the flag that records
  // its course. That is how a test marks a course as cleared.
  TestUser& done(std::initializer_list<Story::StoryFlag> flags) {
    box.done(flags, nullptr);
    return *this;
  }
  // Starts empty, so a new TestUser meets only those courses that require nothing.
  Story::StoryFlagBox box;
};

TEST(CourseLibraryKey, NumbersEachCourseByWorldAndStep) {
  // 2 mode courses, 7 worlds of 8 steps and 13 strong families in 5 grades: 2 + 56 + 65 = 123.
  // Adding a course changes this count and the fixed positions checked below.
  ASSERT_EQ(Key::values().size(), 123u);
  struct Case {
    const Key* key;
    // World 0 holds whatever lies outside the seven worlds. The pair is not unique: both mode
    // courses are (0, 0), and grades 11 and 13 share step 4, so a lookup by world and step has to
    // choose among several keys.
    int world, step;
  };
  const Case cases[] = {
      {&Key::FREE_BATTLE_COURSE, 0, 0},
      {&Key::CHALLENGE_MODE_COURSE, 0, 0},
      {&Key::W_01_01, 1, 1},
      {&Key::W_03_05, 3, 5},
      {&Key::W_07_08, 7, 8},
      {&Key::E_STRONG_FLADE_LV_5, 0, 1},
      {&Key::E_STRONG_LILY_LV_7, 0, 2},
      {&Key::E_STRONG_LAIN_LV_9, 0, 3},
      {&Key::E_STRONG_FLADE_LV_11, 0, 4},
      {&Key::E_STRONG_FLADE_LV_13, 0, 4},
      {&Key::E_STRONG_BOSS_RUSH_LV_13, 0, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key->worldInt, c.world) << c.key->name();
    EXPECT_EQ(c.key->stepInt, c.step) << c.key->name();
  }
  // Positions matter because the table is indexed by them. Step s of world w sits at 2 + 8 * (w -
  // 1) + (s - 1), so W_01_01 is 2, W_07_08 is 57 and the strong courses begin at 58.
  EXPECT_EQ(Key::values()[2], &Key::W_01_01);
  EXPECT_EQ(Key::values()[58], &Key::E_STRONG_FLADE_LV_5);
  EXPECT_EQ(Key::values().back(), &Key::E_STRONG_BOSS_RUSH_LV_13);
}

TEST(CourseTable, WritesEachFamilyAsItsRuleSays) {
  const std::vector<CourseLibrary::Row> rows = CourseLibrary::table();
  ASSERT_EQ(rows.size(), 123u);
  // Looks a row up by the key's ordinal, which works only while the table keeps key order. The
  // returned reference points into `rows`, so that vector has to stay alive and unchanged.
  const auto row = [&rows](const Key& key) -> const CourseLibrary::Row& {
    return rows[static_cast<std::size_t>(key.ordinal())];
  };
  struct Case {
    const Key* key;
    const char* ja;
    const char* en;
    const BossFlag* flag;
    int bonus;
    std::size_t steps;
    // Names in announced order; an empty list means the course announces nobody, as in World 2-1.
    std::vector<std::string> bosses;
  };
  // One or more samples per family, picked where neighbours differ. Worlds 7-7 and 7-8 share their
  // twelve steps and five bosses but not their flag or bonus (3 against 5).
  const Case cases[] = {
      {&Key::FREE_BATTLE_COURSE, "フリー対戦", "Free Battle", &BossFlag::NONE, 0, 1, {}},
      {&Key::CHALLENGE_MODE_COURSE, "組み手", "Kumite", &BossFlag::NONE, 0, 1, {}},
      {&Key::W_01_01, "World 1-1", "World 1-1", &BossFlag::NONE, 5, 1, {"TUTORIAL_NAVY"}},
      {&Key::W_01_02, "World 1-2", "World 1-2", &BossFlag::HALF_BOSS, 1, 3, {"AIR_10"}},
      {&Key::W_01_06, "World 1-6", "World 1-6", &BossFlag::HALF_BOSS, 2, 3, {"AIR_10", "ARIA_10"}},
      {&Key::W_02_01, "World 2-1", "World 2-1", &BossFlag::NONE, 1, 3, {}},
      {&Key::W_04_04, "World 4-4", "World 4-4", &BossFlag::HALF_BOSS, 1, 3, {"FLADE_45"}},
      {&Key::W_06_08, "World 6-8", "World 6-8", &BossFlag::BOSS, 3, 3, {"LAINA_65", "LAIN_65"}},
      {&Key::W_07_03, "World 7-3", "World 7-3", &BossFlag::HALF_BOSS, 2, 3, {"RIONA_80", "WYNTHIA_80"}},
      {&Key::W_07_07,
       "World 7-7",
       "World 7-7",
       &BossFlag::HALF_BOSS,
       3,
       12,
       {"FLADE_100", "AIR_100", "RIONA_100", "LIGHTPEL_100", "LAIN_100"}},
      {&Key::W_07_08,
       "World 7-8",
       "World 7-8",
       &BossFlag::BOSS,
       5,
       12,
       {"FLADE_100", "AIR_100", "RIONA_100", "LIGHTPEL_100", "LAIN_100"}},
      {&Key::E_STRONG_FLADE_LV_5,
       "つよい フレイド [中級]",
       "Strong Flade [Normal]",
       &BossFlag::BOSS,
       1,
       1,
       {"STRONG_FLADE_LV_5"}},
      {&Key::E_STRONG_LIGHTPEL_LV_13,
       "つよい ライトペル [超地獄級]",
       "Strong Lightpel [Hardest]",
       &BossFlag::BOSS,
       4,
       1,
       {"STRONG_LIGHTPEL_LV_13"}},
      {&Key::E_STRONG_WYNTHIA_LV_11,
       "つよい ウィンシア [地獄級]",
       "Strong Wynthia [VeryVery Hard]",
       &BossFlag::BOSS,
       4,
       1,
       {"STRONG_WYNTHIA_LV_11"}},
      {&Key::E_STRONG_BOSS_RUSH_LV_9,
       "ボスラッシュ [超級]",
       "Boss Rush [Very Hard]",
       &BossFlag::BOSS,
       3,
       6,
       {"FLADE_100", "AIR_100", "RIONA_100", "LIGHTPEL_100", "LAIN_100"}},
  };
  for (const Case& c : cases) {
    const CourseLibrary::Row& r = row(*c.key);
    // Shows that the ordinal led to the right row; without it, a shifted table would surface only
    // as puzzling mismatches in the fields below.
    EXPECT_EQ(r.key, c.key);
    EXPECT_EQ(r.name.ja, c.ja) << c.key->name();
    EXPECT_EQ(r.name.en, c.en) << c.key->name();
    // Flags are compared by address, as each BossFlag is one static object.
    EXPECT_EQ(r.bossFlag, c.flag) << c.key->name();
    EXPECT_EQ(r.bonusElementNum, c.bonus) << c.key->name();
    EXPECT_EQ(r.dungeons.size(), c.steps) << c.key->name();
    // Turned into names so that a failure prints readable text. The comparison is ordered, so
    // swapping LAINA_65 and LAIN_65 in World 6-8 would fail.
    std::vector<std::string> bosses;
    for (const enemies::EnemyLibraryKey* b : r.bosses) bosses.emplace_back(b->name());
    EXPECT_EQ(bosses, c.bosses) << c.key->name();
  }
  // The dungeon keys also include W_01_01_02, yet this course lists the first one alone, so the
  // step list cannot be derived from the dungeon keys by prefix.
  EXPECT_EQ(row(Key::W_01_01).dungeons,
            (std::vector<course::DungeonLibraryKey>{course::DungeonLibraryKey::W_01_01_01}));
  EXPECT_EQ(row(Key::W_03_05).dungeons,
            (std::vector<course::DungeonLibraryKey>{course::DungeonLibraryKey::W_03_05_01,
                                                    course::DungeonLibraryKey::W_03_05_02,
                                                    course::DungeonLibraryKey::W_03_05_03}));
  EXPECT_EQ(row(Key::W_07_08).dungeons.back(), course::DungeonLibraryKey::W_07_08_12);
  EXPECT_EQ(row(Key::E_STRONG_BOSS_RUSH_LV_9).dungeons.front(),
            course::DungeonLibraryKey::E_STRONG_BOSS_RUSH_LV_9_01);
  // Worlds 1 to 6 mark half bosses at steps 2, 4 and 6 and a boss at 8; world 7 at every step.
  for (int s = 1; s <= 8; ++s) {
    // Step 8 has to be tested first: it is even too, and would otherwise come out as a half boss.
    const BossFlag* expected = s == 8 ? &BossFlag::BOSS : s % 2 == 0 ? &BossFlag::HALF_BOSS : &BossFlag::NONE;
    // World 3 is the sample for the first six worlds. Its rows start at 2 + 16 = 18 and world 7's
    // at 2 + 48 = 50, so s = 8 reads rows 25 and 57.
    EXPECT_EQ(rows[static_cast<std::size_t>(2 + 8 * 2 + s - 1)].bossFlag, expected) << "world 3 step " << s;
    EXPECT_EQ(rows[static_cast<std::size_t>(2 + 8 * 6 + s - 1)].bossFlag,
              s == 8 ? &BossFlag::BOSS : &BossFlag::HALF_BOSS);
  }
}

// ---------------------------------------------------------------- the library

class Courses : public StageAssets {
 protected:
  // Stages, dungeons and courses loaded through the throttle, as the boot loads them.
  CourseLibrary& load() {
    // The order is fixed by the pointers passed on: the dungeon library takes the stage library,
    // and the course library takes the dungeon library.
    build({{"stage/50/111.jpg", 1200, 500}});
    auto& dungeons = io->object().addComponent<course::DungeonLibrary>(&stageLibrary(), &packs, io);
    // Runs to completion before the courses load, so the dungeons their steps point to already
    // exist.
    runToEnd(dungeons.loadAndLoadChildren(), dungeons);
    auto& courses = io->object().addComponent<CourseLibrary>(&dungeons, &packs, io);
    runToEnd(courses.loadAndLoadChildren(), courses);
    return courses;
  }
  // Writes one entry per slot, with "-" for a null one, so that the padding can be compared along
  // with the bosses.
  static std::vector<std::string> names(const Course& course) {
    std::vector<std::string> out;
    for (const fight::UserPerson* p : course.expectedBosses)
      out.push_back(p ? std::string(p->enemyKey()) : std::string("-"));
    return out;
  }
  // Handed by address to both libraries, hence a fixture member and not a local of load().
  TestPacks packs;
};

TEST_F(Courses, HoldTheirStepsStagesAndAnnouncedBossesInFiveSlots) {
  CourseLibrary& library = load();
  EXPECT_EQ(library.count(), 123);
  const Course& w0101 = *library.get(Key::W_01_01);
  EXPECT_EQ(w0101.key, &Key::W_01_01);
  EXPECT_EQ(w0101.bgmSoundKey, &render::BgmLibraryKey::WORLD);
  EXPECT_EQ(names(w0101), (std::vector<std::string>{"TUTORIAL_NAVY", "-", "-", "-", "-"}));
  EXPECT_EQ(names(*library.get(Key::W_01_06)),
            (std::vector<std::string>{"AIR_10", "ARIA_10", "-", "-", "-"}));
  // An announced boss is the enemy library's own, over its person.
  EXPECT_EQ(library.get(Key::W_01_06)->expectedBosses[1]->personKey(), "ARIA");
  // A course announcing nobody still has five slots, all null, so code walking them must check
  // each pointer.
  EXPECT_EQ(names(*library.get(Key::W_02_03)), (std::vector<std::string>(5, "-")));
  EXPECT_EQ(names(*library.get(Key::E_STRONG_BOSS_RUSH_LV_5)),
            (std::vector<std::string>{"FLADE_100", "AIR_100", "RIONA_100", "LIGHTPEL_100", "LAIN_100"}));

  ASSERT_EQ(w0101.steps.size(), 1u);
  // Fatal on purpose, because the next line dereferences the dungeon.
  ASSERT_NE(w0101.steps[0].dungeon, nullptr);
  EXPECT_EQ(w0101.steps[0].dungeon->name, "World 1-1-1");
  EXPECT_EQ(w0101.stages().size(), 1u);
  // One stage per step, so twelve entries for six element stages: indexes 0 and 1 are the fire
  // stage, 10 and 11 the dark one.
  const std::vector<course::Stage*> stages = library.get(Key::W_07_07)->stages();
  ASSERT_EQ(stages.size(), 12u);
  EXPECT_EQ(stages[0], stages[1]);  // two steps on each element stage, repeats kept
  EXPECT_EQ(stages[0], stageLibrary().get(course::StageLibraryKey::STG_7_FIRE));
  EXPECT_EQ(stages[11], stageLibrary().get(course::StageLibraryKey::STG_7_DARK));

  // Lookup by name wants the key's exact spelling, case included. An unknown name gives null,
  // whereas the lookup by world and step throws for an unknown pair.
  EXPECT_EQ(library.courseOf("W_01_01"), &w0101);
  EXPECT_EQ(library.courseOf("FREE_BATTLE_COURSE"), library.get(Key::FREE_BATTLE_COURSE));
  EXPECT_EQ(library.courseOf("w_01_01"), nullptr);
}

TEST_F(Courses, AnnounceAtMostFiveBosses) {
  // Nothing is loaded and both other dependencies are null; bosses() is called here for its limit
  // check alone.
  CourseLibrary library(nullptr, &packs, nullptr);
  // Six times the same key: the limit counts entries, so duplicates are not merged.
  const std::vector<const enemies::EnemyLibraryKey*> six(6, &enemies::EnemyLibraryKey::AIR_10);
  try {
    library.bosses(six);
    FAIL() << "six bosses were taken";
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "5体まで。");
  }
  // An empty list stays empty, so the padding to five slots is not done by this call.
  EXPECT_TRUE(library.bosses({}).empty());
}

TEST_F(Courses, ChainEachWorldAndEachGradeAndGateTheFirstCourseByTheTutorial) {
  CourseLibrary& library = load();
  // Copies the names of the required flags in order. A flag that records a course carries that
  // course's key name, so the results read as the preceding course.
  const auto requirementsOf = [&library](const Key& key) {
    std::vector<std::string> out;
    for (const Story::StoryFlag& f : library.get(key)->requireFlags) out.emplace_back(f.uniqueName());
    return out;
  };
  using Names = std::vector<std::string>;
  // The one requirement checked here that is a story flag and not an earlier course.
  EXPECT_EQ(requirementsOf(Key::W_01_01), Names{"TUTORIALSTAGE_NOTCLEARED"});
  EXPECT_EQ(requirementsOf(Key::W_01_02), Names{"W_01_01"});
  EXPECT_EQ(requirementsOf(Key::W_03_08), Names{"W_03_07"});
  EXPECT_EQ(requirementsOf(Key::W_07_02), Names{"W_07_01"});
  // Grades rise by two, so the course below LV_7 is LV_5, within the same family.
  EXPECT_EQ(requirementsOf(Key::E_STRONG_ARIA_LV_7), Names{"E_STRONG_ARIA_LV_5"});
  EXPECT_EQ(requirementsOf(Key::E_STRONG_FLADE_LV_11), Names{"E_STRONG_FLADE_LV_9"});
  EXPECT_EQ(requirementsOf(Key::E_STRONG_BOSS_RUSH_LV_9), Names{"E_STRONG_BOSS_RUSH_LV_7"});
  // Counts the courses with no requirement. The expected sum is 34, leaving 89 chained: 49 later
  // world steps, W_01_01, and grades 7, 9 and 11 of 13 families.
  int unchained = 0;
  for (const Key* key : Key::values()) unchained += library.get(*key)->requireFlags.empty() ? 1 : 0;
  // The two modes' courses, six first courses of worlds 2 to 7, 13 LV_5 and 13 LV_13.
  EXPECT_EQ(unchained, 2 + 6 + 13 + 13);
}

TEST_F(Courses, OpenToAUserHoldingEveryFlagTheyRequire) {
  CourseLibrary& library = load();
  const TestUser fresh;
  // Each of these requires nothing, so an empty flag box satisfies it. The LV_13 courses belong
  // here because the chain stops at LV_11.
  for (const Key* open :
       {&Key::FREE_BATTLE_COURSE, &Key::CHALLENGE_MODE_COURSE, &Key::W_02_01, &Key::W_07_01,
        &Key::E_STRONG_FLADE_LV_5, &Key::E_STRONG_LAINA_LV_13, &Key::E_STRONG_BOSS_RUSH_LV_13})
    EXPECT_TRUE(library.get(*open)->availableBy(fresh)) << open->name();
  for (const Key* closed : {&Key::W_01_01, &Key::W_01_02, &Key::W_02_02, &Key::E_STRONG_FLADE_LV_7})
    EXPECT_FALSE(library.get(*closed)->availableBy(fresh)) << closed->name();

  // The first course only while the tutorial holds its flag: clearing it does not reopen it.
  TestUser tutorial;
  tutorial.done({Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED});
  EXPECT_TRUE(library.get(Key::W_01_01)->availableBy(tutorial));
  TestUser past;
  // This user has the first course's flag but not the tutorial's. W_01_02 opens through it, while
  // W_01_03 still waits for W_01_02.
  past.done({Key::W_01_01});
  EXPECT_FALSE(library.get(Key::W_01_01)->availableBy(past));
  EXPECT_TRUE(library.get(Key::W_01_02)->availableBy(past));
  EXPECT_FALSE(library.get(Key::W_01_03)->availableBy(past));

  // Only the grade just below counts.
  TestUser nine;
  // Holding LV_9 opens LV_11 but not LV_9 itself, which asks for LV_7; holding a course's own flag
  // does not count towards entering it.
  nine.done({Key::E_STRONG_FLADE_LV_9});
  EXPECT_TRUE(library.get(Key::E_STRONG_FLADE_LV_11)->availableBy(nine));
  EXPECT_FALSE(library.get(Key::E_STRONG_FLADE_LV_9)->availableBy(nine));
}

TEST_F(Courses, FindTheFirstCourseOfAWorldAndStepAndCacheOnlyWhatTheyFind) {
  CourseLibrary& library = load();
  // Both mode courses are (0, 0) and the first in key order wins. Likewise (0, 4) gives LV_11 and
  // not LV_13, so the order of the keys decides these results.
  EXPECT_EQ(library.courseOf(0, 0), library.get(Key::FREE_BATTLE_COURSE));
  EXPECT_EQ(library.courseOf(0, 4), library.get(Key::E_STRONG_FLADE_LV_11));
  EXPECT_EQ(library.courseOf(0, 1), library.get(Key::E_STRONG_FLADE_LV_5));
  EXPECT_EQ(library.courseOf(1, 1), library.get(Key::W_01_01));
  EXPECT_EQ(library.courseOf(7, 8), library.get(Key::W_07_08));
  EXPECT_EQ(library.courseOf(1, 1), library.courseOf(1, 1));
  // Eight calls but five distinct pairs: (0, 0), (0, 4), (0, 1), (1, 1) and (7, 8). Repeating (1,
  // 1) adds no entry.
  EXPECT_EQ(library.courseOfWorldStep.Count(), 5);

  // Asked twice because a miss that had been cached would answer the second call differently; both
  // have to throw the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      library.courseOf(8, 1);
      // Non-fatal, unlike FAIL, so the second attempt and the final count still run.
      ADD_FAILURE() << "(8, 1) was found";
    } catch (const core::IllegalStateException& e) {
      EXPECT_STREQ(e.what(), "ないです worldInt = 8, stepInt = 1");
    }
  }
  EXPECT_EQ(library.courseOfWorldStep.Count(), 5);
}

TEST_F(Courses, KeepTheirLookupCacheToThemselvesAndCacheNoRowNotYetThere) {
  CourseLibrary& loaded = load();
  // Fills one library's cache with the same pair the other is asked for, so a cache shared between
  // them would show in the count below.
  loaded.courseOf(2, 3);
  CourseLibrary empty(nullptr, &packs, nullptr);
  EXPECT_EQ(empty.courseOfWorldStep.Count(), 0);
  EXPECT_EQ(empty.courseOf(2, 3), nullptr);  // the key exists, its row does not yet
  // Had the null been stored, the lookup after loadNow() would go on returning it although the row
  // now exists.
  EXPECT_EQ(empty.courseOfWorldStep.Count(), 0);
  empty.loadNow();
  EXPECT_EQ(empty.courseOf(2, 3), empty.get(Key::W_02_03));
}

}  // namespace
}  // namespace coursetest
