/*
 * Answers for one character in fights, equipment and item use by combining its catalogue person
 * with its own boxes, plus counts and growth. The person may be null, as for a saved key that
 * matches nothing, and the methods that look into it test for that first. Badge bonuses sit in
 * badgeEffect_, which applyBadges builds; asking for a status pack reads that effect without
 * rebuilding it. The overloads without a PlayerServices argument fetch the current one and pass it
 * on.
 */
#include "player/record/user_person.h"

#include <algorithm>

#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_set_disable_type.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "fight/catalog/rarity.h"
#include "fight/owner/owner.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/rule_random.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/fight_material_type.h"

namespace player {

// Copies the key name, so the character keeps a name of its own in the save. Badges are not
// applied here; badgeBoxInit or OnAfterDeserialize does that later.
UserPerson::UserPerson(const Person* person)
    : person(person),
      matType_(&render::FightMaterialType::DEFAULT),
      personKeyForSave(person ? std::string(person->key->name()) : std::string()),
      skillBox_(actions::UpsSkillBox::skillBox()),
      badgeBox_(actions::UpsBadgeBox::badgeBox()),
      _growth(300.0, UpsGrowth::LV_INITIAL_VALUE) {}

// ---------------------------------------------------------------- the fight's view

std::unique_ptr<fight::Owner> UserPerson::createOwner(fight::Fight* fight, const fight::TeamType& teamType) {
  // The qualified name picks the base implementation; an unqualified call would come back to this
  // override without end.
  return fight::UserPerson::createOwner(fight, teamType);
}

const body::BodyType* UserPerson::bodyType() const {
  return person ? person->body.bodyType : nullptr;
}

const body::BodySize* UserPerson::bodySize() const {
  return person ? person->body.bodySize : nullptr;
}

bool UserPerson::isBoyAction() const {
  return person && person->key->isBoyAction;
}

bool UserPerson::hasBadge(const fight::BadgeLibraryKey& key) const {
  return badgeBox_.setBadges.containsKey(key);
}

void UserPerson::applyBadges() {
  badgeEffect_.applyBadges(*this);
}

// The result is a reference, so the case without a person needs a pack that outlives the call; one
// static blank pack serves all such characters.
const fight::StatusPack& UserPerson::ggetBaseStatus() const {
  static const fight::StatusPack none(fight::StatusPack::StatusInitType::BLANK10);
  return person ? person->ggetBaseStatus() : none;
}

// The plus map comes from the caller, so other counts than the character's own can be tried, while
// the badge part is whatever badgeEffect_ holds now.
fight::StatusPack UserPerson::additionalStatusPackOfPlusMapOf(const fight::PlusMap& plusMap) const {
  fight::StatusPack pack(fight::StatusPack::StatusInitType::BLANK10);
  pack.add(PlusManagers::toStatusPack(plusMap));
  pack.add(badgeEffect_.statusUpMap);
  return pack;
}

std::int32_t UserPerson::expGetAndLevelUp(double exp, fight::Owner* owner) {
  return expGetAndLevelUp(PlayerServices::current(), exp, owner);
}

const fight::PersonElements* UserPerson::personElements() const {
  return person;
}

// Tells the caller whether there was anything to clear; an empty map gives false.
bool UserPerson::clearPlusValues() {
  if (plusManager.map.empty()) return false;
  plusManager.map.Clear();
  return true;
}

// ---------------------------------------------------------------- the equipment's view

bool UserPerson::canUse(const actions::Skill* skill) const {
  return person && person->canUse(skill);
}

std::int32_t UserPerson::calcMaxCost() const {
  return UpsGrowth::maxCost(*this);
}

// Any non-zero plateLearn counts as a plate, and no fighter is passed on.
void UserPerson::learnSkill(const actions::Skill& skill, std::int32_t plateLearn) {
  learnSkill(PlayerServices::current(), &skill, plateLearn != 0, nullptr);
}

std::string UserPerson::personName() const {
  return person ? person->name : personKeyForSave;
}

// ---------------------------------------------------------------- skills and badges

const actions::Skill* UserPerson::currentSkill(const fight::ActionType* actionType,
                                               const fight::ActionAlias* alias) {
  return skillBox_.setSkillMap.currentSkill(actionType, alias);
}

bool UserPerson::hasBadge(const actions::Badge* badge) const {
  return badgeBox_.setBadges.contains(badge);
}

void UserPerson::learnSkill(PlayerServices&, const actions::Skill*, bool, fight::Owner*) {}

void UserPerson::skillLearnRandomRPorSR(PlayerServices& ZORQ) {
  std::vector<const actions::Skill*> candidates;
  if (person) {
    for (const actions::Skill* s : person->skills)
      if (s->key->rarity->isRPandSR()) candidates.push_back(s);
  }
  // The draw comes first, whatever follows.
  const std::int32_t i = ZORQ.random ? ZORQ.random->index(static_cast<std::int32_t>(candidates.size())) : 0;
  // Tested after the draw, so index is called even for zero candidates; returning here keeps the
  // subscript below off an empty list.
  if (candidates.empty()) return;
  learnSkill(ZORQ, candidates[static_cast<std::size_t>(i)], false, nullptr);
}

void UserPerson::skillInit(PlayerServices& ZORQ) {
  if (person == nullptr || ZORQ.skills == nullptr) return;
  for (const actions::SkillLibraryKey* key : person->startingSkills)
    learnSkill(ZORQ, ZORQ.skills->get(key), true, nullptr);
}

UserPerson& UserPerson::badgeBoxInit() {
  applyBadges();
  return *this;
}

// ---------------------------------------------------------------- the cost budget

std::int32_t UserPerson::calcUsedCost() const {
  // The skill screens' rule, which reads the boxes only.
  return actions::SkillSetDisableType::usedCostOf(skillBox_, badgeBox_);
}

// With a maximum of 20 and 17 used, a badge of cost 3 fits and one of cost 4 does not. Cost 0 or
// less passes even when the budget is already overspent.
bool UserPerson::costOk(const actions::Badge& badge) const {
  if (badge.cost() < 1) return true;
  return calcMaxCost() - calcUsedCost() >= badge.cost();
}

// A badge of cost -5 comes off only while at least 5 is left; with 4 left the answer is false.
bool UserPerson::costOkOnRelease(const actions::Badge& badge) const {
  if (badge.cost() >= 0) return true;
  return calcMaxCost() - calcUsedCost() >= -badge.cost();
}

bool UserPerson::costOk(const fight::ActionType* actionType, const fight::ActionAlias* alias,
                        const actions::Skill& skill) {
  return actions::SkillSetDisableType::costOk(*this, actionType, alias, skill);
}

// ---------------------------------------------------------------- plus counts

std::int32_t UserPerson::currentPlusNumSum() const {
  std::int32_t s = 0;
  for (const fight::Status* status : fight::Status::values()) s += currentPlusNumOf(status);
  return s;
}

// A preview that changes nothing: a count of 3 and three jewels, two of them for this status, give
// 5. Null entries are skipped and no upper limit is applied.
std::int32_t UserPerson::expectedPlusNumOf(const fight::Status* status,
                                           std::span<const PlusUpJewel* const> jewels) const {
  std::int32_t n = currentPlusNumOf(status);
  for (const PlusUpJewel* j : jewels)
    if (j && j->plus.status == status) ++n;
  return n;
}

fight::StatusPack UserPerson::plusMapOf(const fight::PlusMap* map) const {
  fight::StatusPack pack(fight::StatusPack::StatusInitType::BLANK10);
  return pack.add(PlusManagers::toStatusPack(map ? *map : plusManager.map));
}

fight::StatusPack UserPerson::plusNumMapOf(const fight::PlusMap* map) const {
  fight::StatusPack pack(fight::StatusPack::StatusInitType::BLANK10);
  return pack.add(PlusManagers::toPlusNumPack(map ? *map : plusManager.map));
}

// ---------------------------------------------------------------- items and previews

void UserPerson::useItemThenRemove(ItemInstance& itemInstance) {
  User* user = getUser();
  if (user == nullptr) return;
  if (!user->itemBox.contains(itemInstance)) {
    throw core::IllegalStateException(
        "ItemBox に含まれていない item が使われました item = " +
        (itemInstance.item ? itemInstance.item->key().toString() : std::string("null")));
  }
  // Hold the entry: taking it out of the box may drop the box's share of it.
  const std::shared_ptr<ItemInstance> held = user->itemBox.shared(itemInstance);
  // The effect comes before the removal, so if useBy throws, the instance stays in the box. An
  // instance with a null item has no effect but is still removed.
  if (itemInstance.item) itemInstance.item->useBy(this);
  user->itemBox.remove(itemInstance);
}

// The reborn deduction comes first and stops at 0, so the foods count in full on top of it. With
// 35000 exp, foods of 500 and 700 and one star or three, 35000 - 30000 + 1200 gives 6200; starting
// from 300 exp the result is 1200, not a negative number. The stored growth is left alone.
UserPerson::ExpAndLevel UserPerson::calcExpectedExpLv(std::span<const double> expFoodExps,
                                                      std::int32_t rebornStars) const {
  double exp = _growth.exp;
  if (rebornStars > 0) exp = std::max(0.0, exp - UpsGrowth::EXP_LV100_VALUE);
  for (const double e : expFoodExps) exp += e;
  return ExpAndLevel{exp, _growth.levelOfExp(exp)};
}

// Keys are compared by address, so skillKey must be the very key object the plates refer to, not
// an equal copy.
std::int32_t UserPerson::expectedSkillLevelOf(const actions::SkillLibraryKey* skillKey,
                                              std::span<const SkillPlateItem* const> skillPlates) const {
  std::int32_t n = currentSkillLevelOf(skillKey);
  for (const SkillPlateItem* plate : skillPlates)
    if (plate && &plate->plate().key() == skillKey) ++n;
  return n;
}

// ---------------------------------------------------------------- saving

void UserPerson::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  // Without a person the key read earlier is kept, so a name that matched nothing is written back
  // unchanged instead of being lost.
  if (person) personKeyForSave = std::string(person->key->name());
}

void UserPerson::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  const PersonLibrary* persons = PlayerServices::current().persons;
  const PersonLibraryKey* key = PersonLibraryKey::valueOf(personKeyForSave);
  person = persons && key ? persons->get(key) : nullptr;
  if (person == nullptr) core::log::write("saved character: \"" + personKeyForSave + "\" names no person");
  // Neither the effect nor the material type is saved, so both start afresh. The effect must be
  // replaced before applyBadges, or the new bonuses would be built on top of an old effect's
  // state.
  badgeEffect_ = actions::UpsBadgeEffect();
  matType_ = &render::FightMaterialType::DEFAULT;
  applyBadges();
}

}  // namespace player
