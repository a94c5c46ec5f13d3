#pragma once
// What an owner's action lookup reads of its action maps. The maps, their
// candidates and the actions they hold belong to the actions subsystem, which
// implements these two interfaces; findAct (owner.h) only needs to walk one
// alias's candidates in order, test each one's predicate and compare
// priorities.
#include <cstdint>
#include <span>
#include <string_view>

namespace fight {

class ActionAlias;
class FightAction;
class Owner;

// One candidate of an alias: an action (with the skill that supplies it, if
// any) and the reach at which it is offered. Its predicate is its range test
// and its priority the negative of its range, so the nearest-reaching
// candidate that reaches an enemy wins.
class ActionWithAas {
 public:
  virtual ~ActionWithAas() = default;
  virtual bool predHolds(Owner& owner) const = 0;
  virtual std::int32_t priority() const = 0;
  // The action the candidate offers, and the key of the skill that supplies it ("" for a
  // general action); a fighter's action state plays them.
  virtual const FightAction* fightAction() const { return nullptr; }
  virtual std::string_view skillKeyName() const { return {}; }
};

class ActionMap {
 public:
  virtual ~ActionMap() = default;
  // The alias's candidates in registration order; empty when the map has no
  // entry for it. A null entry is skipped by the lookup.
  virtual std::span<const ActionWithAas* const> candidatesOf(const ActionAlias* alias) const = 0;
};

}  // namespace fight
