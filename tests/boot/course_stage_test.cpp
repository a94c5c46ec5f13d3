// The booted game's course structure: every library loaded over the game's own assets, a
// course's stages read before its fight, and the direct fight standing on them: the picture
// drawn behind the fighters every frame, the fighters held in the stage's realms and drawn
// whole inside the screen's height once the camera has settled.
#include <gtest/gtest.h>

#include <string>

#include "booted_game.h"
#include "course/chapter_library.h"
#include "course/course.h"
#include "course/dungeon.h"
#include "course/course_library.h"
#include "course/dungeon_library.h"
#include "course/event_battle_group_library.h"
#include "course/stage_library.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace {

using boottest::BootedGame;
using course::StageLibraryKey;
using fight::FightMode;

TEST(CourseStructure, LoadsAtBootAndReadsACoursesStagesBeforeItsFight) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  sys::ZorqSystem& z = *game.zorq;
  ASSERT_NE(z.stageLibrary, nullptr);
  EXPECT_TRUE(z.stageLibrary->iisLoaded());
  EXPECT_EQ(z.stageLibrary->count(), 159);
  EXPECT_EQ(z.dungeonLibrary->count(), 278);
  EXPECT_EQ(z.courseLibrary->count(), 123);
  EXPECT_EQ(z.chapterLibrary->count(), 7);
  EXPECT_EQ(z.eventBattleGroupLibrary->count(), 16);
  EXPECT_EQ(z.stageLibrary->get(StageLibraryKey::STG_7_FIRE)->name, "6_fire");
  EXPECT_EQ(z.stageLibrary->get(StageLibraryKey::STG_112)->name, "111");  // no picture of its own

  // The cast's load read the quest's and the free battle's stages, with their side files.
  const course::Stage& quest = *z.stageLibrary->get(StageLibraryKey::STG_121);
  const course::Stage& free = *z.stageLibrary->get(StageLibraryKey::FREE_CHALLENGE);
  ASSERT_TRUE(quest.loaded);
  ASSERT_TRUE(free.loaded);
  EXPECT_EQ(quest.xRealm, (std::array<double, 2>{0, 11199}));
  EXPECT_EQ(quest.yRealm, (std::array<double, 2>{3700, 4900}));
  EXPECT_DOUBLE_EQ(quest.width, 11200);
  EXPECT_EQ(free.components[0]->stageImage->azieleMinimizePercent, 25);
  EXPECT_FALSE(z.stageLibrary->get(StageLibraryKey::STG_7_FIRE)->loaded);

  // A fight on another course reads that course's stages.
  const plat::TaskHandle load = z.io->startTask(z.fightSpecificDataLoad("E_STRONG_FLADE_LV_5"));
  for (int i = 0; i < 600 && !load.done(); ++i) game.engine.tick();
  ASSERT_TRUE(load.done());
  EXPECT_TRUE(z.stageLibrary->get(StageLibraryKey::STG_7_FIRE)->loaded);
}

TEST(CourseStructure, TheDirectFightStandsOnItsCoursesStageInEveryMode) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  const struct {
    const FightMode* mode;
    const char* picture;
  } cases[] = {{&FightMode::QUEST, "111"},
               {&FightMode::FREE_BATTLE, "free_challenge"},
               {&FightMode::CHALLENGE_MODE, "free_challenge"},
               {&FightMode::TUTORIAL_DEMO, "111"}};
  for (const auto& c : cases) {
    auto df = game.fight(*c.mode, 2024);
    // The first step's stage of the mode's course.
    const course::Course* row = game.zorq->courseOf(df->selectedCourseKey());
    ASSERT_NE(row, nullptr) << c.mode->name();
    ASSERT_NE(row->steps.at(0).dungeon->stage, nullptr) << c.mode->name();
    const course::Stage& stage = *row->steps[0].dungeon->stage;
    ASSERT_TRUE(stage.loaded) << c.mode->name();
    int framesChecked = 0;
    for (int i = 0; i < 900 && !df->ended(); ++i) {
      df->step();
      if (df->ended()) break;
      fight::Fight& f = df->fight();
      int pictures = 0;
      for (const auto& drawn : f.sm()->renderInfos()) {
        if (!drawn.srkey.starts_with("stage")) continue;
        ++pictures;
        EXPECT_EQ(drawn.partScr, &stage.components[0]->stageImage->scr);
        EXPECT_DOUBLE_EQ(drawn.to.toInfo.depth, render::CameraR::STAGE_DEFAULT_DEPTH);
      }
      ASSERT_EQ(pictures, 1) << c.mode->name() << " frame " << i;
      EXPECT_EQ(stage.components[0]->stageImage->name, c.picture);
      if (i < 60) continue;  // the camera glides in from where it starts
      for (const fight::Owner* o : df->ownersOnStage()) {
        const arithmetic::Dim3 p = o->p();
        EXPECT_GE(p.x(), stage.xRealm[0] + 200) << c.mode->name();
        EXPECT_LE(p.x(), stage.xRealm[1] - 200) << c.mode->name();
        EXPECT_GE(p.y(), stage.yRealm[0]) << c.mode->name();
        EXPECT_LE(p.y(), stage.yRealm[1]) << c.mode->name();
        if (p.z() > 0) continue;
        // A standing fighter is about 150 pixels tall above its feet.
        const double feet = f.camera->getDrawPos(p).z();
        EXPECT_GE(feet, 150) << c.mode->name() << " frame " << i;
        EXPECT_LE(feet, render::CameraR::HEIGHT) << c.mode->name() << " frame " << i;
      }
      ++framesChecked;
    }
    EXPECT_GT(framesChecked, 300) << c.mode->name();
  }
}

}  // namespace
