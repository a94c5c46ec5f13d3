/*
 * Expands compact constant tables into courses and keeps them under their keys. table() makes the
 * rows in key order; load() turns them into Course objects through coroutines, registerRows() in a
 * plain loop. Both end with createCourseChain(), which adds required flags to the stored courses
 * and therefore has to run last. After that courseOf() finds a course by numbers or by name, and
 * fightSpecificDataLoad() loads the stages a fight needs.
 */
#include "course/course_library.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/composite_format.h"
#include "core/exceptions.h"
#include "course/dungeon_library.h"
#include "course/enemy_packs.h"
#include "course/stage_library.h"
#include "course/strong_persons.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "render/bgm_library.h"
#include "system/tree_loader_ext.h"

namespace course {

namespace {

using Key = player::CourseLibraryKey;
using enemies::EnemyLibraryKey;

// One difficulty of the strong-enemy and boss-rush courses. The level is part of the course, enemy
// and dungeon keys, so it can't be changed without changing those keys.
struct Grade {
  int level;
  std::string_view ja, en;
  std::int32_t bonus;
};
// createCourseChain() spells out levels from this table as plain numbers, so a change here has to
// be made there too.
constexpr std::array<Grade, 5> kGrades{{
    {5, "中級", "Normal", 1},
    {7, "上級", "Hard", 2},
    {9, "超級", "Very Hard", 3},
    {11, "地獄級", "VeryVery Hard", 4},
    {13, "超地獄級", "Hardest", 4},
}};
// The row is the world and the column the step, both less one: W_07_08 reads [6][7] and gets 5.
constexpr std::array<std::array<std::int32_t, 8>, 7> kWorldBonus{{
    {5, 1, 1, 1, 1, 2, 1, 3},
    {1, 1, 1, 1, 1, 1, 1, 3},
    {1, 1, 1, 1, 1, 1, 1, 3},
    {1, 1, 1, 1, 1, 1, 1, 3},
    {1, 1, 1, 1, 1, 2, 1, 3},
    {1, 1, 1, 1, 1, 2, 1, 3},
    {2, 2, 2, 2, 2, 2, 3, 5},
}};
// Worlds 1 to 6: the boss announced at step 2, the one at step 4 (both at 6 and 8).
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWorldBosses{{
    {"AIR_10", "ARIA_10"},
    {"WYNTHIA_20", "RIONA_20"},
    {"NAVY_30", "EARTH_30"},
    {"FLARE_45", "FLADE_45"},
    {"LILY_55", "LIGHTPEL_55"},
    {"LAINA_65", "LAIN_65"},
}};
// Indexed by step, not by world: step 3 of world 7 announces RIONA_80 and WYNTHIA_80.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWorld7Bosses{{
    {"FLADE_70", "FLARE_70"},
    {"AIR_75", "ARIA_75"},
    {"RIONA_80", "WYNTHIA_80"},
    {"EARTH_85", "NAVY_85"},
    {"LIGHTPEL_90", "LILY_90"},
    {"LAIN_95", "LAINA_95"},
}};
// Shared by W_07_07, W_07_08 and each boss rush. Its five names are as many as bosses() accepts; a
// sixth would make it throw.
constexpr std::array<std::string_view, 5> kHundreds{"FLADE_100", "AIR_100", "RIONA_100", "LIGHTPEL_100",
                                                    "LAIN_100"};

// This lookup and the two after it throw on an unknown name, so a misspelt table entry stops
// table() at once and doesn't turn up later as a null pointer.
const Key& courseKey(const std::string& name) {
  if (const Key* key = Key::valueOf(name)) return *key;
  throw core::IllegalStateException("the course table names no course key " + name);
}
const EnemyLibraryKey* enemyKey(std::string_view name) {
  if (const EnemyLibraryKey* key = EnemyLibraryKey::valueOf(name)) return key;
  throw core::IllegalStateException("the course table names no enemy " + std::string(name));
}
DungeonLibraryKey dungeonKey(const std::string& name) {
  if (auto key = DungeonLibraryKeys::valueOf(name)) return *key;
  throw core::IllegalStateException("the course table names no dungeon " + name);
}
// Pads to two digits, as the world and boss-rush keys need: 3 gives "03" and 12 stays "12".
std::string two(int n) {
  return core::format("{0:00}", n);
}

}  // namespace

