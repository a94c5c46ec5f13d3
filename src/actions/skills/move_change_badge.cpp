/*
 * Hands the base badge an effect callback that writes each triple's skill into the wearer's badge
 * effect.
 */
#include "actions/skills/move_change_badge.h"

#include "actions/skills/ups_badge_effect.h"

namespace actions {

MoveChangeBadge::MoveChangeBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key,
                                 sys::Lstring name, sys::Lstring text, std::int32_t cost,
                                 std::vector<Triple> pack, const SkillLibrary& skills)
    : BadgeForUserPerson(
          images, key, std::move(name), std::move(text),
          [this, &skills](UserPersonIF& person) {
            // Reads the pack through this when called: the member is initialised after the base,
            // so the callback must not run during base construction.
            for (const Triple& t : at_aas_skillKey_pack)
              person.badgeEffect().skillSet(skills, t.actionType, t.alias, t.skillKey);
          },
          cost),
      at_aas_skillKey_pack(std::move(pack)) {}

}  // namespace actions
