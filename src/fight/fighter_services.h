#pragma once
// FighterServices: what a fighter takes from the subsystems beside and above the fight, handed
// to it by its fight's context (FightContext::fighterServices), which the boot or a test wires:
// the action tables of its body, the alias map, empty action maps to build its own in, and its
// in-fight status pack.
#include <memory>
#include <string_view>

#include "fight/action_alias.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body

namespace fight {

class FightAction;
class FighterActionMap;
class Owner;
class UserPerson;

class FighterServices : public ActionAliasLookup {
 public:
  // The action of the key in the body type's action table for the body size; null when the
  // table has none.
  virtual const FightAction* act(const body::BodyType* bodyType, const body::BodySize* bodySize,
                                 std::string_view key) const = 0;
  virtual std::unique_ptr<FighterActionMap> newActionMap() const = 0;
};

}  // namespace fight
