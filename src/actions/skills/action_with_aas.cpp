/*
 * Builds the candidates of an action map and their reach tests. The constructor normalises the
 * reach and derives the test from it, and the two change methods make a new candidate through
 * assign instead of altering this one.
 */
#include "actions/skills/action_with_aas.h"

#include "actions/pieces/action_r.h"
#include "actions/aliases/alias_common_func.h"
#include "actions/skills/skill_library_key.h"
#include "fight/owner/owner.h"

namespace actions {

ActionWithAas::ActionWithAas(const ActionR* action, const fight::ActionAlias* alias,
                             const SkillLibraryKey* skillKey, std::int32_t range)
    : action(action),
      alias(alias),
      range(infiniteIfZero(range)),
      pred(createRangePred(this->range)),
      skillKey(skillKey) {}

fight::OwnerPred ActionWithAas::createRangePred(std::int32_t range) {
  // Normalising again lets both 0 and an already stored 999,999 count as unlimited; a reach of 5
  // goes on to the enemy test.
  if (infiniteIfZero(range) == INFINITE_RANGE) return AliasCommonFunc::alwaysTrue();
  const double reach = range;
  return [reach](fight::Owner& o) { return o.isHittableToAnyEnemy(reach); };
}

ActionWithAas::Ptr ActionWithAas::aliasChangeNew(const fight::ActionAlias* newAlias) const {
  return assign(action, newAlias, skillKey, range);
}

ActionWithAas::Ptr ActionWithAas::createWeaponTypeChangedAws(const fight::ActionType&,
                                                             const SkillLibraryKey* newSkillKey) const {
  return assign(action, alias, newSkillKey, range);
}

const fight::FightAction* ActionWithAas::fightAction() const {
  return action;
}

std::string_view ActionWithAas::skillKeyName() const {
  return skillKey ? skillKey->name() : std::string_view();
}

}  // namespace actions
