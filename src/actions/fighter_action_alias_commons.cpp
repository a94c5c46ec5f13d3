// The common-function lists of the aliases. Each member plays with its own
// list or shares one of the four attack-slot lists of its stance (the
// `commons` column of fighter_action_alias.h).
//
// The entries of the lists (walking, running, jumping, attacking, finishing,
// landing, going down and getting up) are not written yet: every list is
// empty, so no alias adds movement or transitions of its own until they are.
#include <memory>

#include "actions/fighter_action_alias.h"

namespace actions::detail {

const AliasCommonLists& aliasCommonLists() {
  static const AliasCommonLists lists = [] {
    AliasCommonLists built;
    for (auto& own : built.own) own = std::make_shared<const FighterActionAlias::CommonList>();
    built.STAND_SKILL_COMMON = std::make_shared<const FighterActionAlias::CommonList>();
    built.DASH_SKILL_COMMON = std::make_shared<const FighterActionAlias::CommonList>();
    built.JUMP_SKILL_COMMON = std::make_shared<const FighterActionAlias::CommonList>();
    built.DASH_JUMP_SKILL_COMMON = std::make_shared<const FighterActionAlias::CommonList>();
    return built;
  }();
  return lists;
}

}  // namespace actions::detail
