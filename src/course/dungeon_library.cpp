/*
 * Expands compact tables into one row per dungeon and stores a Dungeon for each. table() goes
 * through the worlds, courses and steps, patches the exceptions and checks the row count. Rows
 * then take one of two ways: load() makes a task per row that ends in the provider form of
 * regist(), while registerRows() calls store() directly and waits for no frame. Both look packs
 * and stages up at registration and keep the pointers found, so those libraries must be filled
 * before. A dungeon or pack name that matches no key throws while the table is built.
 */
#include "course/dungeon_library.h"

#include <array>
#include <utility>

#include "core/composite_format.h"
#include "core/exceptions.h"
#include "course/enemy_packs.h"
#include "course/stage_library.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace course {

namespace {

using enemies::BossPackLibraryKey;
using enemies::EnemyPackLibraryKey;
using enemies::EnemyPackLibraryKeys;

// The persons of the event rows, in key order, with the element stage each fights on.
struct EventPerson {
  // Goes into both the dungeon key and the boss pack key, so its spelling has to fit the two.
  std::string_view name;
  const StageLibraryKey* stage;
};
constexpr std::array<EventPerson, 12> kEventPersons{{
    {"FLADE", &StageLibraryKey::STG_7_FIRE},
    {"FLARE", &StageLibraryKey::STG_7_FIRE},
    {"AIR", &StageLibraryKey::STG_7_WATER},
    {"ARIA", &StageLibraryKey::STG_7_WATER},
    {"RIONA", &StageLibraryKey::STG_7_NATURE},
    {"WYNTHIA", &StageLibraryKey::STG_7_NATURE},
    {"EARTH", &StageLibraryKey::STG_7_THUNDER},
    {"NAVY", &StageLibraryKey::STG_7_THUNDER},
    {"LIGHTPEL", &StageLibraryKey::STG_7_SHINE},
    {"LILY", &StageLibraryKey::STG_7_SHINE},
    {"LAIN", &StageLibraryKey::STG_7_DARK},
    {"LAINA", &StageLibraryKey::STG_7_DARK},
}};
// Written into the key names without padding: 5 gives LV_5, 13 gives LV_13.
constexpr std::array<int, 5> kGrades{5, 7, 9, 11, 13};
// The six element stages, in the order the twelve-step courses and the boss rush take them.
constexpr std::array<const StageLibraryKey*, 6> kElementStages{
    &StageLibraryKey::STG_7_FIRE,    &StageLibraryKey::STG_7_WATER, &StageLibraryKey::STG_7_NATURE,
    &StageLibraryKey::STG_7_THUNDER, &StageLibraryKey::STG_7_SHINE, &StageLibraryKey::STG_7_DARK,
};

// Worlds 1 to 6: five zako packs and the first, second and pair boss of each.
struct WorldPacks {
  std::array<std::string_view, 5> zako;
  std::array<std::string_view, 3> bosses;
};
constexpr std::array<WorldPacks, 6> kWorldPacks{{
    {{"ZAKO_A12", "ZAKO_A9B3", "ZAKO_A6B6", "ZAKO_A3B9", "ZAKO_B12"},
     {"P1_AIR_10", "P1_ARIA_10", "P2_AIR_10_ARIA_10"}},
    {{"ZAKO_B12", "ZAKO_B9C3", "ZAKO_B6C6", "ZAKO_B3C9", "ZAKO_C12"},
     {"P1_WYNTHIA_20", "P1_RIONA_20", "P2_WYNTHIA_20_RIONA_20"}},
    {{"ZAKO_C12", "ZAKO_C9D3", "ZAKO_C6D6", "ZAKO_C3D9", "ZAKO_D12"},
     {"P1_NAVY_30", "P1_EARTH_30", "P2_NAVY_30_EARTH_30"}},
    {{"ZAKO_D12", "ZAKO_D9E3", "ZAKO_D6E6", "ZAKO_D3E9", "ZAKO_E12"},
     {"P1_FLARE_45", "P1_FLADE_45", "P2_FLADE_45_FLARE_45"}},
    {{"ZAKO_E12", "ZAKO_E9F3", "ZAKO_E6F6", "ZAKO_E3F9", "ZAKO_F12"},
     {"P1_LILY_55", "P1_LIGHTPEL_55", "P2_LIGHTPEL_55_LILY_55"}},
    {{"ZAKO_F12", "ZAKO_F9G3", "ZAKO_F6G6", "ZAKO_F3G9", "ZAKO_G12"},
     {"P1_LAINA_65", "P1_LAIN_65", "P2_LAIN_65_LAINA_65"}},
}};
// By course (1 to 8) and step: the zako pack number and the boss (0: none, 1 first, 2 second,
// 3 pair).
struct StepPacks {
  // Index from 0 into WorldPacks::zako, so 0 is a real pack here, not "none".
  int zako;
  // Index from 1 into WorldPacks::bosses, as 0 is taken for "none"; table() subtracts the 1.
  int boss;
};
// In world 1, course 6 reads {2, 0}, {2, 1}, {3, 2}: ZAKO_A6B6 alone, ZAKO_A6B6 before P1_AIR_10,
// then ZAKO_A3B9 before P1_ARIA_10. The pair boss comes only at course 8, step 3.
constexpr std::array<std::array<StepPacks, 3>, 8> kCourseSteps{{
    {{{0, 0}, {0, 0}, {1, 0}}},
    {{{0, 0}, {0, 0}, {1, 1}}},
    {{{1, 0}, {1, 0}, {2, 0}}},
    {{{1, 0}, {1, 0}, {2, 2}}},
    {{{2, 0}, {2, 0}, {3, 0}}},
    {{{2, 0}, {2, 1}, {3, 2}}},
    {{{3, 0}, {3, 0}, {4, 0}}},
    {{{3, 0}, {3, 0}, {4, 3}}},
}};
// World 7, courses 1 to 6: the zako pack, the three bosses and the three stages.
struct World7Course {
  // One pack for all three steps of the course; only boss and stage change from step to step.
  std::string_view zako;
  std::array<std::string_view, 3> bosses;
  std::array<const StageLibraryKey*, 3> stages;
};
constexpr std::array<World7Course, 6> kWorld7{{
    {"ZAKO_H9I3",
     {"P1_FLADE_70", "P1_FLARE_70", "P2_FLADE_70_FLARE_70"},
     {&StageLibraryKey::STG_711, &StageLibraryKey::STG_712, &StageLibraryKey::STG_713}},
    {"ZAKO_H9I3",
     {"P1_AIR_75", "P1_ARIA_75", "P2_AIR_75_ARIA_75"},
     {&StageLibraryKey::STG_721, &StageLibraryKey::STG_722, &StageLibraryKey::STG_723}},
    // The third step has no stage key of its own.
    {"ZAKO_H6I6",
     {"P1_WYNTHIA_80", "P1_RIONA_80", "P2_WYNTHIA_80_RIONA_80"},
     {&StageLibraryKey::STG_731, &StageLibraryKey::STG_732, &StageLibraryKey::FREE_CHALLENGE}},
    {"ZAKO_H6I6",
     {"P1_NAVY_85", "P1_EARTH_85", "P2_NAVY_85_EARTH_85"},
     {&StageLibraryKey::STG_7_THUNDER, &StageLibraryKey::STG_7_THUNDER, &StageLibraryKey::STG_7_THUNDER}},
    {"ZAKO_H3I9",
     {"P1_LIGHTPEL_90", "P1_LILY_90", "P2_LIGHTPEL_90_LILY_90"},
     {&StageLibraryKey::STG_7_SHINE, &StageLibraryKey::STG_7_SHINE, &StageLibraryKey::STG_7_SHINE}},
    {"ZAKO_H3I9",
     {"P1_LAIN_95", "P1_LAINA_95", "P2_LAIN_95_LAINA_95"},
     {&StageLibraryKey::STG_7_DARK, &StageLibraryKey::STG_7_DARK, &StageLibraryKey::STG_7_DARK}},
}};
// One boss per step. Neighbours form a pair because table() gives steps 1 and 2 the same element
// stage, 3 and 4 the next, and so on; reordering one list means reordering kElementStages too.
constexpr std::array<std::string_view, 12> kCourse7Bosses{
    "P1_FLADE_100", "P1_FLARE_100", "P1_AIR_100",      "P1_ARIA_100", "P1_WYNTHIA_100", "P1_RIONA_100",
    "P1_NAVY_100",  "P1_EARTH_100", "P1_LIGHTPEL_100", "P1_LILY_100", "P1_LAIN_100",    "P1_LAINA_100",
};
// Used at even steps only: step 2 takes the first, step 12 the sixth.
constexpr std::array<std::string_view, 6> kCourse8Bosses{
    "P2_FLADE_100_FLARE_100", "P2_AIR_100_ARIA_100",      "P2_WYNTHIA_100_RIONA_100",
    "P2_NAVY_100_EARTH_100",  "P2_LIGHTPEL_100_LILY_100", "P2_LAIN_100_LAINA_100",
};
// The boss rush's pairs by m, as "P2_STRONG_{a}_LV{k}_{b}_LV{k}".
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBossRushPairs{{
    {"FLADE", "FLARE"},
    {"AIR", "ARIA"},
    {"WYNTHIA", "RIONA"},
    {"NAVY", "EARTH"},
    {"LIGHTPEL", "LILY"},
    {"LAIN", "LAINA"},
}};

// The table names its members by text; a name that is no member is a mistake in the table.
DungeonLibraryKey dungeonKey(const std::string& name) {
  if (auto key = course::DungeonLibraryKeys::valueOf(name)) return *key;
  throw core::IllegalStateException("the dungeon table names no dungeon key " + name);
}
EnemyPackLibraryKey zakoKey(std::string_view name) {
  if (auto key = EnemyPackLibraryKeys::valueOf(name)) return *key;
  throw core::IllegalStateException("the dungeon table names no zako pack " + std::string(name));
}
// A null boss in a row means "no boss", so an unknown name throws here instead of quietly giving a
// row without one.
const BossPackLibraryKey* bossKey(std::string_view name) {
  if (const BossPackLibraryKey* key = BossPackLibraryKey::valueOf(name)) return key;
  throw core::IllegalStateException("the dungeon table names no boss pack " + std::string(name));
}

// Pads to two digits as the world keys need: 7 gives "07", 12 stays "12".
std::string two(int n) {
  return core::format("{0:00}", n);
}

}  // namespace

