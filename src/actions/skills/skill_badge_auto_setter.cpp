/*
 * Picks a set of skills and badges that fits a cost budget and writes it to a person. execAutoSet
 * empties the slots and calls autoSetCheck, which takes the head of each slot's filtered chain,
 * then steps choices down their chains through nextOfUpsOf until costSum fits. The chains belong
 * to the setter and are shared between persons, while the test of what a person may have runs
 * afresh on every walk. The lists passed around hold bare pointers into those chains, so they must
 * not outlive the setter.
 */
#include "actions/skills/skill_badge_auto_setter.h"

#include <algorithm>

#include "actions/skills/badge.h"
#include "actions/skills/badge_box.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_set_disable_type.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "core/composite_format.h"
#include "core/diag_log.h"
#include "core/truncate.h"
#include "system/const.h"

namespace actions {

namespace {

// Gives null for a null key or an absent table, so callers handle a badge candidate, a missing
// table and a missing row with one check.
const Skill* skillOf(const AutoSetContext& ctx, const SkillLibraryKey* key) {
  return key && ctx.skillLibrary ? ctx.skillLibrary->get(key) : nullptr;
}

const Badge* badgeOf(const AutoSetContext& ctx, const fight::BadgeLibraryKey* key) {
  return key && ctx.badgeLibrary ? ctx.badgeLibrary->get(key) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- candidates

std::int32_t SkillBadgeAutoSettable::costSupplier(const AutoSetContext& ctx,
                                                  const SkillBadgeAutoSetGroup& group) const {
  // Only a skill's cost depends on the slot, through its action type and alias; a badge costs the
  // same wherever it goes.
  if (skillKey) {
    const Skill* skill = skillOf(ctx, skillKey);
    return skill ? skill->cost(group.actionType, group.alias) : 0;
  }
  const Badge* badge = badgeOf(ctx, badgeKey);
  return badge ? badge->cost() : 0;
}

std::int32_t SkillBadgeAutoSettable::prioritySupplier(const AutoSetContext& ctx,
                                                      const SkillBadgeAutoSetGroup& group) const {
  if (!skillKey) return costSupplier(ctx, group);  // a badge is wanted as much as it costs
  const Skill* skill = skillOf(ctx, skillKey);
  if (!skill) return 0;
  // The product is a 32-bit float, as the rates are; only the only-special
  // factor is applied in double.
  const float base = static_cast<float>(skillKey->autosetPriorityBase);
  const float rate = skillKey->aprateOf(group.alias);
  const float p = base * rate;
  // The factor is applied before the conversion to an integer, so fractions count: base 5 at rate
  // 1.5 gives 7.5, and an only-special skill gets 22.5 here rather than three times an already
  // shortened 7.
  const double m = skill->onlySpecial ? 3.0 : 1.0;
  return core::truncToInt(m * static_cast<double>(p));
}

void SkillBadgeAutoSettable::autoSetAction(const AutoSetContext& ctx, const SkillBadgeAutoSetGroup& group,
                                           UserPersonIF& ups) const {
  if (skillKey) {
    if (ctx.skillLibrary)
      ups.skillBox().setSkillMap.regist(*ctx.skillLibrary, group.actionType, group.alias, skillKey);
  } else if (badgeKey && ctx.badgeLibrary) {
    // The group is not passed on: badges go into one common list, unlike skills, which are stored
    // under the slot's action type and alias.
    ups.badgeBox().setBadges.regist(*ctx.badgeLibrary, *badgeKey);
  }
}

bool SkillBadgeAutoSettable::personalSettableByUps(const AutoSetContext& ctx,
                                                   const SkillBadgeAutoSetGroup& group,
                                                   UserPersonIF& ups) const {
  if (skillKey) {
    const Skill* skill = skillOf(ctx, skillKey);
    if (!skill) return false;
    // As the skill edit screen judges it; the cost is the setter's to weigh.
    return SkillSetDisableType::judgeType(ups, *skill, group.actionType, group.alias).autoSettable();
  }
  const Badge* badge = badgeOf(ctx, badgeKey);
  if (!badge) return false;
  // Enemy persons are not held to the player's collection; every badge outside the exclusion list
  // is open to them. The ownership test below applies to everyone else.
  if (ups.isEnemyPerson()) {
    const auto& excluded = fight::BadgeLibraryKey::ENEMY_NOT_SETTABLE_BADGES();
    return std::find(excluded.begin(), excluded.end(), badgeKey) == excluded.end();
  }
  const BadgeBox* owned = ctx.userBadgeBox ? ctx.userBadgeBox() : nullptr;
  return owned && owned->contains(badge);
}

std::string_view SkillBadgeAutoSettable::nameString() const {
  if (skillKey) return skillKey->nameString();
  return badgeKey ? badgeKey->nameString() : std::string_view();
}

// ---------------------------------------------------------------- one candidate in one slot

const SkillBadgeAutoSettableWithGroup* SkillBadgeAutoSettableWithGroup::nextOfUpsOf(UserPersonIF& ups) const {
  // Starts after this entry and only moves forward, so a candidate given up earlier in the slot is
  // not offered again. Entries the person may not have are skipped, not treated as the end.
  for (const SkillBadgeAutoSettableWithGroup* e = nextUnitWithGroup; e; e = e->nextUnitWithGroup)
    if (e->personalSettableByUps(ups)) return e;
  return nullptr;
}

double SkillBadgeAutoSettableWithGroup::unnecessityPoint(const AutoSetList& currentExpected) const {
  // Counts equal units across all slots, this entry included when it is in the list, so a unit
  // chosen once already has n = 1 and a factor of 1.5; chosen twice, it has 2.0.
  const double n = static_cast<double>(std::count_if(currentExpected.begin(), currentExpected.end(),
                                                     [&](const auto* e) { return e->unit == unit; }));
  double specialFactor = 1.0;
  double branchFactor = 1.0;
  // A badge has no skill key, so both factors stay at 1.0 for it.
  if (const Skill* skill = skillOf(*ZORQ, unit.skillKey)) {
    specialFactor = autoGroup->actionType == &fight::ActionType::SPECIAL && !skill->onlySpecial ? 3.0 : 1.0;
    // The branch is looked up only once canSetBy has confirmed that the alias has one; keep this
    // order.
    const bool primary = skill->canSetBy(autoGroup->alias) && skill->branchMap.get(autoGroup->alias).primary;
    branchFactor = primary ? 1.0 : 1.5;
  }
  // The points grow with cost, so dear choices tend to go first. For example, cost 10 with a group
  // weight of 1.0, the unit chosen twice, in a non-special slot on a non-primary branch: 1.5 *
  // (1.0 * (2.0 * 10)) = 30.
  return branchFactor * (specialFactor * ((1.0 + 0.5 * n) * (autoGroup->unnecessityPoint * cost())));
}

std::string SkillBadgeAutoSettableWithGroup::ToString() const {
  return core::format("{0}: {1}", autoGroup->name(), unit.nameString());
}

// ---------------------------------------------------------------- lists

AutoSetList& SkillBadgeAutoSettableWithGroups::prioritySort(AutoSetList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto* a, const auto* b) { return a->priority() > b->priority(); });
  return list;
}

AutoSetList& SkillBadgeAutoSettableWithGroups::costSortt(AutoSetList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto* a, const auto* b) { return a->cost() > b->cost(); });
  return list;
}

