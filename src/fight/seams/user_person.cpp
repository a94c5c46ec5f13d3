/*
 * Builds a person's fighter for a fight, with its side and controller chosen from the person.
 */
#include "fight/seams/user_person.h"

#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fighter_services.h"

namespace fight {

std::unique_ptr<Owner> UserPerson::createOwner(Fight* fight, const TeamType& teamType) {
  // Without a fight, context or services, the fighter gets a null initial alias.
  const FighterServices* services = fight && fight->context ? fight->context->fighterServices() : nullptr;
  const ActionAlias* initial = services ? services->aliasOf("INITIAL") : nullptr;
  const bool enemy = isEnemyPerson();
  // An enemy of level 0 gets TUTORIAL, of level 1 AUTO.
  const input::FightControllerType& kind =
      enemy && cpuLevel() < 1 ? input::FightControllerType::TUTORIAL : input::FightControllerType::AUTO;
  return std::make_unique<Fighter>(fight, enemy ? "enemy" : "player", this, initial, kind, &teamType);
}

}  // namespace fight
