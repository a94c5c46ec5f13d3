/*
 * Implements what a skill offers on a slot: its branch, the fighter action behind it, its cost,
 * its icon and its displayed power. The constructor fills branchMap with pointers into the skill's
 * own aliasAndSkillBranches, so that vector must not grow, shrink or be reassigned afterwards.
 * bindBranchesToKey then sets the parent key on those same branches, and toAws passes it on to
 * each candidate.
 */
#include "actions/skills/skill.h"

#include <span>

#include "core/composite_format.h"
#include "core/kelvanes_text.h"
#include "fight/catalog/element.h"
#include "fight/seams/person_elements.h"
#include "fight/catalog/skill_levels.h"
#include "render/image_assets.h"

namespace actions {

const fight::ActionAlias* SkillBranchMap::searchAasFrom(const fight::ActionAlias* alias) const {
  // Matches by address, not by name, over the aliases in the order they were given.
  for (const auto& [a, branch] : map)
    if (a == alias) return a;
  return nullptr;
}

ActionWithAas::Ptr SkillBranchMap::toAws(const FighterActionTable& table,
                                         const fight::ActionAlias* alias) const {
  if (!containsAlias(alias)) return nullptr;
  const SkillBranch& branch = get(alias);
  const ActionR* action = table.fighterActionOf(branch.actionKey);
  if (!action) return nullptr;
  // parentSkillKey is still null here if bindBranchesToKey has not run yet.
  return ActionWithAas::assign(action, alias, branch.parentSkillKey, branch.range);
}

Skill::Skill(const render::SkillImageAssets* images, const SkillLibraryKey& key, sys::Lstring name,
             sys::Lstring text, bool onlySpecial, std::vector<AasAndSkillBranch> pairs)
    : key(&key),
      name(std::move(name)),
      text(std::move(text)),
      onlySpecial(onlySpecial),
      aliasAndSkillBranches(std::move(pairs)) {
  // The pairs never move again, so the map may point into them.
  for (const AasAndSkillBranch& p : aliasAndSkillBranches) branchMap.map.set(p.alias, &p.skillBranch);
  // The icon is looked for under the skill's own name, then its group's name, then "empty".
  if (images) {
    std::string icon = iconNameOfSkill();
    if (!images->contains(icon)) icon = iconNameOfSkillGroup();
    if (!images->contains(icon)) icon = "empty";
    scr = images->get(icon);
  }
}

const plat::Sprite* Skill::imageSprite() const {
  return scr ? scr->sprite() : nullptr;
}

std::string Skill::iconNameOfSkillGroup() const {
  return core::format("{0}", core::toLowerCase(key->skillKey.skillGroup->name()));
}

std::int32_t Skill::cost(const fight::ActionType* actionType, const fight::ActionAlias*) const {
  return actionType->costDecorator(key->baseCost);
}

std::string Skill::powerText(const fight::ActionAlias* alias, std::int32_t skillLevel,
                             const fight::PersonElements& person) const {
  const fight::Element* element = key->skillKey.skillGroup->element;
  const std::span<const fight::Element* const> elements = person.elements();
  // A null element counts as NORMAL, so it matches a skill whose group element is NORMAL.
  auto at = [&](std::size_t i) {
    const fight::Element* e = elements[i];
    return e ? e : &fight::Element::NORMAL;
  };
  // Only the first match counts: the first element gives 1.2, otherwise the second gives 1.1, and
  // any further elements are ignored. If the other factors multiply to 50, the text shows 60, 55
  // or 50.
  double e = 1.0;
  if (!elements.empty() && at(0) == element) {
    e = 1.2;
  } else if (elements.size() > 1 && at(1) == element) {
    e = 1.1;
  }
  const double value =
      e * ((alias->damageRate() * key->powerSummary) * fight::SkillLevels::toSkillLevelPowerRate(skillLevel));
  return core::format("{0:F0}", value);
}

void Skill::bindBranchesToKey() {
  // Writing to the vector's items is enough, as branchMap points at these same branches.
  for (AasAndSkillBranch& p : aliasAndSkillBranches) p.skillBranch.bindParentSkillKey(key);
}

}  // namespace actions
