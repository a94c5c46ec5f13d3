// Headless scripted quests against the catalogue's enemies: once the last step's minor enemies are
// down, the world-1 boss AIR_10 comes on with its pack's music and strikes with the skills set in
// its slots (its plain and finishing ones under the cast's script, its dash ones when it runs at
// its opponent); the star-300 boss of the strong Air's course wears its thirteen badges.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill.h"
#include "course/course_state.h"
#include "enemies/enemy_person.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/loop/course_state.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fight_action.h"
#include "harness/key_script.h"
#include "input/key_state_view.h"

namespace {

using enemies::EnemyLibraryKey;
using fight::FightMode;

const enemies::EnemyPerson* enemyOf(const fight::Owner* o) {
  const auto* f = dynamic_cast<const fight::Fighter*>(o);
  return f ? dynamic_cast<const enemies::EnemyPerson*>(f->userPerson()) : nullptr;
}

// The quest against the catalogue's enemies under the scripts, moved on to its last step (the
// step of its bosses): the minor enemies put down as soon as they stand there, then up to 1500
// frames of the bosses. What AIR_10 struck with (its set slots whose skill it played) and the
// strong boss, as the fight left them. `quest`: another course of the catalogue fought instead.
struct BossRun {
  std::unique_ptr<sys::DirectFight> df;
  std::set<std::string> struck;
  const fight::Fighter* strong = nullptr;
};

void playBosses(boottest::BootedGame& game, sys::DirectFight::ScriptChoice scripts, BossRun& run,
                const sys::DirectFight::Quest* quest = nullptr) {
  run.df = std::make_unique<sys::DirectFight>(FightMode::QUEST, 7, *game.zorq, sys::FightControl::SCRIPTED, 2,
                                              std::move(scripts), quest);
  sys::DirectFight* df = run.df.get();
  auto* world = dynamic_cast<fight::CourseWorldState*>(df->fight().worldState.get());
  ASSERT_NE(world, nullptr);
  auto& course = dynamic_cast<course::CourseState&>(*world->courseState);
  ASSERT_TRUE(course.goOtherStepAndSuccess(course.lastStep()));
  for (int i = 0; i < 30; ++i) df->step();
  // The step's minor enemies, as many on stage as its dungeon lets: put down, the bosses come on.
  fight::TeamState& zakos = *df->fight().worldState->currentZakoTeamStates()[0];
  ASSERT_GE(zakos.stagings.size(), 2u);
  for (fight::Owner* o : zakos.stagings) {
    const enemies::EnemyPerson* e = enemyOf(o);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->enemyKey()).substr(0, 2), "LV");
  }
  // The pack comes on a few at a time: each down as soon as it stands there.
  for (int i = 0; i < 900 && !zakos.annihilated(); ++i) {
    for (fight::Owner* o : std::vector<fight::Owner*>(zakos.stagings)) zakos.dead(o);
    df->step();
  }
  ASSERT_TRUE(zakos.annihilated());

  // What the world-1 boss may strike with: its set slots (PLANE) and the action each skill
  // plays there.
  std::map<std::string, std::string> setActions;
  const enemies::EnemyPerson* air10 = game.zorq->enemyLibrary->get(EnemyLibraryKey::AIR_10);
  ASSERT_NE(air10, nullptr);
  for (const auto& [alias, skill] : air10->skillBox().setSkillMap.map.get(&fight::ActionType::PLANE)) {
    const auto* slot = actions::FighterActionAlias::of(alias);
    ASSERT_NE(slot, nullptr);
    setActions[std::string(slot->name())] = std::string(skill->branchMap[alias].actionKey);
  }
  ASSERT_FALSE(setActions.empty());

  std::set<std::string>& struck = run.struck;
  const fight::Fighter*& strong = run.strong;
  for (int frame = 0; frame < 1500 && !df->ended(); ++frame) {
    df->step();
    for (fight::TeamState* ts : df->fight().worldState->currentBossTeamStates()) {
      for (fight::Owner* o : ts->stagings) {
        const enemies::EnemyPerson* e = enemyOf(o);
        const auto* f = dynamic_cast<const fight::Fighter*>(o);
        if (e == nullptr || f == nullptr) continue;
        if (e->key == &EnemyLibraryKey::STRONG_AIR_LV_13) strong = f;
        if (e != air10 || f->actionAlias() == nullptr || f->fighterAction() == nullptr) continue;
        const std::string alias(f->actionAlias()->nname());
        const auto it = setActions.find(alias);
        if (it != setActions.end() && f->fighterAction()->keyName() == it->second) struck.insert(alias);
      }
    }
  }
}