// The loops give 2 + 144 + 18 + 24 + 60 + 30 = 278 rows: the two special ones, worlds 1 to 6,
// world 7 courses 1 to 6, its courses 7 and 8, the single event bosses and the boss rush. The row
// count must agree with DungeonLibraryKeys::kCount, so a new key needs its row here.
std::vector<DungeonLibrary::Row> DungeonLibrary::table() {
  std::vector<Row> rows;
  rows.reserve(DungeonLibraryKeys::kCount);
  // Neither pack is set, so a step on this dungeon builds no enemy team from it.
  rows.push_back(
      {Key::FREE_BATTLE_DGN, "Free Battle", &StageLibraryKey::FREE_CHALLENGE, 1, std::nullopt, nullptr});
  rows.push_back({Key::CHALLENGE_MODE_DGN, "Kumite", &StageLibraryKey::FREE_CHALLENGE, 3,
                  EnemyPackLibraryKey::CHALLENGE_MODE_ZAKO, nullptr});

  // Leaves both packs empty for the loops to fill. For 7, 8, 12 the key is W_07_08_12 and the name
  // "World 7-8-12": padded in the key, plain in the name.
  const auto worldRow = [](int w, int c, int n, const StageLibraryKey* stage, std::int32_t tag) {
    Row row{dungeonKey("W_" + two(w) + "_" + two(c) + "_" + two(n)),
            core::format("World {0}-{1}-{2}", w, c, n),
            stage,
            tag,
            std::nullopt,
            nullptr};
    return row;
  };
  for (int w = 1; w <= 6; ++w) {
    const WorldPacks& packs = kWorldPacks[static_cast<std::size_t>(w - 1)];
    for (int c = 1; c <= 8; ++c) {
      for (int n = 1; n <= 3; ++n) {
        const StepPacks& step =
            kCourseSteps[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(n - 1)];
        // World 2, course 3, step 1 asks for STG_231. A null key is carried along, and store()
        // makes it a null stage.
        const StageLibraryKey* stage = StageLibraryKey::valueOf(core::format("STG_{0}{1}{2}", w, c, n));
        // World 1 fields two fighters of a team at once and the later worlds three; two world 1
        // rows are raised to three further down.
        Row row = worldRow(w, c, n, stage, w == 1 ? 2 : 3);
        row.zako = zakoKey(packs.zako[static_cast<std::size_t>(step.zako)]);
        // With 0 the boss stays null; testing first also keeps the index from becoming -1.
        if (step.boss > 0) row.boss = bossKey(packs.bosses[static_cast<std::size_t>(step.boss - 1)]);
        rows.push_back(std::move(row));
      }
    }
  }
  for (int c = 1; c <= 6; ++c) {
    const World7Course& course = kWorld7[static_cast<std::size_t>(c - 1)];
    for (int n = 1; n <= 3; ++n) {
      Row row = worldRow(7, c, n, course.stages[static_cast<std::size_t>(n - 1)], 3);
      row.zako = zakoKey(course.zako);
      row.boss = bossKey(course.bosses[static_cast<std::size_t>(n - 1)]);
      rows.push_back(std::move(row));
    }
  }
  for (int c = 7; c <= 8; ++c) {
    for (int n = 1; n <= 12; ++n) {
      // Integer division gives each element stage two steps: n = 1 and 2 give index 0, n = 11 and
      // 12 give 5.
      Row row = worldRow(7, c, n, kElementStages[static_cast<std::size_t>((n - 1) / 2)], 3);
      row.zako = EnemyPackLibraryKey::ZAKO_I12;
      if (c == 7) row.boss = bossKey(kCourse7Bosses[static_cast<std::size_t>(n - 1)]);
      // Odd steps of course 8 keep the minor enemies alone. For n = 2 the index is 0, for n = 12
      // it is 5.
      if (c == 8 && n % 2 == 0) row.boss = bossKey(kCourse8Bosses[static_cast<std::size_t>(n / 2 - 1)]);
      rows.push_back(std::move(row));
    }
  }
  for (const EventPerson& person : kEventPersons) {
    for (int grade : kGrades) {
      // The first person at grade 5 gives E_STRONG_FLADE_LV_5_1, used as key and as name, with the
      // boss P1_STRONG_FLADE_LV_5.
      const std::string key = core::format("E_STRONG_{0}_LV_{1}_1", person.name, grade);
      rows.push_back({dungeonKey(key), key, person.stage, 3, EnemyPackLibraryKey::ZAKO_I12,
                      bossKey(core::format("P1_STRONG_{0}_LV_{1}", person.name, grade))});
    }
  }
  for (int grade : kGrades) {
    for (int m = 1; m <= 6; ++m) {
      const auto& [a, b] = kBossRushPairs[static_cast<std::size_t>(m - 1)];
      // Grade 5, m = 1 gives the key E_STRONG_BOSS_RUSH_LV_5_01 and the boss
      // P2_STRONG_FLADE_LV5_FLARE_LV5. Pair keys write LV5 without the underscore that single
      // bosses have. The fixed "0" before m holds while m stays below 10.
      rows.push_back({dungeonKey(core::format("E_STRONG_BOSS_RUSH_LV_{0}_0{1}", grade, m)),
                      core::format("BOSS_RUSH_0{0}", m), kElementStages[static_cast<std::size_t>(m - 1)], 3,
                      EnemyPackLibraryKey::ZAKO_I12,
                      bossKey(core::format("P2_STRONG_{0}_LV{2}_{1}_LV{2}", a, b, grade))});
    }
  }

  // The rows that differ from the rules.
  for (Row& row : rows) {
    // Runs after all rows are built, since the loops would otherwise overwrite these values.
    switch (row.key) {
      case Key::W_01_01_01:  // the tutorial's boss alone
        // The rules gave ZAKO_A12 and no boss. Emptying the optional, not only setting the boss,
        // is what lets the step start with the boss.
        row.zako.reset();
        row.boss = &BossPackLibraryKey::P1_TUTORIAL_NAVY;
        break;
      case Key::W_01_07_03:
      case Key::W_01_08_03:
        row.tagNum = 3;
        break;
      case Key::W_06_05_03:
        // The rules pick index 3 for course 5, step 3, which is ZAKO_F3G9 in world 6.
        row.zako = EnemyPackLibraryKey::ZAKO_F6G6;
        break;
      default:
        break;
    }
  }
  if (rows.size() != static_cast<std::size_t>(DungeonLibraryKeys::kCount))
    throw core::IllegalStateException("the dungeon table has " + std::to_string(rows.size()) + " rows");
  return rows;
}

