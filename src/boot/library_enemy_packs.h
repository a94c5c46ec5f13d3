#pragma once
// LibraryEnemyPacks: what the dungeons and courses read of the enemies (course/enemy_packs.h),
// answered by the enemy, enemy-pack and boss-pack libraries. The course structure sits above
// the enemies and cannot name their libraries' owner, the system object; this joins them.
#include "course/enemy_packs.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"

namespace sys {

class LibraryEnemyPacks final : public course::EnemyPacks {
 public:
  void bind(enemies::EnemyLibrary* enemies, enemies::EnemyPackLibrary* packs, enemies::BossPackLibrary* bosses) {
    enemies_ = enemies;
    packs_ = packs;
    bosses_ = bosses;
  }
  fight::FighterTeamProvider* enemyPack(enemies::EnemyPackLibraryKey key) override {
    return packs_ ? packs_->get(key) : nullptr;
  }
  fight::FighterTeamProvider* bossPack(const enemies::BossPackLibraryKey& key) override {
    return bosses_ ? bosses_->get(key) : nullptr;
  }
  const fight::UserPerson* enemy(const enemies::EnemyLibraryKey& key) override {
    return enemies_ ? enemies_->get(key) : nullptr;
  }

 private:
  enemies::EnemyLibrary* enemies_ = nullptr;
  enemies::EnemyPackLibrary* packs_ = nullptr;
  enemies::BossPackLibrary* bosses_ = nullptr;
};

}  // namespace sys
