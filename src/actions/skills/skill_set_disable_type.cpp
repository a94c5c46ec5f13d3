/*
 * Decides whether a skill may enter a slot and reports the first obstacle found. judgeType leaves
 * the budget for last, where costOk compares the person's maximum with the sum from usedCostOf.
 * That sum is worked out afresh on each call, so the answer reflects the skills and badges set at
 * that moment.
 */
#include "actions/skills/skill_set_disable_type.h"

#include "actions/skills/badge.h"
#include "actions/skills/badge_box.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "fight/catalog/rarity.h"
#include "system/const.h"

namespace actions {

bool SkillSetDisableType::learned(UserPersonIF& ups, const Skill& skill) {
  // The learned map is not consulted for enemies: an SRP skill is unknown at growth level 69 and
  // known at 70.
  if (ups.isEnemyPerson()) return !(ups.growthLevel() <= 69 && skill.key->rarity == &fight::Rarity::SRP);
  return Const::Const::IS_ADMIN() || ups.skillBox().learnedSkills.ContainsKey(skill.key);
}

std::int32_t SkillSetDisableType::usedCostOf(const UpsSkillBox& skills, const UpsBadgeBox& badges) {
  std::int32_t used = 0;
  for (const auto& [actionType, slots] : skills.setSkillMap.map) {
    // Cost depends on the slot, so each skill is charged under its own action type and alias; null
    // entries cost nothing.
    for (const auto& [alias, skill] : slots)
      if (skill) used += skill->cost(actionType, alias);
  }
  for (const Badge* badge : badges.setBadges.list)
    if (badge) used += badge->cost();
  return used;
}

bool SkillSetDisableType::costOk(UserPersonIF& ups, const fight::ActionType* actionType,
                                 const fight::ActionAlias* alias, const Skill& skill) {
  // Read without entering an empty slot map: judging must not change the person.
  const auto& slots = ups.skillBox().setSkillMap.map.get(actionType);
  const Skill* now = slots.get(alias);
  const std::int32_t back = now ? now->cost(actionType, alias) : 0;
  // With a maximum of 100, 95 used and a present skill costing 20, 25 is free: a cost of 25 fits
  // and 26 does not.
  return ups.calcMaxCost() + back - usedCostOf(ups.skillBox(), ups.badgeBox()) >= skill.cost(actionType, alias);
}

const SkillSetDisableType& SkillSetDisableType::judgeType(UserPersonIF& ups, const Skill& skill,
                                                          const fight::ActionType* actionType,
                                                          const fight::ActionAlias* alias) {
  if (!ups.canUse(&skill)) return F_PERSON_NG;
  if (!learned(ups, skill)) return TF_LEARN_NG;
  if (!skill.canSetBy(alias)) return TTF_COMMAND_NG;
  if (actionType == &fight::ActionType::PLANE && skill.onlySpecial) return TTTF_ONLYSP_NG;
  if (!costOk(ups, actionType, alias, skill)) return TTTF_COST_NG;
  return TTTT_ALL_OK;
}

}  // namespace actions
