/*
 * Makes enemy persons, turns them into fighters and decides which of their skills a player's
 * character learns. enemyPerson fills a new object before handing it over, and createOwner then
 * wraps that same person in a new fighter at each call. propagateSkill first picks a random
 * source, then passes it to the overload that checks the receiver and draws once per distinct
 * skill. The remaining methods read the set skills and badges for boss drops and for a text
 * listing.
 */
#include "enemies/enemy_person.h"

#include <optional>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "fight/catalog/rarity.h"
#include "fight/loop/fight.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fighter_services.h"
#include "input/fight_controller_type.h"
#include "media/in_out_manager_fp.h"
#include "player/catalog/person.h"
#include "player/catalog/remote_property.h"
#include "player/catalog/rule_random.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/fight_material_type.h"

namespace enemies {

EnemyPerson::EnemyPerson(const EnemyLibraryKey& enemyKey, const player::Person* person)
    : player::UserPerson(person), key(&enemyKey) {}

std::unique_ptr<EnemyPerson> EnemyPerson::enemyPerson(const EnemyLibraryKey& enemyKey,
                                                      const render::FightMaterialType* matType,
                                                      const player::Person* person, std::int32_t level,
                                                      std::int32_t cpuLv, const fight::DropItemPack* downDropItemPack,
                                                      const fight::DropItemPack* deadDropItemPack) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<EnemyPerson> made(new EnemyPerson(enemyKey, person));
  // A null material becomes DEFAULT, which propagateSkill later recognises by address and gives
  // the full factor of 1.0.
  made->matType_ = matType ? matType : &render::FightMaterialType::DEFAULT;
  made->cpuLv = cpuLv;
  made->downDropItemPack = downDropItemPack;
  made->deadDropItemPack = deadDropItemPack;
  made->_growth = player::UpsGrowth(0.0, level);
  return made;
}

const input::FightControllerType& EnemyPersons::toControllerType(std::int32_t cpuLv) {
  return cpuLv < 1 ? input::FightControllerType::TUTORIAL : input::FightControllerType::AUTO;
}

std::unique_ptr<fight::Owner> EnemyPerson::createOwner(fight::Fight* fight, const fight::TeamType& teamType) {
  // Without a fight, a context or services the initial alias stays null, and the fighter is made
  // all the same.
  const fight::FighterServices* services =
      fight && fight->context ? fight->context->fighterServices() : nullptr;
  const fight::ActionAlias* initial = services ? services->aliasOf(actions::FighterActionAlias::INITIAL.name()) : nullptr;
  return std::make_unique<fight::Fighter>(fight, "enemy", this, initial, EnemyPersons::toControllerType(cpuLv),
                                          &teamType);
}

// Matches the exact type asked for and converts this to that very type, since with several bases
// their addresses can differ. Any other type gets the empty answer.
core::ClassAnswer EnemyPerson::asClassOf(const std::type_info& c) {
  if (c == typeid(EnemyPerson)) return core::ClassAnswer::of<EnemyPerson>(this);
  if (c == typeid(player::UserPerson)) return core::ClassAnswer::of<player::UserPerson>(this);
  if (c == typeid(fight::UserPerson)) return core::ClassAnswer::of<fight::UserPerson>(this);
  if (c == typeid(actions::UserPersonIF)) return core::ClassAnswer::of<actions::UserPersonIF>(this);
  return {};
}

void EnemyPerson::propagateSkill(fight::Owner& fromFighter, fight::Owner& toFighter) {
  // The fight's seeded source, so that a fight repeats; outside a fight the services' own.
  std::optional<player::SeededRuleRandom> inFight;
  player::RuleRandom* random = player::PlayerServices::current().random;
  // inFight is declared outside this branch because random points into it until the draws are
  // done.
  if (toFighter.am && toFighter.am->context) random = &inFight.emplace(toFighter.am->context->random());
  // With neither a fight's source nor one in the services, nothing is drawn and nothing learnt.
  if (random) propagateSkill(fromFighter, toFighter, *random);
}

