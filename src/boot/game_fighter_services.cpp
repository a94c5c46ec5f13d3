#include "boot/game_fighter_services.h"

#include "actions/action_map.h"
#include "actions/alias_map.h"
#include "actions/fighter_action_library.h"
#include "body/body_type.h"

namespace sys {

const fight::FightAction* GameFighterServices::act(const body::BodyType* bodyType,
                                                   const body::BodySize* bodySize,
                                                   std::string_view key) const {
  if (bodyType == nullptr) return nullptr;
  const actions::FighterActionLibrary* library = bodyType->fighterActionLibrary.get(bodySize);
  const actions::FighterActionLibraryKey* k = actions::FighterActionLibraryKey::valueOf(key);
  return library && k ? library->get(k) : nullptr;
}

std::unique_ptr<fight::FighterActionMap> GameFighterServices::newActionMap() const {
  return std::make_unique<actions::ActionMap>();
}

const fight::ActionAlias* GameFighterServices::aliasOf(std::string_view name) const {
  return aliases_ ? aliases_->aliasOf(name) : nullptr;
}

}  // namespace sys
