#pragma once
// SetSkillMap: which skill sits in each skill slot, a slot being an action
// kind (PLANE: the normal action map; SPECIAL: the special-skill map) and an
// attack alias, 24 slots in all. A person's skill box has one; a badge effect
// has another for the skills badges set.
//
// Slots change only through regist (which checks that the skill has a branch
// for the alias), by removing a slot's entry, or by clearing the whole map;
// the plain store put always fails. Inner maps keep the Map order (insertion
// order; a replaced slot keeps its place).
//
// Saved form: "mapForSave" = {"keys": ["PLANE:DASH_A", ...], "vals":
// ["PUNCH_RUSH", ...]}; empty slots write nothing. Reading back drops, one by
// one, a key without exactly one colon, an action kind, alias or skill name
// that matches nothing, and a slot whose skill has no branch for its alias
// (so no later reader of the map meets a slot it cannot play).
#include <vector>

#include "actions/skills/action_with_aas.h"
#include "core/map.h"
#include "core/savable_map.h"
#include "fight/seams/action_alias.h"
#include "fight/base/action_type.h"

namespace actions {

class FighterActionTable;
class Skill;
class SkillBranch;
class SkillLibrary;
class SkillLibraryKey;

class SetSkillMap {
 public:
  using SlotMap = core::Map<const fight::ActionAlias*, const Skill*>;

  // PLANE and SPECIAL, in that order, each with no slot set.
  SetSkillMap();

  // Sets the key's skill on the slot and returns it. Fails (the map
  // unchanged) with InvalidOperationException for a null key, a key without a
  // skill in the table, or a skill without a branch for the alias.
  const Skill* regist(const SkillLibrary& skills, const fight::ActionType* actionType,
                      const fight::ActionAlias* key, const SkillLibraryKey* skillKey);
  // The map-style store is forbidden: always fails, changes nothing.
  [[noreturn]] void put(const fight::ActionAlias* key, const Skill* value);
  // Enters an empty slot map for the kind when it has none; null for an empty slot.
  const Skill* currentSkill(const fight::ActionType* actionType, const fight::ActionAlias* alias);
  // That very skill is set in some slot.
  bool contained(const Skill* skill) const;
  // One candidate per set slot of the kind, in slot order; enters nothing.
  std::vector<ActionWithAas::Ptr> toAwsList(const FighterActionTable& table,
                                            const fight::ActionType* actionType) const;
  std::vector<const SkillBranch*> skillBranches(const fight::ActionType* actionType) const;

  template <class F>
  void saveFields(F& f) {
    f("mapForSave", mapForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  core::Map<const fight::ActionType*, SlotMap> map;
  core::SavableMap mapForSave;
};

}  // namespace actions
