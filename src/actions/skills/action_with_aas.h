#pragma once
// ActionWithAas: one candidate of an action map: an action offered under an
// alias at a reach, and the skill it comes from (null for a fighter's plain
// moves and for weapon maps).
//
// A reach of 0 is the unlimited reach and is stored as 999,999. The priority
// is the negated stored reach, so the nearest-reaching candidate whose reach
// holds wins the owner's choice (Owner::findAct), and an unlimited candidate
// (priority -999,999, always holding) wins when nothing nearer does.
#include <cstdint>
#include <memory>

#include "fight/seams/action_map.h"
#include "fight/base/action_type.h"
#include "fight/base/owner_pred.h"

namespace fight {
class ActionAlias;
}

namespace actions {

class ActionR;
class SkillLibraryKey;

class ActionWithAas final : public fight::ActionWithAas {
 public:
  using Ptr = std::shared_ptr<ActionWithAas>;
  static constexpr std::int32_t INFINITE_RANGE = 999999;

  ActionWithAas(const ActionR* action, const fight::ActionAlias* alias, const SkillLibraryKey* skillKey,
                std::int32_t range);
  static Ptr assign(const ActionR* action, const fight::ActionAlias* alias, const SkillLibraryKey* skillKey,
                    std::int32_t range) {
    return std::make_shared<ActionWithAas>(action, alias, skillKey, range);
  }

  static constexpr std::int32_t infiniteIfZero(std::int32_t range) {
    return range == 0 ? INFINITE_RANGE : range;
  }
  // Always for the unlimited reach (the shared predicate); otherwise some
  // owner of another team within the reach.
  static fight::OwnerPred createRangePred(std::int32_t range);

  // This candidate's action, reach and skill under another alias.
  Ptr aliasChangeNew(const fight::ActionAlias* newAlias) const;
  // This candidate's action, alias and reach with the given skill; the action
  // kind does not change the result.
  Ptr createWeaponTypeChangedAws(const fight::ActionType& actionType,
                                 const SkillLibraryKey* newSkillKey) const;
  bool matchRangeAndCharge(const ActionWithAas& o) const { return range == o.range; }

  bool predHolds(fight::Owner& owner) const override { return pred(owner); }
  // -range: exact as an integer, as every reach is.
  std::int32_t priority() const override { return -range; }
  const fight::FightAction* fightAction() const override;
  std::string_view skillKeyName() const override;

  // The one field that changes after construction (the jump-skill mirror).
  const ActionR* action;
  const fight::ActionAlias* alias;
  std::int32_t range;
  fight::OwnerPred pred;
  const SkillLibraryKey* skillKey;
};

}  // namespace actions
