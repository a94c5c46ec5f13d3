#include "player/record/character_box.h"

#include "player/catalog/person.h"

namespace player {

void CharacterBox::regist(std::shared_ptr<AllyPerson> ups) {
  if (!ups || !ups->person) return;
  userPersons.set(ups->person->key, std::move(ups));
}

void CharacterBox::merge(CharacterBox& other, User* owner) {
  for (auto& [key, theirs] : other.userPersons) {
    if (!theirs) continue;
    if (AllyPerson* mine = get(*key)) {
      mine->starRank += theirs->starRank;
      continue;
    }
    theirs->bindUser(owner);
    userPersons.set(key, theirs);
  }
  other.userPersons.Clear();
}

}  // namespace player