// The rows must be pushed in the order of Key::values(), which the checks at the end enforce: two
// special courses, 56 world courses, five grades for each strong person, then five boss rushes.
std::vector<CourseLibrary::Row> CourseLibrary::table() {
  std::vector<Row> rows;
  rows.reserve(Key::values().size());
  rows.push_back({&Key::FREE_BATTLE_COURSE,
                  sys::Lstring("フリー対戦", "Free Battle"),
                  &BossFlag::NONE,
                  0,
                  {},
                  {DungeonLibraryKey::FREE_BATTLE_DGN}});
  rows.push_back({&Key::CHALLENGE_MODE_COURSE,
                  sys::Lstring("組み手", "Kumite"),
                  &BossFlag::NONE,
                  0,
                  {},
                  {DungeonLibraryKey::CHALLENGE_MODE_DGN}});

  for (int w = 1; w <= 7; ++w) {
    for (int s = 1; s <= 8; ++s) {
      // The key is padded but the shown name isn't: world 2, step 5 gives W_02_05 and "World 2-5".
      const std::string key = "W_" + two(w) + "_" + two(s);
      const std::string name = core::format("World {0}-{1}", w, s);
      Row row{&courseKey(key),
              sys::Lstring(name, name),
              &BossFlag::NONE,
              kWorldBonus[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(s - 1)],
              {},
              {}};
      // World 7 marks each of its steps: 1 to 7 as half boss and 8 as boss. Steps 1 to 6 announce
      // a pair, steps 7 and 8 the five of kHundreds.
      if (w == 7) {
        row.bossFlag = s == 8 ? &BossFlag::BOSS : &BossFlag::HALF_BOSS;
        if (s <= 6) {
          const auto& [a, b] = kWorld7Bosses[static_cast<std::size_t>(s - 1)];
          row.bosses = {enemyKey(a), enemyKey(b)};
        } else {
          for (std::string_view boss : kHundreds) row.bosses.push_back(enemyKey(boss));
        }
      } else {
        // Step 8 is tested first because it is even too and would otherwise count as a half boss.
        // Steps 2, 4 and 6 follow, and odd steps get no marking.
        row.bossFlag = s == 8 ? &BossFlag::BOSS : s % 2 == 0 ? &BossFlag::HALF_BOSS : &BossFlag::NONE;
        const auto& [first, second] = kWorldBosses[static_cast<std::size_t>(w - 1)];
        // The one odd step in worlds 1 to 6 that announces anybody.
        if (s == 1 && w == 1) row.bosses = {&EnemyLibraryKey::TUTORIAL_NAVY};
        if (s == 2) row.bosses = {enemyKey(first)};
        if (s == 4) row.bosses = {enemyKey(second)};
        if (s == 6 || s == 8) row.bosses = {enemyKey(first), enemyKey(second)};
      }
      // W_01_01 has one dungeon, W_07_07 and W_07_08 have twelve, and the other world courses
      // three, so W_02_05 runs from W_02_05_01 to W_02_05_03.
      const int stepCount = w == 1 && s == 1 ? 1 : w == 7 && s >= 7 ? 12 : 3;
      for (int n = 1; n <= stepCount; ++n) row.dungeons.push_back(dungeonKey(key + "_" + two(n)));
      rows.push_back(std::move(row));
    }
  }

  // Persons outside, grades inside: swapping the loops would yield the same rows in an order that
  // the key check below rejects.
  for (const StrongPerson& person : kStrongPersons) {
    for (const Grade& grade : kGrades) {
      // The enemy key is this name without its leading "E_". The dungeon key appends "_1"
      // unpadded, unlike the keys that go through two().
      const std::string key = core::format("E_STRONG_{0}_LV_{1}", person.key, grade.level);
      rows.push_back({&courseKey(key),
                      sys::Lstring(core::format("つよい {0} [{1}]", person.ja, grade.ja),
                                   core::format("Strong {0} [{1}]", person.en, grade.en)),
                      &BossFlag::BOSS,
                      grade.bonus,
                      {enemyKey(core::format("STRONG_{0}_LV_{1}", person.key, grade.level))},
                      {dungeonKey(key + "_1")}});
    }
  }
  for (const Grade& grade : kGrades) {
    const std::string key = core::format("E_STRONG_BOSS_RUSH_LV_{0}", grade.level);
    Row row{
        &courseKey(key),
        sys::Lstring(core::format("ボスラッシュ [{0}]", grade.ja), core::format("Boss Rush [{0}]", grade.en)),
        &BossFlag::BOSS,
        grade.bonus,
        {},
        {}};
    for (std::string_view boss : kHundreds) row.bosses.push_back(enemyKey(boss));
    // Level 5 gets the dungeons E_STRONG_BOSS_RUSH_LV_5_01 to E_STRONG_BOSS_RUSH_LV_5_06.
    for (int m = 1; m <= 6; ++m) row.dungeons.push_back(dungeonKey(key + "_" + two(m)));
    rows.push_back(std::move(row));
  }

  // Keys are compared by address, so a row has to point at the very object listed in
  // Key::values().
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key != Key::values()[i])
      throw core::IllegalStateException("the course table is out of key order at " +
                                        std::string(rows[i].key->name()));
  }
  // The loop above looks only at rows that exist, so a table that ends too early would pass it;
  // the count catches that.
  if (rows.size() != Key::values().size())
    throw core::IllegalStateException("the course table has " + std::to_string(rows.size()) + " rows");
  return rows;
}

