#pragma once
// ActionAlias: what the fight loop knows of a fighter's state or attack slot
// ("STAND", "GUARD", "KAGAMI" ...). The aliases themselves and their common
// functions belong to the actions subsystem, which implements this; the fight
// loop tells them apart by name and reads the few attributes below.
//
// The aliases are constants that live for the whole run and are never deleted
// through this interface, so its destructor is not virtual: that keeps the
// aliases constant-initialised (actions/aliases/fighter_action_alias.h).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fight/base/owner_pred.h"

namespace fight {

class Move;
class Owner;
class Trans;

class ActionAlias {
 public:
  virtual std::string_view nname() const = 0;
  // The stance class (standing 0, running 1 ... guarding 11), which the CPU
  // brain records fighters by.
  virtual std::int32_t condition() const { return 0; }
  // Whether an attack button leads to this alias (the CPU brain times its attacks by them).
  virtual bool hasAttackButton() const { return false; }
  virtual std::string_view shortName() const { return {}; }
  // Whether an owner under this alias may guard; always by default.
  virtual const OwnerPred& guardable() const;
  // Where the knockback levels send an owner under this alias; null for an
  // alias that does not say.
  virtual const ActionAlias* bendBackAlias() const { return nullptr; }
  virtual const ActionAlias* blowOffAlias() const { return nullptr; }
  virtual const ActionAlias* finishAwayAlias() const { return nullptr; }
  // One of the air aliases (the no-land flag keeps an owner in the air only
  // in these).
  virtual bool isAirAlias() const { return false; }
  // One of the ground attacks (the owner's other state counts the steps since the last one).
  virtual bool isContainedLandAttack() const { return false; }
  // This frame's transitions of the alias's common functions: `into` is reset,
  // then the transitions of every common function whose pre-check and apply
  // condition hold for the owner now are merged into it, in the alias's order.
  virtual void matchTrans(Owner& owner, Trans& into) const;
  // The same for the common functions' moves.
  virtual void matchMove(Owner& owner, Move& into) const;
  // The transitions matchTrans would merge into the reset `into`, appended to `out` in the same
  // order: true for an alias whose matching is just that merge (the transition state then keeps
  // the merge while the list stays the same, fight/base/kept_merge.h); false, with nothing
  // appended, where only matchTrans answers (the default).
  virtual bool listTrans(Owner& /*owner*/, std::vector<const Trans*>& /*out*/) const { return false; }
  // The same for matchMove and the action state's merged move.
  virtual bool listMoves(Owner& /*owner*/, std::vector<const Move*>& /*out*/) const { return false; }
  // Whether a knockback applies in full to the owner under this alias (the
  // knockback decorators weaken it where this fails).
  virtual bool awayable(Owner& /*owner*/) const { return true; }
  // A follow-up alias a landed hit may lead on to, and when.
  struct AfterHitTo {
    std::string_view aliasName;
    const OwnerPred* condition;
  };
  // The alias's follow-ups in order; none by default.
  virtual std::span<const AfterHitTo> afterHitToMap() const { return {}; }
  // Hits made under a finishing alias are finishing attacks; damageRate
  // multiplies the damage of hits made under the alias.
  virtual bool isFinishAlias() const { return false; }
  virtual double damageRate() const { return 1.0; }

  bool is(std::string_view name) const { return nname() == name; }

 protected:
  ~ActionAlias() = default;
};

// Looks an alias up by its name (the system's alias map); null for a name that
// is no alias.
class ActionAliasLookup {
 public:
  virtual ~ActionAliasLookup() = default;
  virtual const ActionAlias* aliasOf(std::string_view name) const = 0;
};

}  // namespace fight
