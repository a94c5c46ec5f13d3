#include "actions/ups_badge_effect.h"

#include "actions/badge.h"
#include "actions/badge_box.h"
#include "actions/user_person_if.h"

namespace actions {

UpsBadgeEffect::UpsBadgeEffect() : statusUpMap(fight::StatusPack::StatusInitType::BLANK10) {}

UpsBadgeEffect& UpsBadgeEffect::powerUp(const fight::StatusPack& statusUp) {
  statusUpMap.add(statusUp);
  return *this;
}

UpsBadgeEffect& UpsBadgeEffect::applyBadges(UserPersonIF& userPerson) {
  // A fresh pack, not the old one zeroed: a caller may still hold the old.
  statusUpMap = fight::StatusPack(fight::StatusPack::StatusInitType::BLANK10);
  // A copy: a badge's effect must not see the list change under it.
  const std::vector<const Badge*> worn = userPerson.badgeBox().setBadges.list;
  for (const Badge* badge : worn) {
    if (!badge) continue;
    badge->useBy(userPerson);
  }
  return *this;
}

}  // namespace actions
