#pragma once
// ActionMap: a fighter's candidates per alias, for one action kind (PLANE for
// normal play, SPECIAL for special-skill play). The plain move of an alias has
// the unlimited reach; a skill set on it has a limited reach and is chosen
// only while an enemy is within it (actions/skills/action_with_aas.h).
//
// Registration keeps one candidate per reach on an alias: a new candidate
// replaces those of its reach and goes last. A finishing attack answers the
// dash-finish slot too: registering on FINISH_A (FINISH_B) registers the same
// on DASH_FINISH_A (DASH_FINISH_B).
//
// Built once when a fighter's fight information is made; after that the
// owner's choice only reads it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actions/skills/action_with_aas.h"
#include "core/map.h"
#include "fight/seams/action_map.h"
#include "fight/base/action_type.h"
#include "fight/seams/fighter_action_map.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body

namespace actions {

class ActionR;
class SkillLibraryKey;

class ActionMap final : public fight::FighterActionMap {
 public:
  using List = std::vector<ActionWithAas::Ptr>;

  ActionMap() = default;
  ActionMap(const body::BodyType* bt, const body::BodySize* bodySize, std::string fullPath)
      : bt(bt), bodySize(bodySize), fullPath(std::move(fullPath)) {}

  // The alias's candidates in order, or null when it has none registered.
  const List* get(const fight::ActionAlias* alias) const;
  // Replaces the alias's list.
  void set(const fight::ActionAlias* alias, List list);

  void registAction(ActionWithAas::Ptr aws);
  void registAction(const fight::ActionAlias* alias, const ActionR* action, const SkillLibraryKey* skillKey,
                    std::int32_t range) {
    registAction(ActionWithAas::assign(action, alias, skillKey, range));
  }

  // The fight's registration: the action must be one of the action tables'
  // (an ActionR), the skill is named by its key's name ("": none).
  void registAction(const fight::ActionAlias* alias, const fight::FightAction* action, std::string_view skillKey,
                    std::int32_t range) override;

  // Registers each candidate in order.
  ActionMap& merge(std::span<const ActionWithAas::Ptr> awss);
  // Every candidate of o, o's aliases in o's order, each list in order.
  ActionMap& merge(const ActionMap& o);
  // The person's set skills for the action kind, then the skills its badges
  // set (so a badge's skill replaces a set skill of the same reach), built
  // over the action table of the person's body. A person without a skill box
  // (no UserPersonIF answer) or a body without a table adds nothing.
  void merge(fight::UserPerson& person, const fight::ActionType& actionType) override;

  // aliasA's skills (its candidates other than its plain move) copied onto
  // aliasB: onto aliasB's candidate of the same reach only when that one is
  // aliasB's plain move (its action is replaced), else as a new candidate.
  void mirrorSkill(const fight::ActionAlias* aliasA, const fight::ActionAlias* aliasB);
  // A onto B, then B onto A (which sees the first pass).
  void mirrorSkillBoth(const fight::ActionAlias* aliasA, const fight::ActionAlias* aliasB) override;

  // A new map of fresh candidates with the same actions, aliases and reaches
  // and no skills, for an action kind of a weapon.
  std::unique_ptr<ActionMap> createWeaponTypeChangedActionMap(const fight::ActionType& actionType) const;
  std::unique_ptr<fight::FighterActionMap> createWeaponTypeChangedMap(
      const fight::ActionType& actionType) const override {
    return createWeaponTypeChangedActionMap(actionType);
  }

  // ------------------------------------------------------------ what findAct reads
  std::span<const fight::ActionWithAas* const> candidatesOf(const fight::ActionAlias* alias) const override;

  // ------------------------------------------------------------ fields
  struct Entry {
    List list;
    // The same candidates as the fight loop reads them.
    std::vector<const fight::ActionWithAas*> view;
    void refreshView();
  };
  core::Map<const fight::ActionAlias*, Entry> map;
  const body::BodyType* bt = nullptr;
  const body::BodySize* bodySize = nullptr;
  std::string fullPath;

 private:
  Entry& entryOf(const fight::ActionAlias* alias);
  void registOne(ActionWithAas::Ptr aws);
};

// The plain (non-skill) action of the four jump attack slots, by key name:
// JUMP_A JUMP_PUNCH, JUMP_B JUMP_KICK, DJ_A DASH_JUMP_PUNCH, DJ_B
// DASH_JUMP_KICK; empty for every other alias.
struct ActionMaps {
  static std::string_view notSkillActions(const fight::ActionAlias* alias);
  // The first candidate of the list with the target's reach; null when none.
  static ActionWithAas* getSameRangeAwsWith(const ActionMap::List* self, const ActionWithAas& target);
};

}  // namespace actions
