#pragma once
// FighterServices: what a fighter takes from the subsystems beside and above the fight, handed
// to it by its fight's context (FightContext::fighterServices), which the boot or a test wires:
// the action tables of its body, the alias map, empty action maps to build its own in, its
// in-fight status pack, and its action state.
#include <memory>
#include <string_view>

#include "fight/seams/action_alias.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body

namespace fight {

class ActionWithAas;
class FightAction;
class FighterActionMap;
class OwnerActionState;
class Owner;
class UserPerson;

class FighterServices : public ActionAliasLookup {
 public:
  // The action of the key in the body type's action table for the body size; null when the
  // table has none.
  virtual const FightAction* act(const body::BodyType* bodyType, const body::BodySize* bodySize,
                                 std::string_view key) const = 0;
  virtual std::unique_ptr<FighterActionMap> newActionMap() const = 0;
  // The fighter's action state, started on its first action (the alias and the candidate chosen
  // for it). The state is also a FighterActionStateView; the actions subsystem's
  // actions::FighterActionState is the one kind there is.
  virtual std::unique_ptr<OwnerActionState> newActionState(Owner& owner, const ActionAlias* alias,
                                                           const ActionWithAas& candidate) const = 0;
};

}  // namespace fight
