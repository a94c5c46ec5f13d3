#pragma once
// FighterActionMap: an action map a fighter's info builds at creation: the general actions of the
// body's action table registered alias by alias, the person's set skills merged in, and the jump
// skills mirrored. The action maps of the actions subsystem implement it; the fighter only builds
// through it and then reads it as an ActionMap.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fight/seams/action_map.h"

namespace fight {

class ActionAlias;
class ActionType;
class FightAction;
class UserPerson;

class FighterActionMap : public ActionMap {
 public:
  // Appends a candidate for the alias, after removing a candidate of the same range on it (range
  // 0 means without limit). An empty skill key: a general action.
  virtual void registAction(const ActionAlias* alias, const FightAction* action, std::string_view skillKey,
                            std::int32_t range) = 0;
  // The person's set skills for the action type, then its badge skills.
  virtual void merge(UserPerson& person, const ActionType& actionType) = 0;
  // Each alias's skill candidates are offered to the other where the other has only its general
  // action at that range.
  virtual void mirrorSkillBoth(const ActionAlias* aliasA, const ActionAlias* aliasB) = 0;
  // A copy whose candidates have no skill key.
  virtual std::unique_ptr<FighterActionMap> createWeaponTypeChangedMap(
      const ActionType& actionType) const = 0;
};

}  // namespace fight
