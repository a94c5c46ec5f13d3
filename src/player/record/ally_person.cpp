/*
 * Grows an owned character: experience raises its level, a gained level may draw skills, and a
 * learnt skill can leave a notice. A gain enters through expGetAndLevelUp, which adds the
 * experience and calls levelUp; that calls lotLearnSkill, whose winning draws go to learnSkill.
 * The fight owner handed down this path decides whether the experience counts, whether skills are
 * drawn and which random source is used. The remaining methods bind the character to its user and
 * answer questions of identity and type.
 */
#include "player/record/ally_person.h"

#include "actions/skills/skill.h"
#include "actions/skills/user_person_if.h"
#include "core/exceptions.h"
#include "fight/catalog/rarity.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "player/catalog/hand_over.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/catalog/person.h"
#include "player/catalog/remote_property.h"
#include "player/catalog/rule_random.h"
#include "player/record/player_services.h"
#include "player/record/user.h"

namespace player {

namespace {

// Null when a link is missing: no owner, no fight or no facilitator. expGetAndLevelUp then applies
// no mode rule and the character still gains experience.
const fight::FightMode* modeOf(const fight::Owner* owner) {
  const fight::Fight* fight = owner ? owner->am : nullptr;
  return fight && fight->facilitator ? fight->facilitator->fightMode : nullptr;
}

// The draws of a level-up: the fight's seeded source for a fighter in a fight, else the
// services' own.
RuleRandom* drawsFor(PlayerServices& ZORQ, fight::Owner* fighter, std::optional<SeededRuleRandom>& inFight) {
  // The seeded source is built inside the caller's optional and a pointer into it is returned, so
  // that optional must outlive the draws.
  if (fighter && fighter->am && fighter->am->context) {
    inFight.emplace(fighter->am->context->random());
    return &*inFight;
  }
  return ZORQ.random;
}

}  // namespace

std::shared_ptr<AllyPerson> AllyPerson::allyPerson(User* user, const Person* person) {
  auto made = std::make_shared<AllyPerson>(person);
  made->bindUser(user);
  return made;
}

const Story::StoryFlagBox& AllyPerson::ggetStoryFlagBox() const {
  // The result is a reference, so the empty box is static and outlives the call.
  static const Story::StoryFlagBox none;
  return user_ ? user_->storyFlagBox : none;
}

// The typeid must match exactly. Naming the type in of<T> converts `this` to that base, whose
// address may differ under multiple inheritance.
core::ClassAnswer AllyPerson::asClassOf(const std::type_info& c) {
  if (c == typeid(User)) return core::ClassAnswer::of<User>(user_);
  if (c == typeid(UserPerson)) return core::ClassAnswer::of<UserPerson>(this);
  if (c == typeid(AllyPerson)) return core::ClassAnswer::of<AllyPerson>(this);
  if (c == typeid(fight::UserPerson)) return core::ClassAnswer::of<fight::UserPerson>(this);
  if (c == typeid(actions::UserPersonIF)) return core::ClassAnswer::of<actions::UserPersonIF>(this);
  if (c == typeid(fight::Owner)) throw core::IllegalStateException();
  return {};
}

bool AllyPerson::isPlayerUser(const PlayerServices& ZORQ) const {
  const User* user = ZORQ.usr();
  return user && person && user->characterBox.get(*person->key) == this;
}

std::int32_t AllyPerson::expGetAndLevelUp(PlayerServices& ZORQ, double exp, fight::Owner* owner) {
  if (owner) {
    const fight::FightMode* mode = modeOf(owner);
    if (mode && mode->isFreeBattle()) return 0;
    if (mode && mode->isQuestOrChallenge()) {
      if (User* tx = dynamic_cast<User*>(owner->am ? owner->am->txUser() : nullptr)) {
        tx->growth.expAdd(exp);
        tx->history.r_getExp += exp;
      }
    }
  }
  _growth.expAdd(exp);
  r_getExp += exp;
  return levelUp(ZORQ, owner);
}

std::int32_t AllyPerson::levelUp(PlayerServices& ZORQ, fight::Owner* owner) {
  const std::int32_t before = _growth.level;
  while (_growth.levelUpOk()) {
    _growth.levelAdd(1);
    if (owner) {
      const auto* fighter = dynamic_cast<const fight::Fighter*>(owner);
      // Skipping the draw does not stop the loop: the level is already raised and levelUpOk is
      // tested again. Going from level 5 to 8 returns 3 either way.
      if (!fighter || !fighter->teamType || !fighter->teamType->isQuestOrChallengePlayer()) continue;
    }
    lotLearnSkill(ZORQ, owner);
  }
  return _growth.level - before;
}

void AllyPerson::lotLearnSkill(PlayerServices& ZORQ, fight::Owner* fighter) {
  const User* user = ZORQ.usr();
  if (user == nullptr || !user->tutorialEnded() || person == nullptr) return;
  std::optional<SeededRuleRandom> inFight;
  RuleRandom* random = drawsFor(ZORQ, fighter, inFight);
  if (random == nullptr) return;
  const double rate = RemoteProperty::current().skillLearnRate;
  // A copy: learning must not change the list under the walk.
  const std::vector<const actions::Skill*> skills = person->skills;
  for (const actions::Skill* skill : skills) {
    // The draw comes before learnSkill can refuse the skill, so the number of draws depends on the
    // list alone. With a learn percent of 5 and a rate of 100 the threshold is 5: a draw of 4.9
    // learns, 5.0 does not.
    const float r = random->percent();
    if (skill->key->rarity->skillLearnPercent * rate * 0.01 > r) learnSkill(ZORQ, skill, false, fighter);
  }
}

void AllyPerson::learnSkill(PlayerServices& ZORQ, const actions::Skill* skill, bool plateLearn,
                            fight::Owner*) {
  if (skill == nullptr || !canUse(skill) || currentSkillLevelOf(skill->key) > 9) return;
  const actions::UpsSkillBox::LearnResult learnt = skillBox_.learnSkill(skill->key);
  if (ZORQ.handOver && person) {
    SkillLearnDialogDataQueue& queue = ZORQ.handOver->skillLearnDialogDataQueue();
    // A notice still queued for this person and skill is extended, not repeated: going from 3 to 4
    // and then 4 to 5 leaves one notice from 3 to 5.
    if (SkillLearnDialogData* notice = SkillLearnDialogDatas::getOf(queue, *person, *skill)) {
      notice->toSkillLv = learnt.levelAfter;
    } else {
      queue.push_back(SkillLearnDialogData{person, skill, learnt.levelBefore, learnt.levelAfter});
    }
  }
  bool primary = false;
  for (const auto& branch : skill->aliasAndSkillBranches) primary = primary || branch.skillBranch.primary;
  if (!primary) return;
  const ItemLotRateGroup* group = ItemLotRateGroup::valueOf(skill->key->rarity->skillLotRateGroupName);
  if (!plateLearn && group && group->isSkillLearnShowInterStitial() && ZORQ.handOver)
    ZORQ.handOver->adsenceRegist(AdsenseType::MOVIE_INTERSTITIALAD_POSITIVE);
}

void AllyPerson::usePowerUpStar() {
  starRank += 1;
  _growth.reborn();
}

}  // namespace player
