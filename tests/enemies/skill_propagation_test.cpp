// A fallen enemy passing its set skills on: who may receive them, one draw per distinct skill
// and the chance by rarity, remote rate and material, under a scripted draw source.
#include <gtest/gtest.h>

#include <memory>

#include "../fight/fighter_fixture.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "enemy_fixture.h"
#include "fight/base/action_type.h"
#include "fight/catalog/rarity.h"
#include "fight/owner/fighter.h"
#include "input/fight_controller_type.h"
#include "player/catalog/remote_property.h"

namespace {

using actions::SkillLibraryKey;
using enemies::EnemyLibraryKey;
using fight::TeamType;

class Propagation : public enemies_test::EnemyData {
 protected:
  Propagation() {
    // The rig's engine made its own boot current; the player's tables are bound in ours.
    core::PerBoot::makeCurrent(&boot_);
    player::RemoteProperty::current().skillPropagateRate = 100;
  }

  // The fighter `person` makes for the team in a small fight, as a team makes it.
  std::unique_ptr<fight::Owner> fighterOf(player::UserPerson& person, const TeamType& team) {
    return static_cast<fight::TeamMember&>(person).createOwner(rig.fight, team);
  }
  fightertest::FighterRig rig;
  // A boss of one set skill (the slot's skill from the table replaced by hand), so one draw
  // decides.
  enemies::EnemyPerson& oneSkillEnemy(const EnemyLibraryKey& key, const SkillLibraryKey& skill) {
    enemies::EnemyPerson& e = enemy(key);
    e.skillBox().setSkillMap.map.Clear();
    e.skillBox().setSkillMap.regist(skills, &fight::ActionType::PLANE, &actions::FighterActionAlias::A,
                                    &skill);
    return e;
  }
  int levelOf(const player::AllyPerson& ally, const SkillLibraryKey& skill) const {
    return ally.currentSkillLevelOf(&skill);
  }
  double chanceOf(const SkillLibraryKey& skill, double material) const {
    return skill.rarity->skillPropagatePercent * player::RemoteProperty::current().skillPropagateRate * 0.01 *
           material;
  }
};

TEST_F(Propagation, OnlyThePlayersOwnQuestOrChallengeCharacterLearnsAfterTheTutorial) {
  struct Case {
    const char* what;
    bool tutorialOver;
    const TeamType* team;
    bool friendsCharacter;
    bool learns;
  };
  const Case cases[] = {
      {"the player's quest character", true, &TeamType::QUEST_PLAYER, false, true},
      {"the player's challenger", true, &TeamType::CHALLENGE_MODE_FIGHTER, false, true},
      {"before the tutorial has ended", false, &TeamType::QUEST_PLAYER, false, false},
      {"a friend's character", true, &TeamType::QUEST_FRIEND, false, false},
      {"a free-battle fighter", true, &TeamType::FREE_BATTLE_FIGHTER, false, false},
      {"the tutorial's demo team", true, &TeamType::TUTORIAL_DEMO_PLAYER, false, false},
      {"a fighter whose person is another enemy", true, &TeamType::QUEST_PLAYER, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player::User user;
    if (c.tutorialOver) user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    currentUser = &user;
    player::AllyPerson& ally = own(user, player::PersonLibraryKey::AIR);
    enemies::EnemyPerson& boss = oneSkillEnemy(EnemyLibraryKey::AIR_10, SkillLibraryKey::PUNCH_RUSH);
    auto dead = fighterOf(boss, TeamType::BOSS);
    auto attacker =
        c.friendsCharacter ? fighterOf(enemy(EnemyLibraryKey::ARIA_10), *c.team) : fighterOf(ally, *c.team);
    draws.percents = {0.0f};
    boss.propagateSkill(*dead, *attacker, draws);
    EXPECT_EQ(levelOf(ally, SkillLibraryKey::PUNCH_RUSH), c.learns ? 1 : 0);
    // Nothing drawn where nobody may learn.
    EXPECT_EQ(draws.percentCount, c.learns ? 1 : 0);
    draws.percentCount = 0;
    draws.percents.clear();
    currentUser = nullptr;
  }
}

TEST_F(Propagation, TheChanceMustBeatTheDrawAndAShadeHasThreeTenthsOfIt) {
  // PUNCH_RUSH is an R skill: a boss (DEFAULT) passes it when its chance beats the draw, a
  // shade of the same skill at 0.3 times that chance.
  const double boss = chanceOf(SkillLibraryKey::PUNCH_RUSH, 1.0);
  const double shade = chanceOf(SkillLibraryKey::PUNCH_RUSH, 0.3);
  ASSERT_GT(boss, 0.0);
  ASSERT_LT(boss, 100.0);
  struct Case {
    const EnemyLibraryKey* enemyKey;
    float draw;
    bool learns;
  };
  const Case cases[] = {
      {&EnemyLibraryKey::AIR_10, 0.0f, true},
      {&EnemyLibraryKey::AIR_10, static_cast<float>(boss) - 0.01f, true},
      {&EnemyLibraryKey::AIR_10, static_cast<float>(boss) + 0.01f, false},
      {&EnemyLibraryKey::LV5_AIR_SHADE, static_cast<float>(shade) - 0.01f, true},
      {&EnemyLibraryKey::LV5_AIR_SHADE, static_cast<float>(shade) + 0.01f, false},
      {&EnemyLibraryKey::LV5_AIR_SHADE, static_cast<float>(boss) - 0.01f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemyKey->name()) + " draw " + std::to_string(c.draw));
    player::User user;
    user.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
    currentUser = &user;
    player::AllyPerson& ally = own(user, player::PersonLibraryKey::AIR);
    enemies::EnemyPerson& e = oneSkillEnemy(*c.enemyKey, SkillLibraryKey::PUNCH_RUSH);
    auto dead = fighterOf(e, TeamType::ZAKO);
    auto attacker = fighterOf(ally, TeamType::QUEST_PLAYER);
    draws.percents = {c.draw};
    e.propagateSkill(*dead, *attacker, draws);
    EXPECT_EQ(levelOf(ally, SkillLibraryKey::PUNCH_RUSH), c.learns ? 1 : 0);
    currentUser = nullptr;
  }
}

TEST_F(Propagation, EachDistinctSkillDrawsOnceAndARateOfZeroTeachesNothing) {
  player::User& user = playerAfterTutorial();
  player::AllyPerson& ally = own(user, player::PersonLibraryKey::AIR);
  // AIR_10's table block: nine PLANE and three SPECIAL slots, KICK_RUSH on two of them; eleven
  // distinct skills.
  enemies::EnemyPerson& boss = enemy(EnemyLibraryKey::AIR_10);
  auto dead = fighterOf(boss, TeamType::BOSS);
  auto attacker = fighterOf(ally, TeamType::QUEST_PLAYER);
  boss.propagateSkill(*dead, *attacker, draws);
  EXPECT_EQ(draws.percentCount, 11);
  // The first draw is KICK_RUSH's (the first slot set), the second ICE_BREAK_PUNCH's.
  draws.percentCount = 0;
  draws.percents = {0.0f, 100.0f};
  boss.propagateSkill(*dead, *attacker, draws);
  EXPECT_EQ(levelOf(ally, SkillLibraryKey::KICK_RUSH), 1);
  EXPECT_EQ(levelOf(ally, SkillLibraryKey::ICE_BREAK_PUNCH), 0);

  player::RemoteProperty::current().skillPropagateRate = 0;
  draws.percents = std::deque<float>(11, 0.0f);
  boss.propagateSkill(*dead, *attacker, draws);
  EXPECT_EQ(levelOf(ally, SkillLibraryKey::KICK_RUSH), 1);
  EXPECT_EQ(levelOf(ally, SkillLibraryKey::TURNING_KICK), 0);

  // An enemy without set skills draws nothing.
  enemies::EnemyPerson& bare = enemy(EnemyLibraryKey::ARIA_10);
  bare.skillBox().setSkillMap.map.Clear();
  draws.percentCount = 0;
  bare.propagateSkill(*dead, *attacker, draws);
  EXPECT_EQ(draws.percentCount, 0);
}

}  // namespace
