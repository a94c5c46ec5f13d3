/*
 * Applies an item's effect: each useBy overload asks the object it was given for its object of the
 * target kind and runs the affection on it once. True means that the affection ran, not that it
 * changed anything.
 */
#include "player/items/item_hub.h"

#include "fight/owner/owner.h"
#include "player/record/user.h"
#include "player/record/user_person.h"

namespace player {

template <class TARGET>
bool ItemHub<TARGET>::useBy(UserPerson* ups) {
  if (ups == nullptr) return false;
  TARGET* target = ups->asClassOf(typeid(TARGET)).template as<TARGET>();
  if (target == nullptr) return false;
  affection(*target);
  return true;
}

template <class TARGET>
bool ItemHub<TARGET>::useBy(fight::Owner* owner) {
  if (owner == nullptr) return false;
  TARGET* target = owner->asClassOf(typeid(TARGET)).template as<TARGET>();
  if (target == nullptr) return false;
  affection(*target);
  return true;
}

template <class TARGET>
bool ItemHub<TARGET>::useBy(User* user) {
  if (user == nullptr) return false;
  // The record answers only for itself; asking it for a character or a fighter is a misuse
  // and throws.
  TARGET* target = user->asClassOf(typeid(TARGET)).template as<TARGET>();
  if (target == nullptr) return false;
  affection(*target);
  return true;
}

template <class TARGET>
ItemTarget ItemHub<TARGET>::targetKind() const {
  if constexpr (std::is_same_v<TARGET, User>) {
    return ItemTarget::USER;
  } else if constexpr (std::is_same_v<TARGET, UserPerson>) {
    return ItemTarget::USER_PERSON;
  } else {
    // Any target type without its own branch above lands here and counts as a fighter's item.
    return ItemTarget::OWNER;
  }
}

// The member bodies are visible in this source alone, so a kind built on another target type needs
// its own line here to link.
template class ItemHub<User>;
template class ItemHub<UserPerson>;
template class ItemHub<fight::Owner>;

}  // namespace player