DungeonLibrary::DungeonLibrary(StageLibrary* stages, EnemyPacks* packs, sys::InOutManagerFP* io)
    : stages_(stages), packs_(packs), io_(io) {}

// Null without a key or without packs_; the dungeon then has no provider for that part.
fight::FighterTeamProvider* DungeonLibrary::zakoPackOf(
    std::optional<enemies::EnemyPackLibraryKey> key) const {
  return key && packs_ ? packs_->enemyPack(*key) : nullptr;
}

fight::FighterTeamProvider* DungeonLibrary::bossPackOf(const enemies::BossPackLibraryKey* key) const {
  return key && packs_ ? packs_->bossPack(*key) : nullptr;
}

void DungeonLibrary::store(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
                           fight::FighterTeamProvider* zako, fight::FighterTeamProvider* boss) {
  // Looked up once and kept as a plain pointer, so the stage has to be in its library by now and
  // must outlive the dungeon.
  Stage* stage = stages_ && stageKey ? stages_->get(*stageKey) : nullptr;
  set(key, std::make_unique<Dungeon>(std::move(name), stage, tagNum, zako, boss));
}

plat::Task<> DungeonLibrary::regist(Key key, std::string name, const StageLibraryKey* stageKey,
                                    std::int32_t tagNum) {
  // The typed nulls select the overload that takes providers, where the row is really stored. The
  // other key forms end there too, so storing and waiting happen in one place.
  co_await regist(key, std::move(name), stageKey, tagNum, static_cast<fight::FighterTeamProvider*>(nullptr),
                  static_cast<fight::FighterTeamProvider*>(nullptr));
}