void EnemyPerson::propagateSkill(fight::Owner& fromFighter, fight::Owner& toFighter, player::RuleRandom& draws) {
  (void)fromFighter;
  player::PlayerServices& ZORQ = player::PlayerServices::current();
  const player::User* user = ZORQ.usr();
  // This check and those on the receiver come before the first draw, so a fall that cannot teach
  // takes no number from the fight's seeded source.
  if (user == nullptr || !user->tutorialEnded()) return;
  auto* receiver = dynamic_cast<fight::Fighter*>(&toFighter);
  if (receiver == nullptr || receiver->teamType == nullptr || !receiver->teamType->isQuestOrChallengePlayer()) return;
  auto* ally = dynamic_cast<player::AllyPerson*>(receiver->userPerson());
  if (ally == nullptr) return;

  std::vector<const actions::Skill*> skills;
  // A skill set in two slots is kept once, at its first place. The list keeps slot order because
  // each draw belongs to a position: ordering by pointer could give the draws to other skills in a
  // repeated fight.
  for (const auto& kind : skillBox_.setSkillMap.map)
    for (const auto& slot : kind.second)
      if (slot.second && std::find(skills.begin(), skills.end(), slot.second) == skills.end())
        skills.push_back(slot.second);
  if (skills.empty()) return;

  const double rate = player::RemoteProperty::current().skillPropagateRate;
  const double material = matType_ == &render::FightMaterialType::DEFAULT ? 1.0 : 0.3;
  for (const actions::Skill* skill : skills) {
    // Drawn even for a skill whose chance is 0, so the number of draws depends only on how many
    // distinct skills are set.
    const float r = draws.percent();
    // The factor 0.01 makes the rate a percentage: a rarity percent of 10 at rate 100 gives 10 for
    // DEFAULT and about 3 for another material. A draw of 5 then teaches the skill in the first
    // case but not in the second.
    const double chance = skill->key->rarity->skillPropagatePercent * rate * 0.01 * material;
    // The comparison is strict, so a chance of 0 fails even on a draw of 0.
    if (chance > r) ally->learnSkill(ZORQ, skill, false, &toFighter);
  }
}

const player::PersonLibraryKey* EnemyPerson::bossDropPersonKey() const {
  return person ? person->key : nullptr;
}

// Keys are compared by address, so skillKey must be the same object the skill points to; an equal
// name is not enough.
bool EnemyPerson::bossDropHasSetSkill(const actions::SkillLibraryKey& skillKey) const {
  for (const auto& kind : skillBox_.setSkillMap.map)
    for (const auto& slot : kind.second)
      if (slot.second && slot.second->key == &skillKey) return true;
  return false;
}

void EnemyPerson::outputSkillBadge(const std::function<void(const std::string&)>& line) const {
  const std::string name(key->name());
  line("map = ZORQ.enemyLibrary[Key." + name + "].skillBox.setSkillMap;");
  for (const fight::ActionType* actionType : fight::ActionType::values()) {
    // Written before the slots are looked up, so an action type with no slots still gets its line.
    line("actionType = " + std::string(actionType->name()) + ";");
    const actions::SetSkillMap::SlotMap* slots = skillBox_.setSkillMap.map.find(actionType);
    if (slots == nullptr) continue;
    for (const auto& slot : *slots) {
      const auto* alias = actions::FighterActionAlias::of(slot.first);
      // Slots without a known alias or without a skill are left out, as both names are needed for
      // the line.
      if (alias == nullptr || slot.second == nullptr) continue;
      line("map.regist(ZORQ, actionType, " + std::string(alias->name()) + ", " +
           std::string(slot.second->key->name()) + ");");
    }
  }
  line("bmap = ZORQ.enemyLibrary[Key." + name + "].badgeBox.setBadges;");
  for (const actions::Badge* badge : badgeBox_.setBadges.list)
    if (badge) line("bmap.regist(ZORQ, " + std::string(badge->key().name()) + ");");
}

void EnemyPerson::outputSkillBadge(const sys::InOutManagerFP& io) const {
  outputSkillBadge([&io](const std::string& text) { io.log(text, false, "/log.txt"); });
}

}  // namespace enemies
