// The enemies as the boot loads them: the rows through the loading throttle, then the skill
// table, then the minor-enemy and boss packs, which the dungeons and courses find by key.
#include <gtest/gtest.h>

#include "../boot/booted_game.h"
#include "course/course_library.h"
#include "course/dungeon_library.h"
#include "enemies/boss_pack_library.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_pack_library.h"
#include "fight/base/action_type.h"

namespace {

using enemies::BossPackLibraryKey;
using enemies::EnemyLibraryKey;
using enemies::EnemyPackLibraryKey;

TEST(EnemiesAtBoot, LoadWithTheirSkillsBeforeThePacksAndTheDungeonsThatNameThem) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  sys::ZorqSystem& zorq = *game.zorq;
  ASSERT_NE(zorq.enemyLibrary, nullptr);
  EXPECT_TRUE(zorq.enemyLibrary->iisLoaded());
  EXPECT_EQ(zorq.enemyLibrary->count(), 205);
  for (const EnemyLibraryKey* key : EnemyLibraryKey::values()) {
    const enemies::EnemyPerson* e = zorq.enemyLibrary->get(*key);
    ASSERT_NE(e, nullptr) << key->name();
    EXPECT_FALSE(e->skillBox().setSkillMap.map.get(&fight::ActionType::PLANE).empty()) << key->name();
    EXPECT_NE(e->master(), nullptr) << key->name();
  }
  // The packs hold the library's own persons, the dungeons the libraries' own packs.
  EXPECT_EQ(zorq.enemyPackLibrary->count(), 34);
  EXPECT_EQ(zorq.bossPackLibrary->count(), 145);
  EXPECT_EQ(zorq.enemyPackLibrary->get(EnemyPackLibraryKey::ZAKO_A12)->enemyPersons[0],
            zorq.enemyLibrary->get(EnemyLibraryKey::LV1_FLADE_SHADE));
  EXPECT_EQ(zorq.enemyPacks().bossPack(BossPackLibraryKey::P1_AIR_10),
            zorq.bossPackLibrary->get(BossPackLibraryKey::P1_AIR_10));
  EXPECT_EQ(zorq.enemyPacks().enemy(EnemyLibraryKey::AIR_10), zorq.enemyLibrary->get(EnemyLibraryKey::AIR_10));

  const course::Dungeon* tutorialStep = zorq.dungeonLibrary->get(course::DungeonLibraryKey::W_01_01_01);
  ASSERT_NE(tutorialStep, nullptr);
  EXPECT_EQ(tutorialStep->zakoTeamProvider, nullptr);
  EXPECT_EQ(tutorialStep->bossTeamProvider, zorq.bossPackLibrary->get(BossPackLibraryKey::P1_TUTORIAL_NAVY));
  const course::Dungeon* challenge = zorq.dungeonLibrary->get(course::DungeonLibraryKey::CHALLENGE_MODE_DGN);
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(challenge->zakoTeamProvider, zorq.enemyPackLibrary->get(EnemyPackLibraryKey::CHALLENGE_MODE_ZAKO));
  // Every course step of the worlds fields somebody now.
  int fielding = 0;
  for (std::int32_t i = 0; i < zorq.dungeonLibrary->count(); ++i) {
    const course::Dungeon* d = zorq.dungeonLibrary->get(static_cast<course::DungeonLibraryKey>(i));
    if (d && (d->zakoTeamProvider || d->bossTeamProvider)) ++fielding;
  }
  EXPECT_EQ(fielding, zorq.dungeonLibrary->count() - 1);  // all but the free battle's
  const course::Course* first = zorq.courseLibrary->courseOf("W_01_01");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->expectedBosses[0], zorq.enemyLibrary->get(EnemyLibraryKey::TUTORIAL_NAVY));
}

}  // namespace