plat::Task<> DungeonLibrary::regist(Key key, std::string name, const StageLibraryKey* stageKey,
                                    std::int32_t tagNum, enemies::EnemyPackLibraryKey zakoKey) {
  fight::FighterTeamProvider* zako = zakoPackOf(zakoKey);
  co_await regist(key, std::move(name), stageKey, tagNum, zako,
                  static_cast<fight::FighterTeamProvider*>(nullptr));
}

plat::Task<> DungeonLibrary::regist(Key key, std::string name, const StageLibraryKey* stageKey,
                                    std::int32_t tagNum, const enemies::BossPackLibraryKey* bossKey) {
  fight::FighterTeamProvider* boss = bossPackOf(bossKey);
  co_await regist(key, std::move(name), stageKey, tagNum, static_cast<fight::FighterTeamProvider*>(nullptr),
                  boss);
}

plat::Task<> DungeonLibrary::regist(Key key, std::string name, const StageLibraryKey* stageKey,
                                    std::int32_t tagNum, enemies::EnemyPackLibraryKey zakoKey,
                                    const enemies::BossPackLibraryKey* bossKey) {
  fight::FighterTeamProvider* zako = zakoPackOf(zakoKey);
  fight::FighterTeamProvider* boss = bossPackOf(bossKey);
  co_await regist(key, std::move(name), stageKey, tagNum, zako, boss);
}

