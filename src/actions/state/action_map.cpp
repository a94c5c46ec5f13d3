/*
 * Keeps, for each alias, an ordered list of owned candidates beside a parallel view of raw
 * pointers that the fight reads. Registration funnels through registAction into registOne, while
 * set and mirrorSkill write an alias's list directly. Whichever path changes a list must rebuild
 * the view before anyone reads it again. Aliases are compared by address, so two alias objects
 * never share an entry.
 */
#include "actions/state/action_map.h"

#include <algorithm>
#include <utility>

#include "actions/pieces/action_r.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/rows/fighter_action_library.h"
#include "actions/skills/skill_library_key.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "body/body_type.h"
#include "core/exceptions.h"
#include "fight/seams/user_person.h"

namespace actions {

// The view borrows its pointers from list, so it dangles once a candidate is erased until this
// runs again. Null candidates are carried over as null, which keeps both sequences index for
// index.
void ActionMap::Entry::refreshView() {
  view.clear();
  for (const ActionWithAas::Ptr& c : list) view.push_back(c.get());
}

const ActionMap::List* ActionMap::get(const fight::ActionAlias* alias) const {
  const Entry* e = map.find(alias);
  return e ? &e->list : nullptr;
}

void ActionMap::set(const fight::ActionAlias* alias, List list) {
  Entry& e = entryOf(alias);
  e.list = std::move(list);
  e.refreshView();
}

ActionMap::Entry& ActionMap::entryOf(const fight::ActionAlias* alias) {
  if (Entry* e = map.find(alias)) return *e;
  // The entry is looked up again after insertion, so the caller gets the stored one and not the
  // temporary.
  map.set(alias, Entry{});
  return *map.find(alias);
}

void ActionMap::registOne(ActionWithAas::Ptr aws) {
  Entry& e = entryOf(aws->alias);
  // Erasing comes before the push, so the new candidate is never tested against itself. The
  // by-value aws keeps the candidate alive even if the erased entry is the same object, as when a
  // map is merged with itself.
  std::erase_if(e.list, [&aws](const ActionWithAas::Ptr& c) { return c && c->matchRangeAndCharge(*aws); });
  e.list.push_back(std::move(aws));
  e.refreshView();
}

void ActionMap::registAction(const fight::ActionAlias* alias, const fight::FightAction* action,
                             std::string_view skillKey, std::int32_t range) {
  const auto* act = dynamic_cast<const ActionR*>(action);
  // A null action is accepted and registered as such; only a non-null action of another kind
  // throws.
  if (act == nullptr && action != nullptr) {
    throw core::IllegalArgumentException("an action map holds only the action tables' actions");
  }
  registAction(alias, act, skillKey.empty() ? nullptr : SkillLibraryKey::valueOf(skillKey), range);
}

void ActionMap::merge(fight::UserPerson& person, const fight::ActionType& actionType) {
  UserPersonIF* ups = person.asClassOf(typeid(UserPersonIF)).as<UserPersonIF>();
  const body::BodyType* bodyType = person.bodyType();
  if (ups == nullptr || bodyType == nullptr) return;
  const FighterActionLibrary* table = bodyType->fighterActionLibrary.get(person.bodySize());
  if (table == nullptr) return;
  merge(ups->skillBox().setSkillMap.toAwsList(*table, &actionType));
  merge(ups->badgeEffect().setSkillMap.toAwsList(*table, &actionType));
}

void ActionMap::registAction(ActionWithAas::Ptr aws) {
  if (!aws) return;
  // These are read before the move below, which leaves aws empty. The dash-finish slot then gets a
  // candidate object of its own, carrying its own alias.
  const fight::ActionAlias* alias = aws->alias;
  const ActionR* action = aws->action;
  const SkillLibraryKey* skill = aws->skillKey;
  const std::int32_t range = aws->range;
  registOne(std::move(aws));
  if (alias == &FighterActionAlias::FINISH_A) {
    registOne(ActionWithAas::assign(action, &FighterActionAlias::DASH_FINISH_A, skill, range));
  } else if (alias == &FighterActionAlias::FINISH_B) {
    registOne(ActionWithAas::assign(action, &FighterActionAlias::DASH_FINISH_B, skill, range));
  }
}

// The span must not view one of this map's own lists, since registering erases and appends there
// while the loop still walks it.
ActionMap& ActionMap::merge(std::span<const ActionWithAas::Ptr> awss) {
  for (const ActionWithAas::Ptr& aws : awss) registAction(aws);
  return *this;
}

ActionMap& ActionMap::merge(const ActionMap& o) {
  // A copy of o's lists first: o may be this map.
  std::vector<ActionWithAas::Ptr> all;
  for (const auto& [alias, entry] : o.map) all.insert(all.end(), entry.list.begin(), entry.list.end());
  return merge(all);
}

void ActionMap::mirrorSkill(const fight::ActionAlias* aliasA, const fight::ActionAlias* aliasB) {
  const List* listA = get(aliasA);
  if (listA == nullptr) return;
  // Outside the four jump slots the plain name is empty, so isPlain is false and every non-null
  // candidate of aliasA is mirrored.
  const std::string_view plainA = ActionMaps::notSkillActions(aliasA);
  const std::string_view plainB = ActionMaps::notSkillActions(aliasB);
  const auto isPlain = [](const ActionWithAas& c, std::string_view plain) {
    return !plain.empty() && c.action && c.action->key && c.action->key->keyName() == plain;
  };
  // The sources as they stand before this pass: appending to B never changes them, even when B is A.
  const List sources = *listA;
  for (const ActionWithAas::Ptr& source : sources) {
    if (!source || isPlain(*source, plainA)) continue;
    // Looked up afresh for each source, so copies appended earlier in this pass count as well.
    ActionWithAas* same = ActionMaps::getSameRangeAwsWith(get(aliasB), *source);
    if (same != nullptr) {
      // The candidate object stays in place, so the view needs no refresh; another map sharing it
      // through merge sees the new action too.
      if (isPlain(*same, plainB)) same->action = source->action;
      continue;
    }
    Entry& b = entryOf(aliasB);
    b.list.push_back(source->aliasChangeNew(aliasB));
    b.refreshView();
  }
}

void ActionMap::mirrorSkillBoth(const fight::ActionAlias* aliasA, const fight::ActionAlias* aliasB) {
  // With one skill of reach 50 on A and one of reach 80 on B, A ends as 50, 80 and B as 80, 50.
  mirrorSkill(aliasA, aliasB);
  mirrorSkill(aliasB, aliasA);
}

std::unique_ptr<ActionMap> ActionMap::createWeaponTypeChangedActionMap(const fight::ActionType& actionType) const {
  auto copy = std::make_unique<ActionMap>();
  for (const auto& [alias, entry] : map) {
    List list;
    for (const ActionWithAas::Ptr& c : entry.list)
      list.push_back(c ? c->createWeaponTypeChangedAws(actionType, nullptr) : nullptr);
    // Using set keeps order and null places as they are, without the same-reach replacement or
    // dash-finish doubling of registAction.
    copy->set(alias, std::move(list));
  }
  return copy;
}

std::span<const fight::ActionWithAas* const> ActionMap::candidatesOf(const fight::ActionAlias* alias) const {
  const Entry* e = map.find(alias);
  if (e == nullptr) return {};
  // The returned span is valid only until this alias's list next changes.
  return e->view;
}

std::string_view ActionMaps::notSkillActions(const fight::ActionAlias* alias) {
  using FA = FighterActionAlias;
  if (alias == &FA::JUMP_A) return "JUMP_PUNCH";
  if (alias == &FA::JUMP_B) return "JUMP_KICK";
  if (alias == &FA::DJ_A) return "DASH_JUMP_PUNCH";
  if (alias == &FA::DJ_B) return "DASH_JUMP_KICK";
  return {};
}

ActionWithAas* ActionMaps::getSameRangeAwsWith(const ActionMap::List* self, const ActionWithAas& target) {
  if (self == nullptr) return nullptr;
  for (const ActionWithAas::Ptr& c : *self)
    if (c && c->range == target.range) return c.get();
  return nullptr;
}

}  // namespace actions
