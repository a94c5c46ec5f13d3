#pragma once
// EnemyPack: a team of minor enemies (zako) that a dungeon step fields: a fixed list of the
// enemy library's own persons (shared, never copied; the challenge pack lists each shade five
// times). It is a team provider: the fight builds a plain team of its members with team type
// ZAKO. It has no music. Made once at boot; only the tag number may change afterwards.
#include <cstdint>
#include <span>
#include <vector>

#include "enemies/enemy_pack_library_key.h"
#include "fight/loop/team.h"

namespace player {
class UserPerson;
}

namespace enemies {

class EnemyPack final : public fight::FighterTeamProvider {
 public:
  EnemyPack(EnemyPackLibraryKey key, std::vector<player::UserPerson*> enemyPersons);
  EnemyPack(EnemyPackLibraryKey key, std::span<player::UserPerson* const> enemyPersons)
      : EnemyPack(key, std::vector<player::UserPerson*>(enemyPersons.begin(), enemyPersons.end())) {}

  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  // The members, in order (a member without a row is null).
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override { return fight::TeamType::ZAKO; }

  EnemyPackLibraryKey key;
  std::vector<player::UserPerson*> enemyPersons;

 private:
  std::int32_t tagNum_ = 1;
};

}  // namespace enemies
