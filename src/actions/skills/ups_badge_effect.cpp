#include "actions/skills/ups_badge_effect.h"

#include "actions/skills/badge.h"
#include "actions/skills/badge_box.h"
#include "actions/skills/user_person_if.h"

namespace actions {

UpsBadgeEffect::UpsBadgeEffect() : statusUpMap(fight::StatusPack::StatusInitType::BLANK10) {}

UpsBadgeEffect& UpsBadgeEffect::powerUp(const fight::StatusPack& statusUp) {
  statusUpMap.add(statusUp);
  return *this;
}

UpsBadgeEffect& UpsBadgeEffect::skillSet(const SkillLibrary& skills, const fight::ActionType* actionType,
                                         const fight::ActionAlias* alias, const SkillLibraryKey* skillKey) {
  setSkillMap.regist(skills, actionType, alias, skillKey);
  return *this;
}

UpsBadgeEffect& UpsBadgeEffect::applyBadges(UserPersonIF& userPerson) {
  statusUpMap = fight::StatusPack(fight::StatusPack::StatusInitType::BLANK10);
  // Every action kind's entry goes; regist enters them again on demand.
  setSkillMap.map.Clear();
  // A copy: a badge's effect must not see the list change under it.
  const std::vector<const Badge*> worn = userPerson.badgeBox().setBadges.list;
  for (const Badge* badge : worn) {
    if (!badge) continue;
    badge->useBy(userPerson);
  }
  return *this;
}

}  // namespace actions
