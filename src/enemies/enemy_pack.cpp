/*
 * Keeps a fixed list of persons and hands it to the fight as team members, in the same order and
 * with null entries kept.
 */
#include "enemies/enemy_pack.h"

#include "player/record/user_person.h"

namespace enemies {

EnemyPack::EnemyPack(EnemyPackLibraryKey key, std::vector<player::UserPerson*> enemyPersons)
    : key(key), enemyPersons(std::move(enemyPersons)) {}

std::vector<fight::TeamMember*> EnemyPack::providers() const {
  std::vector<fight::TeamMember*> members;
  members.reserve(enemyPersons.size());
  for (player::UserPerson* person : enemyPersons) members.push_back(person);
  return members;
}

}  // namespace enemies
