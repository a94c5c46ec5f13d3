#pragma once
// EnemyPackLibrary: the 34 minor-enemy packs, loaded right after the enemy library (whose
// persons they list) and before the boss packs.
//
// Graded packs ZAKO_{X}{a}[{Y}{b}] (letters A to I for the shade ranks 1 to 9, Y the rank after
// X): the first p persons of the shade order at rank X, then the last q at rank Y, by the
// table (membersOf) rather than by the key's digits for ranks A and B: packs of rank A hold 6,
// of rank B 9, all others 12. CHALLENGE_MODE_ZAKO is the 108 shades in key order five times
// over (540 members). One registration task per pack through the throttle, in key order.
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/enemy_pack.h"
#include "enemies/enemy_pack_library_key.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace enemies {

class EnemyLibrary;
class EnemyLibraryKey;

class EnemyPackLibrary final : public Library::MasterLibrary<EnemyPackLibrary, EnemyPackLibraryKey, EnemyPack> {
 public:
  using Key = EnemyPackLibraryKey;

  // enemies: loaded before this library (null: every member null); io: the tasks' host.
  EnemyPackLibrary(EnemyLibrary* enemies, sys::InOutManagerFP* io) : enemies_(enemies), io_(io) {}

  // The member keys of a pack, in order.
  static std::vector<const EnemyLibraryKey*> membersOf(Key key);
  static std::vector<const EnemyLibraryKey*> challengeModeEnemyKeys();

  plat::Task<> load() override;
  plat::Task<> regist(Key key, std::vector<const EnemyLibraryKey*> enemyKeys);

  std::string toString() const override { return "EnemyPackLibrary"; }

 protected:
  void registerRows() override;

 private:
  void store(Key key, const std::vector<const EnemyLibraryKey*>& enemyKeys);

  EnemyLibrary* enemies_;
  sys::InOutManagerFP* io_;
};

}  // namespace enemies
