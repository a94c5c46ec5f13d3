#pragma once
// DungeonLibrary: the 278 dungeons, one per DungeonLibraryKey, registered at boot after the
// stage library and the enemy and boss packs; read-only afterwards.
//
// The rows follow rules (table() writes them out):
//   FREE_BATTLE_DGN     "Free Battle", FREE_CHALLENGE, tag 1, no packs
//   CHALLENGE_MODE_DGN  "Kumite", FREE_CHALLENGE, tag 3, the challenge's zako pack
//   W_ww_cc_nn          "World w-c-n" on STG_wcn; tag 2 in world 1 and 3 elsewhere; each
//                       world's five zako packs and three bosses by course and step; world 7's
//                       courses by their own table, its last two of twelve steps each on the
//                       element stages
//   E_STRONG_*_1        one per strong person and grade, tag 3, ZAKO_I12 and the strong boss
//   E_STRONG_BOSS_RUSH  six per grade, tag 3, ZAKO_I12 and a strong pair; the five rows of one m
//                       share the name "BOSS_RUSH_0m"
// and five rows differ: W_01_01_01 (the tutorial boss alone, no zako), W_01_07_03 and
// W_01_08_03 (tag 3), W_06_05_03 (ZAKO_F6G6) and W_07_03_03 (on FREE_CHALLENGE: no stage key of
// its own).
//
// Registration: one step per row through the throttle, in key order, each of one of the forms
// below; a form's step looks its packs up when it first runs, not when it is made. A stage or
// pack without a row leaves the dungeon's stage or provider null: no team of that kind.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "course/dungeon.h"
#include "course/dungeon_library_key.h"
#include "course/stage_library_key.h"
#include "enemies/boss_pack_library_key.h"
#include "enemies/enemy_pack_library_key.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace course {

class EnemyPacks;
class StageLibrary;

class DungeonLibrary : public Library::MasterLibrary<DungeonLibrary, DungeonLibraryKey, Dungeon> {
 public:
  using Key = DungeonLibraryKey;

  // One row of the table.
  struct Row {
    Key key;
    std::string name;
    const StageLibraryKey* stage;
    std::int32_t tagNum;
    std::optional<enemies::EnemyPackLibraryKey> zako;
    const enemies::BossPackLibraryKey* boss = nullptr;
    // Which registration form the row takes (1 to 4).
    int form() const { return zako ? (boss ? 4 : 2) : (boss ? 3 : 1); }
  };
  // The 278 rows in key order.
  static std::vector<Row> table();

  // stages: loaded before this library; packs: the enemy and boss packs (null: none); io: the
  // host of the registration tasks (null: the library itself).
  DungeonLibrary(StageLibrary* stages, EnemyPacks* packs, sys::InOutManagerFP* io);

  plat::Task<> load() override;

  // The registration forms, each one step of one row.
  // 1. No providers.
  plat::Task<> regist(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum);
  // 2. The zako pack only.
  plat::Task<> regist(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
                      enemies::EnemyPackLibraryKey zakoKey);
  // 3. The boss pack only.
  plat::Task<> regist(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
                      const enemies::BossPackLibraryKey* bossKey);
  // 4. Both.
  plat::Task<> regist(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
                      enemies::EnemyPackLibraryKey zakoKey, const enemies::BossPackLibraryKey* bossKey);
  // 5. The common step: builds and stores the row, then waits a frame.
  plat::Task<> regist(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
                      fight::FighterTeamProvider* zakoTeamProvider,
                      fight::FighterTeamProvider* bossTeamProvider);

  std::string toString() const override { return "DungeonLibrary"; }

 private:
  void registerRows() override;
  plat::Task<> registRow(Row row);
  fight::FighterTeamProvider* zakoPackOf(std::optional<enemies::EnemyPackLibraryKey> key) const;
  fight::FighterTeamProvider* bossPackOf(const enemies::BossPackLibraryKey* key) const;
  void store(Key key, std::string name, const StageLibraryKey* stageKey, std::int32_t tagNum,
             fight::FighterTeamProvider* zako, fight::FighterTeamProvider* boss);

  StageLibrary* stages_;
  EnemyPacks* packs_;
  sys::InOutManagerFP* io_;
};

}  // namespace course
