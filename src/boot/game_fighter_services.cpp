/*
 * Resolves action keys and aliases for fighters and builds the action maps and states they own.
 * Lookups answer null for anything unknown, while the two factories return a new object on each
 * call.
 */
#include "boot/game_fighter_services.h"

#include "actions/state/action_map.h"
#include "actions/aliases/alias_map.h"
#include "actions/rows/fighter_action_library.h"
#include "actions/state/fighter_action_state.h"
#include "body/body_type.h"

namespace sys {

const fight::FightAction* GameFighterServices::act(const body::BodyType* bodyType,
                                                   const body::BodySize* bodySize,
                                                   std::string_view key) const {
  if (bodyType == nullptr) return nullptr;
  // The library depends on body type and size together, so one key can give different actions for
  // two sizes.
  const actions::FighterActionLibrary* library = bodyType->fighterActionLibrary.get(bodySize);
  const actions::FighterActionLibraryKey* k = actions::FighterActionLibraryKey::valueOf(key);
  return library && k ? library->get(k) : nullptr;
}

std::unique_ptr<fight::FighterActionMap> GameFighterServices::newActionMap() const {
  return std::make_unique<actions::ActionMap>();
}

std::unique_ptr<fight::OwnerActionState> GameFighterServices::newActionState(
    fight::Owner& owner, const fight::ActionAlias* alias, const fight::ActionWithAas& candidate) const {
  // The state receives this object's address, so the services must outlive the states they make.
  return std::make_unique<actions::FighterActionState>(&owner, this, alias, candidate);
}

const fight::ActionAlias* GameFighterServices::aliasOf(std::string_view name) const {
  return aliases_ ? aliases_->aliasOf(name) : nullptr;
}

}  // namespace sys
