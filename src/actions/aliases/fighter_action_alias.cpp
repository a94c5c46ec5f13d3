/*
 * Answers for an alias from its stored kinds and the shared common-function lists. The matching
 * and listing methods pick the alias's table through commons() and leave the walk to
 * AliasCommonFunc, so an alias holds no list itself. In the other direction, of() turns a pointer
 * to the alias interface back into a member.
 */
#include "actions/aliases/fighter_action_alias.h"

#include <algorithm>
#include <typeinfo>

#include "actions/aliases/action_aliases.h"
#include "fight/owner/owner.h"

namespace actions {

namespace {
const fight::OwnerPred& predOf(AliasPred kind) {
  // The function returns a reference, so this must be static; a local predicate would dangle.
  static const fight::OwnerPred never = [](fight::Owner&) { return false; };
  switch (kind) {
    case AliasPred::NEVER:
      return never;
    case AliasPred::SKILL_GUARD_COMMON:
      return ActionAliases::SKILL_GUARD_COMMON();
    case AliasPred::ALWAYS:
      break;
  }
  return AliasCommonFunc::alwaysTrue();
}
}  // namespace

const FighterActionAlias::CommonList& FighterActionAlias::commons() const {
  const detail::AliasCommonLists& lists = detail::aliasCommonLists();
  switch (commonsKind) {
    case AliasCommons::STAND_SKILL_COMMON:
      return lists.STAND_SKILL_COMMON;
    case AliasCommons::DASH_SKILL_COMMON:
      return lists.DASH_SKILL_COMMON;
    case AliasCommons::JUMP_SKILL_COMMON:
      return lists.JUMP_SKILL_COMMON;
    case AliasCommons::DASH_JUMP_SKILL_COMMON:
      return lists.DASH_JUMP_SKILL_COMMON;
    case AliasCommons::own:
      break;
  }
  // Each member has a slot by ordinal, but one that shares a list, such as LAND_A with
  // DASH_SKILL_COMMON, never reaches its own.
  return lists.own[static_cast<std::size_t>(ordinal())];
}

const fight::OwnerPred& FighterActionAlias::awayablePred() const {
  return predOf(awayable_);
}

const fight::OwnerPred& FighterActionAlias::guardable() const {
  return predOf(guardable_);
}

bool FighterActionAlias::isAirAlias() const {
  return ActionAliases::isContainedAirAll(this);
}

bool FighterActionAlias::isContainedLandAttack() const {
  return ActionAliases::isContainedLandAttack(this);
}

void FighterActionAlias::matchTrans(fight::Owner& owner, fight::Trans& into) const {
  AliasCommonFunc::matchTrans(commons(), owner, into);
}

// Scans the members on the first call and keeps the result. Null entries count towards size(), so
// this is an upper bound on what one walk can yield. As the lists stand, RUN's ten functions set
// it, ahead of STAND's nine.
std::size_t FighterActionAlias::longestCommons() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const FighterActionAlias* alias : values()) n = std::max(n, alias->commons().size());
    return n;
  }();
  return longest;
}

bool FighterActionAlias::listTrans(fight::Owner& owner, std::vector<const fight::Trans*>& out) const {
  AliasCommonFunc::listTrans(commons(), owner, out);
  // True even when no function counted and nothing was appended.
  return true;
}

bool FighterActionAlias::listMoves(fight::Owner& owner, std::vector<const fight::Move*>& out) const {
  AliasCommonFunc::listMoves(commons(), owner, out);
  return true;
}

void FighterActionAlias::matchMove(fight::Owner& owner, fight::Move& into) const {
  AliasCommonFunc::matchMove(commons(), owner, into);
}

void FighterActionAlias::matchSpotManager(fight::Owner& owner, Markinger& into) const {
  AliasCommonFunc::matchSpotManager(commons(), owner, into);
}

void FighterActionAlias::matchDropper(fight::Owner& owner, Dropper& into) const {
  AliasCommonFunc::matchDropper(commons(), owner, into);
}

const FighterActionAlias* FighterActionAlias::of(const fight::ActionAlias* alias) {
  // This test has to come first: typeid on a dereferenced null pointer throws std::bad_typeid.
  if (alias == nullptr) return nullptr;
  // A fighter alias is one of the members (nothing else can make one), and so the member of its
  // own name: known from its class, without looking its name up. Any other alias goes by name.
  if (typeid(*alias) == typeid(FighterActionAlias)) return static_cast<const FighterActionAlias*>(alias);
  return valueOf(alias->nname());
}

}  // namespace actions