plat::Task<> DungeonLibrary::regist(Key key, std::string name, const StageLibraryKey* stageKey,
                                    std::int32_t tagNum, fight::FighterTeamProvider* zakoTeamProvider,
                                    fight::FighterTeamProvider* bossTeamProvider) {
  // Stored before the wait, so the row can be read while its task is still pausing. The wait ends
  // the task's work for this frame and leaves room for other rows.
  store(key, std::move(name), stageKey, tagNum, zakoTeamProvider, bossTeamProvider);
  co_await plat::nextFrame();
}

// Takes the row by value: it then lives in the coroutine's own frame and outlasts the table that
// load() walks through.
plat::Task<> DungeonLibrary::registRow(Row row) {
  // The form tells which packs are set: 1 neither, 2 the minor enemies, 3 the boss, otherwise
  // both. Forms 2 and default dereference row.zako, so it must hold a key there.
  switch (row.form()) {
    case 1:
      co_await regist(row.key, std::move(row.name), row.stage, row.tagNum);
      break;
    case 2:
      co_await regist(row.key, std::move(row.name), row.stage, row.tagNum, *row.zako);
      break;
    case 3:
      co_await regist(row.key, std::move(row.name), row.stage, row.tagNum, row.boss);
      break;
    default:
      co_await regist(row.key, std::move(row.name), row.stage, row.tagNum, *row.zako, row.boss);
      break;
  }
}

plat::Task<> DungeonLibrary::load() {
  std::vector<plat::Task<>> tasks;
  // Each row is moved into its task, so nothing refers to the temporary table once the loop ends.
  for (Row& row : table()) tasks.push_back(registRow(std::move(row)));
  // Without an io host the library itself hosts the tasks.
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

// Stores the same rows as load(), but within one call. Missing packs need no separate forms here,
// as the two lookups turn an empty key into a null provider.
void DungeonLibrary::registerRows() {
  for (Row& row : table())
    store(row.key, std::move(row.name), row.stage, row.tagNum, zakoPackOf(row.zako), bossPackOf(row.boss));
}

}  // namespace course
