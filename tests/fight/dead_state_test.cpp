// Death: the winner's pay, the fade that leaves the body invisible, leaving the stage after 100
// frames (bosses wait for each other), and the other state's friend timer and same-person mark.
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/skills/skill.h"
#include "enemies/enemy_library_key.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner_conds.h"
#include "fighter_fixture.h"
#include "render/render_to_info.h"

namespace {

using namespace fightertest;
using enemies::EnemyLibraryKey;
using player::PersonLibraryKey;

bool in(const std::vector<Owner*>& list, const Owner& o) {
  return std::find(list.begin(), list.end(), &o) != list.end();
}

void kill(Owner& o) {
  o.deadState = std::make_unique<DeadState>(&o);
}

double drawnAlpha(Owner& o) {
  render::RenderToInfo info;
  render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(o, info);
  return info.alpha.value();
}

TEST(DeadState, WithoutAnAttackerNobodyIsPaidButTheBodyFadesAndLeavesAfter100Frames) {
  FighterRig rig;
  rig.screen.enemyTeam.teamType = &TeamType::ZAKO;
  player::AllyPerson& hero = rig.person();
  Fighter& player = rig.add(hero, rig.screen.player);
  const double exp = hero.growth().exp;
  // One of world 1's minor enemies.
  Fighter& enemy =
      rig.add(rig.roster().enemy(EnemyLibraryKey::LV1_AIR_SHADE), rig.screen.enemy, &TeamType::ZAKO);
  rig.step();
  kill(enemy);
  EXPECT_EQ(rig.screen.zakoChanges, 1);
  std::vector<double> alpha;
  for (int step = 1; step <= 102; ++step) {
    rig.step();
    alpha.push_back(drawnAlpha(enemy));
    // Counter 100 in the 101st step orders the removal; the order runs in the next step.
    if (step == 101) {
      EXPECT_TRUE(in(rig.screen.enemy.stagings, enemy));
    }
  }
  EXPECT_FALSE(in(rig.screen.enemy.stagings, enemy));
  EXPECT_TRUE(in(rig.screen.enemy.deads, enemy));
  // The fade starts at counter 5: 1 until then, half way 10 frames in, 0 from 20 frames on and
  // for as long as the body stays.
  EXPECT_DOUBLE_EQ(alpha[5], 1.0);
  EXPECT_NEAR(alpha[15], 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(alpha[25], 0.0);
  EXPECT_DOUBLE_EQ(alpha[100], 0.0);
  EXPECT_EQ(hero.growth().exp, exp);
  EXPECT_TRUE(rig.screen.sounds.empty());
  EXPECT_EQ(player.otherState->lastAttacker, nullptr);
}

TEST(DeadState, AKillByAnAllyPaysNothing) {
  // Even a fallen ally that could pass a skill on (an enemy person on the player's side, whose
  // skills pass on at every draw) passes nothing to one of its own team.
  FighterRig rig;
  rig.roster().endTutorial();
  rig.roster().remote().skillPropagateRate = 100000000;
  player::AllyPerson& hero = rig.person();
  enemies::EnemyPerson& comrade = rig.roster().enemy(EnemyLibraryKey::ARIA_100);
  Fighter& a = rig.add(hero, rig.screen.player);
  Fighter& b = rig.add(comrade, rig.screen.player);
  const double exp = hero.growth().exp;
  b.otherState->lastAttacker = &a;
  kill(b);
  rig.step(10);
  EXPECT_EQ(hero.growth().exp, exp);
  EXPECT_EQ(hero.skillBox().learnedSkills.Count(), 0);
}

TEST(DeadState, TheWinnerOfABossIsPaidAtCounter5) {
  FighterRig rig;
  rig.screen.world->zakoAnnihilated = true;
  rig.screen.bossTeam.teamType = &TeamType::BOSS;
  // Every skill of the boss passes on (the rate far beyond any draw) once the tutorial is over.
  // No skill is drawn for the levels gained, so that what the winner learns is what passed on.
  rig.roster().endTutorial();
  rig.roster().remote().skillPropagateRate = 100000000;
  rig.roster().remote().skillLearnRate = 0;
  player::AllyPerson& hero = rig.person();
  // Aria at level 100, of Aria's own skills.
  enemies::EnemyPerson& boss = rig.roster().enemy(EnemyLibraryKey::ARIA_100);
  Fighter& winner = rig.add(hero, rig.screen.player);
  Fighter& loser = rig.add(boss, rig.screen.boss, &TeamType::BOSS);
  loser.otherState->lastAttacker = &winner;
  const double hpMaxBefore = winner.hpMax();
  kill(loser);
  rig.step(5);
  EXPECT_EQ(hero.growth().level, 1);
  rig.step();
  EXPECT_GT(hero.growth().level, 1);
  EXPECT_EQ(rig.screen.sounds, (std::vector<std::string>{"se_level_up"}));
  // The winner's statuses follow its new level.
  EXPECT_GT(winner.hpMax(), hpMaxBefore);
  // The boss's set skills passed from the fallen to its winner.
  int passed = 0;
  for (const auto& slots : boss.skillBox().setSkillMap.map)
    for (const auto& slot : slots.second) {
      if (!hero.canUse(slot.second)) continue;
      ++passed;
      EXPECT_GE(hero.currentSkillLevelOf(slot.second->key), 1) << slot.second->key->name();
    }
  EXPECT_GT(passed, 0);
  EXPECT_EQ(rig.screen.bossDefeats, (std::vector<std::string>{"ARIA_100"}));
  EXPECT_EQ(hero.r_overcomeBossLevel, 100);
}

TEST(DeadState, TwoBossesWaitForEachOtherThenEachLeavesAtAMultipleOf10OfItsCounter) {
  FighterRig rig;
  rig.screen.world->zakoAnnihilated = true;
  rig.screen.bossTeam.teamType = &TeamType::BOSS;
  rig.screen.bossTeam.deadWaitingUntilAllStagingOwnerIsDead = true;
  rig.add(rig.screen.player);
  Fighter& first = rig.add(rig.roster().enemy(EnemyLibraryKey::AIR_10), rig.screen.boss, &TeamType::BOSS);
  Fighter& second = rig.add(rig.roster().enemy(EnemyLibraryKey::ARIA_10), rig.screen.boss, &TeamType::BOSS);
  kill(first);  // counter 0 in step 1
  int firstLeft = 0, secondLeft = 0;
  for (int step = 1; step <= 200; ++step) {
    if (step == 55) kill(second);  // counter 0 in step 55, 100 in step 155
    rig.step();
    if (!firstLeft && !in(rig.screen.boss.stagings, first)) firstLeft = step;
    if (!secondLeft && !in(rig.screen.boss.stagings, second)) secondLeft = step;
  }
  // The second has waited its 100 frames at step 155 (its counter 100): it orders then and is
  // gone in step 156; the first orders at its next counter that is a multiple of 10 (160, in
  // step 161) and is gone in step 162.
  EXPECT_EQ(secondLeft, 156);
  EXPECT_EQ(firstLeft, 162);
}

TEST(OtherState, TheFriendLeavesInItsThousandthStepWithoutDying) {
  FighterRig rig;
  Fighter& player = rig.add(rig.screen.player);
  // Another player's character: the record already owns an Aria.
  Fighter& friend_ = rig.add(rig.person(), rig.screen.player, &TeamType::QUEST_FRIEND);
  friend_.otherState->friendFrame = 1000;
  rig.step(999);
  EXPECT_TRUE(in(rig.screen.player.stagings, friend_));
  rig.step();
  EXPECT_FALSE(in(rig.screen.player.stagings, friend_));
  EXPECT_TRUE(in(rig.screen.player.deads, friend_));
  EXPECT_EQ(friend_.deadState, nullptr);
  rig.step(2000);
  EXPECT_TRUE(in(rig.screen.player.stagings, player));
}

TEST(OtherState, FightersOfTheSameCharacterAreMarkedOnlyWithTheSameColouring) {
  // The player's Aria against an enemy: Aria in her own colours, Aria's blue shade, or another
  // person.
  struct Case {
    const EnemyLibraryKey* enemy;
    bool marked;
  };
  const Case cases[] = {{&EnemyLibraryKey::ARIA_10, true},
                        {&EnemyLibraryKey::LV1_ARIA_SHADE, false},
                        {&EnemyLibraryKey::AIR_10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy->name());
    FighterRig rig;
    Fighter& a = rig.add(rig.person(PersonLibraryKey::ARIA), rig.screen.player);
    Fighter& b = rig.add(rig.roster().enemy(*c.enemy), rig.screen.enemy, &TeamType::ZAKO);
    rig.step(30);
    EXPECT_EQ(a.otherState->samePersonExistsWithPlayer, c.marked);
    // Enemies are never marked.
    EXPECT_FALSE(b.otherState->samePersonExistsWithPlayer);
  }
}

TEST(OtherState, StepsSinceTheLastGroundAttack) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  rig.step(3);
  EXPECT_EQ(f.otherState->afterLandSkillFrame, 10002);
  f.actReset(f, rig.services.aliasOf("A"));
  rig.step();
  EXPECT_EQ(f.otherState->afterLandSkillFrame, 0);
}

TEST(Owners, HpUnderIncludesTheLimitMentalUnderDoesNot) {
  FighterRig rig;
  Fighter& f = rig.add(rig.screen.player);
  f.fightStatusPack->unitOf(Status::HP)->setChangedValue(0);
  f.fightStatusPack->unitOf(Status::MP)->setChangedValue(0);
  EXPECT_TRUE(Owners::IS_HP_UNDER(0)(f));
  EXPECT_FALSE(Owners::IS_MENTAL_UNDER(0)(f));
  EXPECT_TRUE(Owners::IS_MENTAL_UNDER(0.5)(f));
}

}  // namespace
