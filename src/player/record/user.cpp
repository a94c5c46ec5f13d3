#include "player/record/user.h"

#include "actions/skills/skill_library_key.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "fight/owner/owner.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/record/player_services.h"
#include "player/record/user_person.h"

namespace player {

bool User::useItem(Item& item) {
  return item.useBy(this);
}

core::ClassAnswer User::asClassOf(const std::type_info& c) {
  if (c == typeid(User)) return core::ClassAnswer::of<User>(this);
  if (c == typeid(UserPerson) || c == typeid(fight::Owner)) throw core::IllegalStateException();
  return {};
}

void User::merge(User& o) {
  growth.merge(o.growth);
  asset.merge(o.asset);
  badgeBox.merge(o.badgeBox);
  characterBox.merge(o.characterBox, this);
  itemBox.merge(o.itemBox);
  history.merge(o.history);
}

void User::storyFlagsDone(std::span<const std::string> flags) {
  for (const std::string& f : flags)
    core::log::write("story flag done: " + f + " (story flags are not kept yet)");
}

void User::usePersonItem(std::string_view personKey) {
  const PersonLibraryKey* key = PersonLibraryKey::valueOf(personKey);
  ItemLibrary* items = PlayerServices::current().items;
  Item* capsule = key && items ? items->get(ItemKey(*key)) : nullptr;
  if (capsule == nullptr) {
    core::log::write("fight grant: no capsule of " + std::string(personKey) + " in the item catalogue");
    return;
  }
  useItem(*capsule);
}

void User::useSkillItem(std::string_view skillKey) {
  const actions::SkillLibraryKey* key = actions::SkillLibraryKey::valueOf(skillKey);
  ItemLibrary* items = PlayerServices::current().items;
  Item* sender = key && items ? items->get(ItemLibrary::senderKey(ItemKey(*key))) : nullptr;
  if (sender == nullptr) {
    core::log::write("fight grant: no plate of " + std::string(skillKey) + " in the item catalogue");
    return;
  }
  useItem(*sender);
}

}  // namespace player
