#pragma once
// CharacterBox: the player's owned characters, at most one per person, in the order they joined.
// It owns its characters (shared: parties and friend data refer to the same objects); a character
// moved into another box is bound to that box's user.
#include <memory>
#include <vector>

#include "core/map.h"
#include "player/record/ally_person.h"

namespace player {

class PersonLibraryKey;
class User;

class CharacterBox {
 public:
  // The character of the person, or null.
  AllyPerson* get(const PersonLibraryKey& key) const { return userPersons.get(&key).get(); }
  std::shared_ptr<AllyPerson> shared(const PersonLibraryKey& key) const { return userPersons.get(&key); }
  // Stores the character under its person key, replacing any character of that person.
  void regist(std::shared_ptr<AllyPerson> ups);
  int count() const { return userPersons.Count(); }

  // For each of the other box's characters, in its order: a person already owned here gains the
  // other character's star rank; any other character object itself moves here, bound to `owner`.
  // The other box is left empty.
  void merge(CharacterBox& other, User* owner);

  core::Map<const PersonLibraryKey*, std::shared_ptr<AllyPerson>> userPersons;
};

}  // namespace player