CourseLibrary::CourseLibrary(DungeonLibrary* dungeons, EnemyPacks* packs, sys::InOutManagerFP* io)
    : dungeons_(dungeons), packs_(packs), io_(io) {}

std::vector<const fight::UserPerson*> CourseLibrary::bosses(
    std::span<const enemies::EnemyLibraryKey* const> enemyKeys) const {
  // The Course constructor silently ignores bosses beyond its slots, so a list that is too long is
  // turned into an error here.
  if (enemyKeys.size() > static_cast<std::size_t>(Course::BOSS_MAX_NUM))
    throw core::IllegalStateException("5体まで。");
  std::vector<const fight::UserPerson*> persons;
  persons.reserve(enemyKeys.size());
  // A null key, or having no enemy packs, gives a null person and keeps the later bosses in their
  // slots.
  for (const enemies::EnemyLibraryKey* key : enemyKeys)
    persons.push_back(key && packs_ ? packs_->enemy(*key) : nullptr);
  return persons;
}

std::vector<Dungeon*> CourseLibrary::dungeonsOf(const std::vector<DungeonLibraryKey>& keys) const {
  std::vector<Dungeon*> list;
  list.reserve(keys.size());
  // Nulls are kept here as well, since each entry becomes one step of the course.
  for (DungeonLibraryKey key : keys) list.push_back(dungeons_ ? dungeons_->get(key) : nullptr);
  return list;
}

plat::Task<> CourseLibrary::regist(const Key* key, sys::Lstring name,
                                   const render::BgmLibraryKey* bgmSoundKey, const BossFlag* bossFlag,
                                   std::int32_t bonusElementNum,
                                   std::vector<const fight::UserPerson*> expectedBosses,
                                   std::vector<DungeonLibraryKey> dungeonKeys) {
  // Awaits the full overload with an empty flag set. The one-frame wait is in that overload, so
  // none is added here.
  co_await regist(key, std::move(name), bgmSoundKey, bossFlag, bonusElementNum, Story::StoryFlagSet(),
                  std::move(expectedBosses), std::move(dungeonKeys));
}

plat::Task<> CourseLibrary::regist(const Key* key, sys::Lstring name,
                                   const render::BgmLibraryKey* bgmSoundKey, const BossFlag* bossFlag,
                                   std::int32_t bonusElementNum, Story::StoryFlagSet requireFlags,
                                   std::vector<const fight::UserPerson*> expectedBosses,
                                   std::vector<DungeonLibraryKey> dungeonKeys) {
  set(key, std::make_unique<Course>(*key, std::move(name), *bgmSoundKey, *bossFlag, bonusElementNum,
                                    std::move(requireFlags), expectedBosses, dungeonsOf(dungeonKeys)));
  // The course is already stored when the task waits, so the pause only spreads the registrations
  // over frames.
  co_await plat::nextFrame();
}

// Does the storing of regist() without a coroutine. The flag set starts empty because
// createCourseChain() fills it afterwards.
void CourseLibrary::store(const Row& row, std::vector<const fight::UserPerson*> expectedBosses) {
  set(row.key, std::make_unique<Course>(*row.key, row.name, render::BgmLibraryKey::WORLD, *row.bossFlag,
                                        row.bonusElementNum, Story::StoryFlagSet(), expectedBosses,
                                        dungeonsOf(row.dungeons)));
}

plat::Task<> CourseLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (Row& row : table()) {
    // Enemies are looked up here in the loop, so the enemy packs must be filled before load() is
    // called. The dungeons are looked up inside regist().
    std::vector<const fight::UserPerson*> announced = bosses(row.bosses);
    tasks.push_back(regist(row.key, std::move(row.name), &render::BgmLibraryKey::WORLD, row.bossFlag,
                           row.bonusElementNum, std::move(announced), std::move(row.dungeons)));
  }
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  // This has to come after the await: chain() passes over a course that isn't stored yet, and its
  // required flag would be missing with no error.
  createCourseChain();
}

