/*
 * Stores, merges and reloads the characters a player owns, keyed by person. userPersons is the
 * live map; personKeys and vals are its saved form, filled from it before a save and read into it
 * after a load. Both hooks leave everything as it is while Savables is not prepared.
 */
#include "player/record/character_box.h"

#include <algorithm>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/save_context.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "system/const.h"

namespace player {

CharacterBox::CharacterBox(const std::vector<std::shared_ptr<AllyPerson>>& characters) {
  for (const auto& ups : characters) {
    // Null pointers and characters without a person are passed over, since the person supplies the
    // key.
    if (!ups || !ups->person) continue;
    if (userPersons.ContainsKey(ups->person->key))
      throw core::IllegalArgumentException("CharacterBox: two characters of " +
                                           std::string(ups->person->key->name()));
    userPersons.set(ups->person->key, ups);
  }
}

void CharacterBox::regist(std::shared_ptr<AllyPerson> ups) {
  if (!ups || !ups->person) return;
  userPersons.set(ups->person->key, std::move(ups));
}

void CharacterBox::merge(CharacterBox& other, User* owner) {
  for (auto& [key, theirs] : other.userPersons) {
    if (!theirs) continue;
    if (AllyPerson* mine = get(*key)) {
      // Only the stars carry over: ranks 2 and 3 give 5, while the other character's level and
      // skills are not taken.
      mine->starRank += theirs->starRank;
      continue;
    }
    theirs->bindUser(owner);
    userPersons.set(key, theirs);
  }
  other.userPersons.Clear();
}

void CharacterBox::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  personKeys.clear();
  vals.clear();
  // A null character is skipped in both lists, so one index means the same character in each.
  for (const auto& [key, ups] : userPersons) {
    if (!ups) continue;
    personKeys.emplace_back(key->name());
    vals.push_back(ups);
  }
}

void CharacterBox::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  userPersons.Clear();
  const std::size_t n = std::min(personKeys.size(), vals.size());
  if (personKeys.size() != vals.size())
    core::log::write("saved character box: " + std::to_string(personKeys.size()) + " names and " +
                     std::to_string(vals.size()) + " characters; the first " + std::to_string(n) +
                     " are read");
  for (std::size_t i = 0; i < n; ++i) {
    const PersonLibraryKey* key = PersonLibraryKey::valueOf(personKeys[i]);
    if (!key || !vals[i] || !vals[i]->person) {
      core::log::write("saved character box: \"" + personKeys[i] +
                       "\" is no character of a person; left out");
      continue;
    }
    userPersons.set(key, vals[i]);
  }
  if (Const::Const::IS_ADMIN())
    for (auto& [key, ups] : userPersons) ups->starRank = 20;
}

}  // namespace player
