#pragma once
// UpsBadgeEffect: what a person's worn badges add, collected in one place
// that the rest of the game reads: a status-up pack that status calculations
// add on top of the level statuses, and a badge skill map that the fighter's
// action map merges after the person's own set skills.
//
// applyBadges rebuilds both from the worn list, starting from empty, so it may
// run as often as callers like: after a save is read back, when the first
// character joins, after the badge screen sets or takes off a badge, after the
// automatic setter has chosen, and when a fighter's action map is built.
#include "actions/skills/set_skill_map.h"
#include "fight/stats/status_pack.h"

namespace actions {

class UserPersonIF;
class SkillLibraryKey;
class SkillLibrary;

class UpsBadgeEffect {
 public:
  // A blank status-up pack (every primary status at 0) and no badge skills.
  UpsBadgeEffect();

  UpsBadgeEffect& powerUp(const fight::StatusPack& statusUp);
  // Sets the skill on the slot of the badge skill map; fails as
  // SetSkillMap::regist does when the skill cannot take that slot.
  UpsBadgeEffect& skillSet(const SkillLibrary& skills, const fight::ActionType* actionType,
                           const fight::ActionAlias* alias, const SkillLibraryKey* skillKey);
  // Rebuilds the effect from the person's worn badges, in list order.
  UpsBadgeEffect& applyBadges(UserPersonIF& userPerson);

  fight::StatusPack statusUpMap;
  SetSkillMap setSkillMap;
};

}  // namespace actions