void CourseLibrary::registerRows() {
  for (const Row& row : table()) store(row, bosses(row.bosses));
  createCourseChain();
}

// Makes "from" a required flag of "to" and returns "to", so that calls can be nested or looped
// with each result as the next start. It returns "to" even when that course is missing, which lets
// the rest of the chain go on.
const CourseLibrary::Key& CourseLibrary::chain(const Key& from, const Key& to) {
  if (Course* course = get(to)) course->requireFlags.add(from);
  return to;
}

void CourseLibrary::createCourseChain() {
  // Each world gets seven links: W_02_02 requires W_02_01, and so on up to W_02_08. No link
  // crosses from one world to the next here; that condition is held by the chapters.
  for (int w = 1; w <= 7; ++w) {
    const Key* previous = &courseKey("W_" + two(w) + "_01");
    for (int s = 2; s <= 8; ++s) previous = &chain(*previous, courseKey("W_" + two(w) + "_" + two(s)));
  }
  // The boss rush uses the same key pattern as the strong persons, so it joins them as one more
  // family.
  std::vector<std::string_view> families;
  for (const StrongPerson& person : kStrongPersons) families.push_back(person.key);
  families.push_back("BOSS_RUSH");
  for (std::string_view family : families) {
    // The written return type matters: a deduced one would return a copy of the key, while chain()
    // hands on references to the shared key objects.
    const auto grade = [family](int level) -> const Key& {
      return courseKey(core::format("E_STRONG_{0}_LV_{1}", family, level));
    };
    // Read from the inside out: level 7 requires 5, 9 requires 7, and 11 requires 9.
    chain(chain(chain(grade(5), grade(7)), grade(9)), grade(11));
  }
  // No course comes before W_01_01, so this flag is its only condition: availableBy() admits a
  // user whose flag box contains it.
  if (Course* first = get(Key::W_01_01))
    first->requireFlags.add(Story::StoryFlagEnum::TUTORIALSTAGE_NOTCLEARED);
}

// Scans the keys in order and takes the first match. A matching key whose course isn't stored
// gives null, while a pair that no key has throws.
Course* CourseLibrary::searchCourse(std::int32_t worldInt, std::int32_t stepInt) {
  for (const Key* key : Key::values())
    if (key->worldInt == worldInt && key->stepInt == stepInt) return get(*key);
  throw core::IllegalStateException(
      core::format("ないです worldInt = {0}, stepInt = {1}", worldInt, stepInt));
}

Course* CourseLibrary::courseOf(std::int32_t worldInt, std::int32_t stepInt) {
  const CourseComplexKey pair{worldInt, stepInt};
  // find() gives a pointer to the cached pointer, so null here means that the pair has no entry
  // yet.
  if (Course* const* cached = courseOfWorldStep.find(pair)) return *cached;
  // A failed search throws and stores nothing; a match without its row yet (before the load)
  // is not kept either, so that the lookup finds the row once it exists.
  Course* found = searchCourse(worldInt, stepInt);
  if (found) courseOfWorldStep.set(pair, found);
  return found;
}

// Unlike the lookup by numbers, an unknown name gives null and doesn't throw, and nothing is
// cached.
const Course* CourseLibrary::courseOf(std::string_view courseKey) const {
  const Key* key = Key::valueOf(courseKey);
  return key ? get(*key) : nullptr;
}

plat::Task<> CourseLibrary::fightSpecificDataLoad(StageLibrary* stageLibrary, const Key* courseKey) {
  // Each stage once: two loads of one stage at a time would both build it.
  std::vector<Stage*> stages;
  // The free battle course's stages are loaded along with those of the requested course. A null
  // courseKey leaves just the free battle, and passing the free battle key itself adds nothing
  // twice.
  for (const Key* key : {courseKey, &Key::FREE_BATTLE_COURSE}) {
    const Course* course = key ? get(*key) : nullptr;
    if (!course) continue;
    // stages() keeps repeats and nulls, so both are filtered here: three steps on one stage lead
    // to a single load.
    for (Stage* stage : course->stages())
      if (stage && std::find(stages.begin(), stages.end(), stage) == stages.end()) stages.push_back(stage);
  }
  // Without a stage library the list stays empty and no stage is loaded.
  std::vector<plat::Task<>> loads;
  if (stageLibrary)
    for (Stage* stage : stages) loads.push_back(stageLibrary->loadStage(stage));
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(loads));
}

}  // namespace course
