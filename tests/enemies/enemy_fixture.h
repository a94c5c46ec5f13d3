#pragma once
// The enemies loaded at once over the player's tables (player_fixture.h): the enemy library with
// its skill and badge table applied, the minor-enemy packs and the boss packs.
#include <string>
#include <vector>

#include "../player/player_fixture.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"

namespace enemies_test {

class EnemyData : public player_test::PlayerData {
 protected:
  EnemyData() {
    enemies.loadNow();
    packs.loadNow();
    bosses.loadNow();
  }
  enemies::EnemyPerson& enemy(const enemies::EnemyLibraryKey& key) { return *enemies.get(key); }
  // The enemy's settings as outputSkillBadge writes them.
  std::vector<std::string> lines(const enemies::EnemyLibraryKey& key) {
    std::vector<std::string> out;
    enemy(key).outputSkillBadge([&out](const std::string& line) { out.push_back(line); });
    return out;
  }

 public:
  enemies::EnemyLibrary enemies{&persons, &skills, &badges, nullptr};
  enemies::EnemyPackLibrary packs{&enemies, nullptr};
  enemies::BossPackLibrary bosses{&enemies, nullptr};
};

}  // namespace enemies_test
