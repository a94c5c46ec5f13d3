#pragma once
// MoveChangeBadge: a badge that sets skills into its wearer's badge skill map,
// one (action kind, alias, skill key) triple after another, a later triple on
// the same slot replacing an earlier one. No badge of the table is one yet;
// the kind exists for badges that change moves.
#include <vector>

#include "actions/skills/badge.h"
#include "fight/seams/action_alias.h"
#include "fight/base/action_type.h"

namespace actions {

class SkillLibrary;
class SkillLibraryKey;

class MoveChangeBadge final : public BadgeForUserPerson {
 public:
  struct Triple {
    const fight::ActionType* actionType;
    const fight::ActionAlias* alias;
    const SkillLibraryKey* skillKey;
  };

  // skills: the skill table the triples' skills come from; it outlives the badge.
  MoveChangeBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key,
                  sys::Lstring name, sys::Lstring text, std::int32_t cost,
                  std::vector<Triple> at_aas_skillKey_pack, const SkillLibrary& skills);

  std::vector<Triple> at_aas_skillKey_pack;
};

}  // namespace actions
