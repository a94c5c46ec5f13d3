// Dungeons: the table the rules write (row order, names, tag counts, registration forms, the
// five exceptions, which packs it names), and the library's rows: their stages, their shared
// providers in zako-then-boss order, and lookups made when a registration first runs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "course/dungeon_library.h"
#include "course/stage_library.h"
#include "stage_assets.h"
#include "test_packs.h"

namespace coursetest {
namespace {

using course::DungeonLibrary;
using course::DungeonLibraryKey;
using course::DungeonLibraryKeys;
using course::StageLibraryKey;
using Key = DungeonLibraryKey;

// The zako pack is an optional enum value, so it must be tested before it is dereferenced. "none"
// lets the case tables express a missing pack as plain text.
std::string zakoName(const DungeonLibrary::Row& row) {
  return row.zako ? std::string(enemies::EnemyPackLibraryKeys::nameOf(*row.zako)) : "none";
}
// The boss pack is a pointer to a key object, so here null marks the missing pack.
std::string bossName(const DungeonLibrary::Row& row) {
  return row.boss ? std::string(row.boss->name()) : "none";
}

// Uses the enum value as the index, which relies on the row order checked in the first test. The
// reference points into the caller's vector, so pass a named table and not a temporary one.
const DungeonLibrary::Row& rowOf(const std::vector<DungeonLibrary::Row>& rows, Key key) {
  return rows[static_cast<std::size_t>(key)];
}

TEST(DungeonTable, HasOneRowPerKeyInOrderWithItsNameAndTagCount) {
  const std::vector<DungeonLibrary::Row> rows = DungeonLibrary::table();
  // 2 mode dungeons, 144 for worlds 1 to 6 (48 courses of 3 steps), 42 for world 7 (6 of 3 and 2
  // of 12), 60 single strong fights and 30 boss rush steps make 278.
  ASSERT_EQ(rows.size(), 278u);
  // Stops at the first misplaced row, because each rowOf() lookup after it would read the wrong
  // entry.
  for (std::size_t i = 0; i < rows.size(); ++i)
    ASSERT_EQ(static_cast<std::size_t>(rows[i].key), i) << rows[i].name;
  EXPECT_EQ(DungeonLibraryKeys::nameOf(Key::E_STRONG_BOSS_RUSH_LV_13_06), "E_STRONG_BOSS_RUSH_LV_13_06");
  // The last value is one less than the row count, so there is no gap between the keys and the
  // table.
  EXPECT_EQ(static_cast<int>(Key::E_STRONG_BOSS_RUSH_LV_13_06), 277);

  struct Case {
    Key key;
    const char* name;
    const StageLibraryKey* stage;
    int tag;
  };
  // World names are built from their numbers and single strong fights repeat their key. Boss rush
  // rows drop the grade, so "BOSS_RUSH_04" does not identify one row.
  const Case cases[] = {
      {Key::FREE_BATTLE_DGN, "Free Battle", &StageLibraryKey::FREE_CHALLENGE, 1},
      {Key::CHALLENGE_MODE_DGN, "Kumite", &StageLibraryKey::FREE_CHALLENGE, 3},
      {Key::W_01_02_01, "World 1-2-1", &StageLibraryKey::STG_121, 2},
      {Key::W_03_05_02, "World 3-5-2", &StageLibraryKey::STG_352, 3},
      {Key::W_07_02_03, "World 7-2-3", &StageLibraryKey::STG_723, 3},
      {Key::W_07_04_02, "World 7-4-2", &StageLibraryKey::STG_7_THUNDER, 3},
      {Key::W_07_07_10, "World 7-7-10", &StageLibraryKey::STG_7_SHINE, 3},
      {Key::W_07_08_03, "World 7-8-3", &StageLibraryKey::STG_7_WATER, 3},
      {Key::E_STRONG_FLADE_LV_5_1, "E_STRONG_FLADE_LV_5_1", &StageLibraryKey::STG_7_FIRE, 3},
      {Key::E_STRONG_LAINA_LV_13_1, "E_STRONG_LAINA_LV_13_1", &StageLibraryKey::STG_7_DARK, 3},
      {Key::E_STRONG_BOSS_RUSH_LV_9_04, "BOSS_RUSH_04", &StageLibraryKey::STG_7_THUNDER, 3},
  };
  for (const Case& c : cases) {
    const DungeonLibrary::Row& row = rowOf(rows, c.key);
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.stage, c.stage) << c.name;
    EXPECT_EQ(row.tagNum, c.tag) << c.name;
  }
  // World 1 fields two at a time, the others three, but for the two exceptions.
  for (const DungeonLibrary::Row& row : rows) {
    const std::string_view key = DungeonLibraryKeys::nameOf(row.key);
    // Leaves out the mode, strong and boss rush rows; the world keys all begin with "W_0".
    if (!key.starts_with("W_0")) continue;
    // The two excluded rows are world 1 steps that field three, so W_01_07_01 expects 2 but
    // W_01_07_03 expects 3.
    const bool world1 = key.starts_with("W_01_") && row.key != Key::W_01_07_03 && row.key != Key::W_01_08_03;
    EXPECT_EQ(row.tagNum, world1 ? 2 : 3) << key;
  }
}

TEST(DungeonTable, UsesEachFormAsOftenAsTheRulesSay) {
  std::map<int, int> forms;
  // The map creates a zero entry for each new form number, so an unexpected form would appear as
  // an extra key and fail the comparison.
  for (const DungeonLibrary::Row& row : DungeonLibrary::table()) ++forms[row.form()];
  // The four counts add up to 278, one form for each row. Changing which packs a row has can move
  // it to another form and alter two counts.
  EXPECT_EQ(forms, (std::map<int, int>{{1, 1}, {2, 120}, {3, 1}, {4, 156}}));
}

TEST(DungeonTable, PacksFollowTheCourseAndStepAndTheFiveExceptions) {
  const std::vector<DungeonLibrary::Row> rows = DungeonLibrary::table();
  struct Case {
    Key key;
    const char* zako;
    const char* boss;
  };
  // The exceptions are listed apart because the step's position alone does not predict them:
  // W_06_05_03 and W_07_03_03, for instance, name mixed zako packs on a third step.
  const Case cases[] = {
      // The rules.
      {Key::FREE_BATTLE_DGN, "none", "none"},
      {Key::CHALLENGE_MODE_DGN, "CHALLENGE_MODE_ZAKO", "none"},
      {Key::W_01_01_02, "ZAKO_A12", "none"},
      {Key::W_01_02_03, "ZAKO_A9B3", "P1_AIR_10"},
      {Key::W_02_04_03, "ZAKO_B6C6", "P1_RIONA_20"},
      {Key::W_03_06_02, "ZAKO_C6D6", "P1_NAVY_30"},
      {Key::W_04_06_03, "ZAKO_D3E9", "P1_FLADE_45"},
      {Key::W_05_08_03, "ZAKO_F12", "P2_LIGHTPEL_55_LILY_55"},
      {Key::W_06_07_03, "ZAKO_G12", "none"},
      {Key::W_07_01_01, "ZAKO_H9I3", "P1_FLADE_70"},
      {Key::W_07_06_03, "ZAKO_H3I9", "P2_LAIN_95_LAINA_95"},
      {Key::W_07_07_12, "ZAKO_I12", "P1_LAINA_100"},
      {Key::W_07_08_01, "ZAKO_I12", "none"},
      {Key::W_07_08_12, "ZAKO_I12", "P2_LAIN_100_LAINA_100"},
      {Key::E_STRONG_ARIA_LV_7_1, "ZAKO_I12", "P1_STRONG_ARIA_LV_7"},
      {Key::E_STRONG_BOSS_RUSH_LV_7_03, "ZAKO_I12", "P2_STRONG_WYNTHIA_LV7_RIONA_LV7"},
      // The exceptions.
      {Key::W_01_01_01, "none", "P1_TUTORIAL_NAVY"},
      {Key::W_01_07_03, "ZAKO_B12", "none"},
      {Key::W_01_08_03, "ZAKO_B12", "P2_AIR_10_ARIA_10"},
      {Key::W_06_05_03, "ZAKO_F6G6", "none"},
      {Key::W_07_03_03, "ZAKO_H6I6", "P2_WYNTHIA_80_RIONA_80"},
  };
  for (const Case& c : cases) {
    const DungeonLibrary::Row& row = rowOf(rows, c.key);
    EXPECT_EQ(zakoName(row), c.zako) << row.name;
    EXPECT_EQ(bossName(row), c.boss) << row.name;
  }
  // This exception reaches the stage as well: the third step leaves the world's own stages, while
  // the second keeps STG_732.
  EXPECT_EQ(rowOf(rows, Key::W_07_03_03).stage, &StageLibraryKey::FREE_CHALLENGE);
  EXPECT_EQ(rowOf(rows, Key::W_07_03_02).stage, &StageLibraryKey::STG_732);
}

TEST(DungeonTable, NamesEveryBossPackAndAllButFourZakoPacks) {
  // Sets, because many rows name the same pack and only the distinct names matter.
  std::set<std::string> bosses, zakos;
  for (const DungeonLibrary::Row& row : DungeonLibrary::table()) {
    if (row.boss) bosses.insert(std::string(row.boss->name()));
    if (row.zako) zakos.insert(zakoName(row));
  }
  // Comparing sizes is enough: the names come from BossPackLibraryKey objects, so a set as large
  // as the key list covers it whole.
  EXPECT_EQ(bosses.size(), enemies::BossPackLibraryKey::values().size());
  std::set<std::string> unused;
  // The zako packs are a plain enum, so they are walked by number from 0 to kCount - 1 and cast
  // back.
  for (std::int32_t i = 0; i < enemies::EnemyPackLibraryKeys::kCount; ++i) {
    const std::string name(
        enemies::EnemyPackLibraryKeys::nameOf(static_cast<enemies::EnemyPackLibraryKey>(i)));
    if (!zakos.count(name)) unused.insert(name);
  }
  // An exact match works both ways: a row that begins to use one of these four fails the test, and
  // so does a change that leaves a fifth unused.
  EXPECT_EQ(unused, (std::set<std::string>{"ZAKO_G9H3", "ZAKO_G6H6", "ZAKO_G3H9", "ZAKO_H12"}));
}

// ---------------------------------------------------------------- the library

class Dungeons : public StageAssets {
 protected:
  // `with` may be null, which loads the dungeons without enemies. The stages are built first
  // because the library takes their address.
  DungeonLibrary& load(course::EnemyPacks* with) {
    build({{"stage/50/111.jpg", 1200, 500}});
    auto& library = io->object().addComponent<DungeonLibrary>(&stageLibrary(), with, io);
    runToEnd(library.loadAndLoadChildren(), library);
    return library;
  }
  TestPacks packs;
};

TEST_F(Dungeons, HoldTheirStageAndTheSharedPacksZakoFirst) {
  DungeonLibrary& library = load(&packs);
  EXPECT_EQ(library.count(), 278);

  course::Dungeon& free = *library.get(Key::FREE_BATTLE_DGN);
  // With neither pack the list is empty; it holds no null placeholders, so its size is the number
  // of providers.
  EXPECT_TRUE(free.enemyTeamProviders().empty());
  EXPECT_EQ(free.stage, stageLibrary().get(StageLibraryKey::FREE_CHALLENGE));
  EXPECT_TRUE(free.enemyEntranceCoords.empty());

  course::Dungeon& tutorial = *library.get(Key::W_01_01_01);
  // Fatal, since the next line reads the first element. The missing zako pack is skipped, which
  // puts the boss at index 0 here and at index 1 when both exist.
  ASSERT_EQ(tutorial.enemyTeamProviders().size(), 1u);
  EXPECT_EQ(TestPacks::nameOf(tutorial.enemyTeamProviders()[0]), "P1_TUTORIAL_NAVY");
  EXPECT_EQ(tutorial.zakoTeamProvider, nullptr);

  course::Dungeon& both = *library.get(Key::W_01_02_03);
  // Bound by reference so that the address comparison below can tell one stored list from a fresh
  // copy per call.
  const auto& providers = both.enemyTeamProviders();
  ASSERT_EQ(providers.size(), 2u);
  EXPECT_EQ(TestPacks::nameOf(providers[0]), "ZAKO_A9B3");
  EXPECT_EQ(TestPacks::nameOf(providers[1]), "P1_AIR_10");
  EXPECT_EQ(&both.enemyTeamProviders(), &providers);  // the same list object

  // One pack object serves every dungeon naming it.
  EXPECT_EQ(library.get(Key::W_01_02_01)->zakoTeamProvider, library.get(Key::W_01_02_02)->zakoTeamProvider);
  // TestPacks owns the pack objects by name and the dungeons keep plain pointers to them. at()
  // throws if no pack of that name was made.
  EXPECT_EQ(library.get(Key::W_01_02_01)->zakoTeamProvider, packs.packs.at("ZAKO_A12").get());

  // The same step in two grades shares its name, stage and zako pack and differs in the boss pack,
  // so tell such rows apart by key and never by name.
  const course::Dungeon& rush5 = *library.get(Key::E_STRONG_BOSS_RUSH_LV_5_01);
  const course::Dungeon& rush13 = *library.get(Key::E_STRONG_BOSS_RUSH_LV_13_01);
  EXPECT_EQ(rush5.name, "BOSS_RUSH_01");
  EXPECT_EQ(rush13.name, "BOSS_RUSH_01");
  EXPECT_EQ(rush5.stage, rush13.stage);
  EXPECT_EQ(rush5.zakoTeamProvider, rush13.zakoTeamProvider);
  EXPECT_EQ(TestPacks::nameOf(rush5.bossTeamProvider), "P2_STRONG_FLADE_LV5_FLARE_LV5");
  EXPECT_EQ(TestPacks::nameOf(rush13.bossTeamProvider), "P2_STRONG_FLADE_LV13_FLARE_LV13");

  // The zako pack B12 stands three at a time in world 2 and on W_01_07_03, two elsewhere in world 1.
  EXPECT_EQ(library.get(Key::W_02_01_01)->tagNum, 3);
  // The number fielded at once belongs to the dungeon and not to the pack: one shared pack object
  // serves rows with 3 and with 2.
  EXPECT_EQ(library.get(Key::W_01_07_03)->tagNum, 3);
  EXPECT_EQ(library.get(Key::W_01_07_03)->zakoTeamProvider, library.get(Key::W_02_01_01)->zakoTeamProvider);
  EXPECT_EQ(library.get(Key::W_01_07_01)->tagNum, 2);
}

TEST_F(Dungeons, WithoutPacksEveryStepFieldsNobody) {
  DungeonLibrary& library = load(nullptr);
  EXPECT_EQ(library.count(), 278);
  // One row with a boss only, one with both packs and one with a zako only, so each kind of lookup
  // is seen to tolerate the null source. The stage does not depend on the packs.
  for (Key key : {Key::W_01_01_01, Key::W_07_08_12, Key::CHALLENGE_MODE_DGN}) {
    EXPECT_TRUE(library.get(key)->enemyTeamProviders().empty());
    EXPECT_NE(library.get(key)->stage, nullptr);
  }
}

TEST_F(Dungeons, ARegistrationLooksItsPacksUpWhenItFirstRuns) {
  build({});
  // Built directly and never loaded, so its one row can come only from the registration below.
  DungeonLibrary library(&stageLibrary(), &packs, io);
  plat::Task<> task =
      library.regist(Key::W_01_02_03, "World 1-2-3", &StageLibraryKey::STG_123, 2,
                     enemies::EnemyPackLibraryKey::ZAKO_A9B3, &enemies::BossPackLibraryKey::P1_AIR_10);
  // Creating the task does no work yet: no pack has been asked for and no row exists until it is
  // run.
  EXPECT_TRUE(packs.asked.empty());
  EXPECT_EQ(library.get(Key::W_01_02_03), nullptr);
  run(std::move(task));
  // Each pack is asked for once, the zako before the boss, the same order in which a dungeon lists
  // its providers.
  EXPECT_EQ(packs.asked, (std::vector<std::string>{"ZAKO_A9B3", "P1_AIR_10"}));
  ASSERT_NE(library.get(Key::W_01_02_03), nullptr);
  EXPECT_EQ(library.get(Key::W_01_02_03)->stage, stageLibrary().get(StageLibraryKey::STG_123));
}

}  // namespace
}  // namespace coursetest