TEST(BossFight, TheWorldOneBossStrikesWithItsSetSkillsAndTheStrongBossWearsItsBadges) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  BossRun run;
  playBosses(game, {}, run);
  ASSERT_FALSE(HasFatalFailure());
  const std::set<std::string>& struck = run.struck;
  sys::DirectFight* df = run.df.get();
  EXPECT_FALSE(struck.empty()) << "AIR_10 never played a set skill";
  for (const std::string& s : struck) std::cout << "AIR_10 struck with its " << s << " skill\n";
  // After the course's own music, the boss pack's: its first boss's theme.
  const std::vector<std::string>& music = df->musicSwitches();
  EXPECT_NE(std::find(music.begin(), music.end(), "AIR_THEME"), music.end());

  // The strong Air's course of the catalogue: its boss of star rank 300.
  const sys::DirectFight::Quest strongAir{game.zorq->courseOf("E_STRONG_AIR_LV_13"), {}};
  ASSERT_NE(strongAir.course, nullptr);
  BossRun strongRun;
  playBosses(game, {}, strongRun, &strongAir);
  ASSERT_FALSE(HasFatalFailure());
  const fight::Fighter* strong = strongRun.strong;
  ASSERT_NE(strong, nullptr) << "the strong boss never came on";
  const fight::EquippedBadges* worn = strong->userPerson()->equippedBadges();
  ASSERT_NE(worn, nullptr);
  for (const fight::BadgeLibraryKey* badge :
       {&fight::BadgeLibraryKey::ALL_UP, &fight::BadgeLibraryKey::STAY_WING,
        &fight::BadgeLibraryKey::AIR_SCREW, &fight::BadgeLibraryKey::CARTWHEEL,
        &fight::BadgeLibraryKey::JUMP_SKILL_MIRROR})
    EXPECT_TRUE(worn->contains(*badge)) << badge->name();
}

// Running at its opponent (forward twice) and striking while it runs, the world-1 boss reaches
// its dash slots, and its finishing ones.
TEST(BossFight, TheWorldOneBossRunningAtItsOpponentStrikesWithItsDashSkills) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  const sys::DirectFight::ScriptChoice dashing = [](std::string_view personKey,
                                                    std::int32_t) -> sys::KeyScript {
    if (personKey != "AIR_10") return {};
    return [](std::int32_t frame, const sys::ScriptedOpponent& opponent) -> std::uint32_t {
      const std::uint32_t forward =
          sys::keyBit(opponent.dx >= 0 ? input::KeyIndex::RIGHT : input::KeyIndex::LEFT);
      const std::int32_t t = frame % 90;
      if (t == 0) return forward;
      if (t < 3) return 0;
      if (t == 20) return forward | sys::keyBit(input::KeyIndex::A);
      if (t == 50) return forward | sys::keyBit(input::KeyIndex::B);
      if (t < 55) return forward;
      return 0;
    };
  };
  BossRun run;
  playBosses(game, dashing, run);
  ASSERT_FALSE(HasFatalFailure());
  for (const std::string& s : run.struck) std::cout << "running, AIR_10 struck with its " << s << " skill\n";
  EXPECT_TRUE(std::any_of(run.struck.begin(), run.struck.end(), [](const std::string& s) {
    return s.rfind("DASH_", 0) == 0;
  })) << "AIR_10 never struck with a dash skill";
  EXPECT_TRUE(std::any_of(run.struck.begin(), run.struck.end(), [](const std::string& s) {
    return s.rfind("FINISH_", 0) == 0;
  })) << "AIR_10 never struck with a finishing skill";
}

}  // namespace

namespace {

// The catalogue's enemy persons are shared by every fight that fields them: a fight must leave
// nothing on them that a later fight of the same inputs would play differently.
TEST(BossFight, TwoFightsOfTheSameSeedOverTheSharedEnemiesPlayAlike) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  auto run = [&game] {
    sys::DirectFight df(FightMode::QUEST, 11, *game.zorq, sys::FightControl::SCRIPTED);
    std::vector<std::uint64_t> frames;
    for (int i = 0; i < 1200 && !df.ended(); ++i) {
      df.step();
      frames.push_back(df.frameHash());
    }
    return frames;
  };
  const std::vector<std::uint64_t> first = run();
  const std::vector<std::uint64_t> second = run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], second[i]) << "the fights part at frame " << i;
}

}  // namespace
