#pragma once
// EnemyPacks: what the dungeons and courses read of the enemies: the team provider of a
// minor-enemy pack and of a boss pack (a boss pack's provider answers bossPack() with its
// events and acquisitions), and an enemy's person, which courses announce as their bosses.
// Every lookup gives null for a key without a row; a dungeon then fields no team of that kind.
//
// The packs are shared: one provider serves every dungeon that names it, and neither the
// dungeons nor the courses own it.
#include "enemies/boss_pack_library_key.h"
#include "enemies/enemy_library_key.h"
#include "enemies/enemy_pack_library_key.h"

namespace fight {
class FighterTeamProvider;
class UserPerson;
}  // namespace fight

namespace course {

class EnemyPacks {
 public:
  virtual ~EnemyPacks() = default;
  virtual fight::FighterTeamProvider* enemyPack(enemies::EnemyPackLibraryKey key) = 0;
  virtual fight::FighterTeamProvider* bossPack(const enemies::BossPackLibraryKey& key) = 0;
  virtual const fight::UserPerson* enemy(const enemies::EnemyLibraryKey& key) = 0;
};

}  // namespace course
