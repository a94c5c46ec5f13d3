/*
 * Takes its events, flags and persons by move and hands the fight the persons as team members; the
 * key and the persons are only pointed at, so both must outlive the pack.
 */
#include "enemies/boss_pack.h"

#include "player/record/user_person.h"

namespace enemies {

BossPack::BossPack(const BossPackLibraryKey& key, std::vector<player::UserPerson*> enemyPersons)
    : key(&key), enemyPersons(std::move(enemyPersons)) {}

BossPack& BossPack::setEvent(fight::EventFactory opening, fight::EventFactory ending) {
  info_.openingEvent = std::move(opening);
  info_.endingEvent = std::move(ending);
  return *this;
}

BossPack& BossPack::ssetAquireFlags(fight::StoryFlags flags) {
  info_.aquireFlags = std::move(flags);
  return *this;
}

std::vector<fight::TeamMember*> BossPack::providers() const {
  std::vector<fight::TeamMember*> members;
  members.reserve(enemyPersons.size());
  // A null person is passed on as a null member.
  for (player::UserPerson* person : enemyPersons) members.push_back(person);
  return members;
}

}  // namespace enemies