AutoSetList& SkillBadgeAutoSettableWithGroups::unnecessitySort(AutoSetList& list) {
  // Every entry is scored once against the same unsorted snapshot. The points depend on the whole
  // list, so computing them inside the comparator would recount duplicates at each comparison,
  // over a list that is being rearranged.
  const AutoSetList before = list;
  std::vector<std::pair<double, const SkillBadgeAutoSettableWithGroup*>> scored;
  scored.reserve(list.size());
  for (const auto* e : before) scored.emplace_back(e->unnecessityPoint(before), e);
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < scored.size(); ++i) list[i] = scored[i].second;
  return list;
}

std::int32_t SkillBadgeAutoSettableWithGroups::costSum(const AutoSetList& list) {
  // Summed in 64 bits and then clamped, so an extreme total saturates instead of wrapping to a
  // negative that would pass the budget test.
  std::int64_t sum = 0;
  for (const auto* e : list) sum += e->cost();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool SkillBadgeAutoSettableWithGroups::isCostOkTo(const AutoSetList& list, UserPersonIF& ups) {
  return costSum(list) <= ups.calcMaxCost();
}

void SkillBadgeAutoSettableWithGroups::showLog(AutoSetList& list, UserPersonIF& ups) {
  core::log::write(core::format("====== {0} ======", ups.personName()));
  // prioritySort works in place, so the caller's list is left in priority order after logging.
  for (const auto* e : prioritySort(list)) core::log::write(e->ToString());
  core::log::write(core::format("____ cost [{0}/{1}] ======", costSum(list), ups.calcMaxCost()));
  core::log::write("=================");
}

// ---------------------------------------------------------------- the setter

SkillBadgeAutoSetter::SkillBadgeAutoSetter(AutoSetContext ctx)
    : ctx_(std::move(ctx)),
      chains_(static_cast<std::size_t>(SkillBadgeAutoSetGroup::memberCount())),
      chainMade_(static_cast<std::size_t>(SkillBadgeAutoSetGroup::memberCount()), false) {}

SkillBadgeAutoSetter::~SkillBadgeAutoSetter() = default;

std::vector<SkillBadgeAutoSettable> SkillBadgeAutoSetter::unitsSupplier(
    const SkillBadgeAutoSetGroup& group) const {
  std::vector<SkillBadgeAutoSettable> units;
  if (group.groupType == AutoSetGroupType::BADGE) {
    // A badge slot has this single candidate, so once its badge is given up the slot stays empty.
    units.push_back(SkillBadgeAutoSettable::of(group.badgeKey));
    return units;
  }
  for (const SkillLibraryKey* key : SkillLibraryKey::values()) {
    const Skill* skill = skillOf(ctx_, key);
    if (skill && skill->canSetBy(group.alias)) units.push_back(SkillBadgeAutoSettable::of(key));
  }
  return units;
}

const std::vector<std::unique_ptr<SkillBadgeAutoSettableWithGroup>>& SkillBadgeAutoSetter::unitsWithGroup(
    const SkillBadgeAutoSetGroup& group) {
  const auto at = static_cast<std::size_t>(group.ordinal());
  auto& chain = chains_[at];
  // A separate flag marks the chain as built because an empty chain is a valid result and must not
  // trigger another build.
  if (chainMade_[at]) return chain;
  chainMade_[at] = true;
  for (const SkillBadgeAutoSettable& unit : unitsSupplier(group))
    chain.push_back(std::make_unique<SkillBadgeAutoSettableWithGroup>(&ctx_, unit, &group));
  // prioritySort, then createChain: each entry points at the one after it.
  std::stable_sort(chain.begin(), chain.end(),
                   [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
  // Linking has to follow the sort, since the links record the sorted order. The entries are held
  // by unique_ptr, so their addresses stay valid however the vector moves them. The last entry
  // keeps a null link.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->nextUnitWithGroup = chain[i + 1].get();
  return chain;
}

AutoSetList SkillBadgeAutoSetter::unitsWithGroupOfUps(const SkillBadgeAutoSetGroup& group,
                                                      UserPersonIF& ups) {
  AutoSetList list;
  for (const auto& e : unitsWithGroup(group))
    if (e->personalSettableByUps(ups)) list.push_back(e.get());
  return list;
}

AutoSetList SkillBadgeAutoSetter::autoSetCheck(UserPersonIF& ups) {
  AutoSetList choice;
  for (const SkillBadgeAutoSetGroup* group : SkillBadgeAutoSetGroup::values()) {
    const AutoSetList mine = unitsWithGroupOfUps(*group, ups);
    // The list keeps the chain's descending priority, so the front is the best candidate. A slot
    // with nothing the person may have adds no entry.
    if (!mine.empty()) choice.push_back(mine.front());
  }
  const std::int32_t budget = ups.calcMaxCost();
  // Each pass replaces or removes one choice and sums again. With budget 20 and choices costing 15
  // and 10, the total of 25 forces a pass; if the 15 is dropped and its successor costs 8, the
  // total is 18 and the loop ends. When the passes run out, the list is returned as it stands,
  // even above the budget.
  for (int pass = 0; pass < MAX_PASSES && SkillBadgeAutoSettableWithGroups::costSum(choice) > budget;
       ++pass) {
    SkillBadgeAutoSettableWithGroups::unnecessitySort(choice);
    // An empty list sums to 0, so this is reached only with a negative budget; it keeps front()
    // and erase() off an empty list.
    if (choice.empty()) break;
    const SkillBadgeAutoSettableWithGroup* dropped = choice.front();
    choice.erase(choice.begin());
    // The replacement goes to the end, and the next pass sorts again with fresh points, because
    // the drop changed the duplicate counts.
    if (const SkillBadgeAutoSettableWithGroup* next = dropped->nextOfUpsOf(ups)) choice.push_back(next);
  }
  return choice;
}

void SkillBadgeAutoSetter::execAutoSet(UserPersonIF& ups) {
  // Cleared before the choice is made, so the checks and the budget in autoSetCheck see the person
  // with empty slots. The loop below evaluates autoSetCheck once, so the whole choice is settled
  // before the first entry is set.
  ups.skillBox().setSkillMap.map.Clear();
  ups.badgeBox().setBadges.list.clear();
  for (const SkillBadgeAutoSettableWithGroup* e : autoSetCheck(ups)) e->autoSetTo(ups);
  // Worn badges changed: what they add follows at once.
  ups.badgeEffect().applyBadges(ups);
}

}  // namespace actions
