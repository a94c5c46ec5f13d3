#pragma once
// CharacterBox: the player's owned characters, at most one per person, in the order they joined.
// It owns its characters (shared: parties and friend data refer to the same objects); a character
// moved into another box is bound to that box's user.
//
// Saved inside the user record as two parallel lists, the person key names and the characters:
//   "characterBox":{"test":"test","personKeys":["ARIA","AIR"],"vals":[{...},{...}]}
// Reading back pairs them up to the shorter list; a pair whose name names no person, or whose
// character names no person of the catalogue, is left out with a log line.
#include <memory>
#include <string>
#include <vector>

#include "core/map.h"

namespace player {

class AllyPerson;
class PersonLibraryKey;
class User;

class CharacterBox {
 public:
  CharacterBox() = default;
  // The given characters by person key; two of one person fail (IllegalArgumentException).
  explicit CharacterBox(const std::vector<std::shared_ptr<AllyPerson>>& characters);

  // The character of the person, or null.
  AllyPerson* get(const PersonLibraryKey& key) const { return userPersons.get(&key).get(); }
  std::shared_ptr<AllyPerson> shared(const PersonLibraryKey& key) const { return userPersons.get(&key); }
  // Stores the character under its person key, replacing any character of that person.
  void regist(std::shared_ptr<AllyPerson> ups);
  int count() const { return userPersons.Count(); }

  // For each of the other box's characters, in its order: a person already owned here gains the
  // other character's star rank; any other character object itself moves here, bound to `owner`
  // (so its item use, ranking id and skill notices are the owner's from then on). The other box is
  // left empty.
  void merge(CharacterBox& other, User* owner);

  template <class F>
  void saveFields(F& f) {
    f("test", test);
    f("personKeys", personKeys);
    f("vals", vals);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  core::Map<const PersonLibraryKey*, std::shared_ptr<AllyPerson>> userPersons;
  // Always "test"; saved and read back, used by nothing.
  std::string test = "test";
  std::vector<std::string> personKeys;
  std::vector<std::shared_ptr<AllyPerson>> vals;
};

}  // namespace player
