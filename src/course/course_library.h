#pragma once
// CourseLibrary: the 123 courses, one per CourseLibraryKey, registered at boot after the dungeons
// (one registration task per row through the throttle, in key order), then chained: the unlock
// requirements are added only once every row exists (createCourseChain). Read-only afterwards.
//
// The five families (table() writes them out):
//   FREE_BATTLE_COURSE, CHALLENGE_MODE_COURSE   one step each, no bosses, no elements
//   W_ww_ss       "World w-s", three steps (W_01_01 one, W_07_07 and W_07_08 twelve), half
//                 bosses at steps 2, 4 and 6 and a boss at 8 (world 7: half bosses at 1 to 7)
//   E_STRONG_{person}_LV_n   one step, one strong boss, "つよい フレイド [中級]" / "Strong Flade
//                 [Normal]"
//   E_STRONG_BOSS_RUSH_LV_n  six steps, five announced bosses, "ボスラッシュ [中級]" / "Boss Rush
//                 [Normal]"
// Every course plays the world music.
//
// The chain: in each world, each course needs the one before it (a world's first needs nothing:
// the world itself is gated); LV_7, LV_9 and LV_11 need the grade below (LV_13 is unchained);
// W_01_01 needs TUTORIALSTAGE_NOTCLEARED, so it is open only in the tutorial's early phases.
//
// courseOf(world, step) is the world map's lookup: the first key in declaration order with both
// numbers, cached on this library per pair once found (a pair no key has throws every time;
// so (0, 0) is FREE_BATTLE_COURSE and (0, 4) E_STRONG_FLADE_LV_11). Never use it for events.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/map.h"
#include "course/course.h"
#include "course/dungeon_library_key.h"
#include "enemies/enemy_library_key.h"
#include "platform/task.h"
#include "player/course_library_key.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace course {

class DungeonLibrary;
class EnemyPacks;
class StageLibrary;

class CourseLibrary : public Library::MasterLibrary<CourseLibrary, const player::CourseLibraryKey*, Course> {
 public:
  using Key = player::CourseLibraryKey;

  // One row of the table, its bosses and steps by key.
  struct Row {
    const Key* key;
    sys::Lstring name;
    const BossFlag* bossFlag;
    std::int32_t bonusElementNum;
    std::vector<const enemies::EnemyLibraryKey*> bosses;
    std::vector<DungeonLibraryKey> dungeons;
  };
  // The 123 rows in key order.
  static std::vector<Row> table();

  // dungeons: loaded before this library; packs: what the announced bosses are looked up in
  // (null: none); io: the host of the registration tasks (null: the library itself).
  CourseLibrary(DungeonLibrary* dungeons, EnemyPacks* packs, sys::InOutManagerFP* io);

  // The rows, then the chain.
  plat::Task<> load() override;
  // One row with no requirements yet.
  plat::Task<> regist(const Key* key, sys::Lstring name, const render::BgmLibraryKey* bgmSoundKey,
                      const BossFlag* bossFlag, std::int32_t bonusElementNum,
                      std::vector<const fight::UserPerson*> expectedBosses,
                      std::vector<DungeonLibraryKey> dungeonKeys);
  // One row: builds it on its first step and stores it (replacing a row of the key), then waits
  // a frame.
  plat::Task<> regist(const Key* key, sys::Lstring name, const render::BgmLibraryKey* bgmSoundKey,
                      const BossFlag* bossFlag, std::int32_t bonusElementNum,
                      Story::StoryFlagSet requireFlags, std::vector<const fight::UserPerson*> expectedBosses,
                      std::vector<DungeonLibraryKey> dungeonKeys);
  // The announced enemies of the keys, in order; more than BOSS_MAX_NUM throws
  // IllegalStateException "5体まで。".
  std::vector<const fight::UserPerson*> bosses(
      std::span<const enemies::EnemyLibraryKey* const> enemyKeys) const;
  // Adds `from` to the requirements of the course of `to`; gives `to`, so that a chain reads as
  // one string of calls.
  const Key& chain(const Key& from, const Key& to);
  void createCourseChain();

  // The world map's lookup (see the top of this file).
  Course* courseOf(std::int32_t worldInt, std::int32_t stepInt);
  // The uncached search behind it: IllegalStateException "ないです worldInt = {0}, stepInt = {1}"
  // when no key has the pair; null when the first key that has it has no row.
  Course* searchCourse(std::int32_t worldInt, std::int32_t stepInt);

  // The course of a key's name, as the fight asks for it; null for a name of no course.
  const Course* courseOf(std::string_view courseKey) const;
  // The stages of the course and of the free-battle course, each once, read in parallel through
  // the throttle (what a fight needs loaded before it starts).
  plat::Task<> fightSpecificDataLoad(StageLibrary* stageLibrary, const Key* courseKey);

  const Course* get(const Key& key) const { return Base::get(&key); }
  Course* get(const Key& key) { return Base::get(&key); }

  std::string toString() const override { return "CourseLibrary"; }

  // The world-and-step cache of this library.
  core::Map<CourseComplexKey, Course*> courseOfWorldStep;

 private:
  using Base = Library::MasterLibrary<CourseLibrary, const Key*, Course>;
  void registerRows() override;
  void store(const Row& row, std::vector<const fight::UserPerson*> expectedBosses);
  std::vector<Dungeon*> dungeonsOf(const std::vector<DungeonLibraryKey>& keys) const;

  DungeonLibrary* dungeons_;
  EnemyPacks* packs_;
  sys::InOutManagerFP* io_;
};

}  // namespace course
