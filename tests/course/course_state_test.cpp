// The progress through a course in a fight: every step's teams built at once with the step's tag
// count, the zako-then-boss latches, the current stage's realms, and walking on or back: the
// party moved, the course music again, items handed over, and the win raised once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../fight/fight_fixture.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/dungeon.h"
#include "course/stage.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "render/bgm_library.h"

namespace coursetest {
namespace {

using fighttest::FightRig;
using player::CourseLibraryKey;

struct Person final : fight::TeamMember {
  std::unique_ptr<fight::Owner> createOwner(fight::Fight* fight, const fight::TeamType&) override {
    return std::make_unique<fighttest::TestOwner>(fight, fighttest::OwnerSpec{&plane});
  }
  fighttest::Candidate stand{"stand", 0, [](fight::Owner&) { return true; }};
  fighttest::Map plane = [this] {
    fighttest::Map m;
    m.lists["INITIAL"] = {&stand};
    return m;
  }();
};

class Pack final : public fight::FighterTeamProvider {
 public:
  Pack(std::vector<fight::TeamMember*> persons, const fight::TeamType& type)
      : persons_(std::move(persons)), type_(&type) {}
  std::int32_t tagNum() const override { return 1; }
  void ssetTagNum(std::int32_t) override {}
  std::vector<fight::TeamMember*> providers() const override { return persons_; }
  const fight::TeamType& teamType() const override { return *type_; }

 private:
  std::vector<fight::TeamMember*> persons_;
  const fight::TeamType* type_;
};

void annihilate(fight::TeamState& ts) {
  ts.deads.insert(ts.deads.end(), ts.stagings.begin(), ts.stagings.end());
  ts.deads.insert(ts.deads.end(), ts.remainings.begin(), ts.remainings.end());
  ts.stagings.clear();
  ts.remainings.clear();
}

// A course of three steps: minor enemies then a boss (tag 2), a boss alone, nobody.
struct CourseRig {
  explicit CourseRig(const fight::FightMode& mode = fight::FightMode::QUEST) : rig(mode) {
    first.xRealm = {0, 9599};
    first.yRealm = {1000, 3000};
    first.width = 9600;
    first.height = 4000;
    second.xRealm = {200, 5000};
    second.yRealm = {-550, 2000};
    second.width = 5200;
    second.height = 3000;
    state = course.createState(rig.fight);
    progress = static_cast<course::CourseState*>(state.get());
  }
  course::CourseStepState& step(int i) { return *progress->stepStates[static_cast<std::size_t>(i)]; }

  FightRig rig;
  Person a, b, c;
  Pack zakos{{&a, &b}, fight::TeamType::ZAKO};
  Pack boss{{&c}, fight::TeamType::BOSS};
  course::Stage first{"first", {}}, second{"second", {}};
  course::Dungeon d1{"one", &first, 2, &zakos, &boss};
  course::Dungeon d2{"two", &second, 3, nullptr, &boss};
  course::Dungeon d3{"three", nullptr, 3, nullptr, nullptr};
  course::Course course{CourseLibraryKey::W_01_02,
                        sys::Lstring("World 1-2", "World 1-2"),
                        render::BgmLibraryKey::WORLD,
                        course::BossFlag::HALF_BOSS,
                        1,
                        {},
                        {},
                        {&d1, &d2, &d3}};
  std::unique_ptr<fight::CourseState> state;
  course::CourseState* progress = nullptr;
};

TEST(CourseProgress, BuildsEveryStepsTeamsAtOnceWithTheStepsTagCount) {
  CourseRig r;
  ASSERT_EQ(r.progress->stepStates.size(), 3u);
  EXPECT_EQ(r.progress->lastStep(), 2);
  ASSERT_EQ(r.step(0).zakoTeamStates().size(), 1u);
  ASSERT_EQ(r.step(0).bossTeamStates().size(), 1u);
  EXPECT_EQ(r.step(0).zakoTeamStates()[0]->team->tagNum, 2);
  EXPECT_EQ(r.step(0).zakoTeamStates()[0]->team->owners.size(), 2u);
  EXPECT_EQ(r.step(1).bossTeamStates()[0]->team->tagNum, 3);
  EXPECT_TRUE(r.step(1).zakoTeamStates().empty());
  EXPECT_TRUE(r.step(2).bossTeamStates().empty());
  // The boss pack made two teams of its own, one per step.
  EXPECT_NE(r.step(0).bossTeamStates()[0], r.step(1).bossTeamStates()[0]);
}

TEST(CourseProgress, FieldsTheZakoTeamsThenTheBossesAndLatchesBoth) {
  CourseRig r;
  course::CourseStepState& step = r.step(0);
  step.run();
  EXPECT_FALSE(step.zakoCompleted);
  EXPECT_EQ(r.progress->currentFighterTeamStates().data()[0], step.zakoTeamStates()[0]);
  annihilate(*step.zakoTeamStates()[0]);
  step.run();
  EXPECT_TRUE(step.zakoCompleted);
  EXPECT_FALSE(step.bossCompleted);
  EXPECT_EQ(step.fighterTeamStates()[0], step.bossTeamStates()[0]);
  annihilate(*step.bossTeamStates()[0]);
  EXPECT_FALSE(r.progress->bossCompleted());
  step.run();
  EXPECT_TRUE(r.progress->bossCompleted());

  // A boss alone is in play from the first frame; a step of nobody is cleared at once.
  r.step(1).run();
  EXPECT_TRUE(r.step(1).zakoCompleted);
  EXPECT_FALSE(r.step(1).bossCompleted);
  r.step(2).run();
  EXPECT_TRUE(r.step(2).bossCompleted);
}

TEST(CourseProgress, GivesTheCurrentStagesRealms) {
  CourseRig r;
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{0, 9599}));
  EXPECT_EQ(r.progress->yRealm(), (std::array<double, 2>{1000, 3000}));
  EXPECT_EQ(r.progress->stageSize(), arithmetic::Dim3(9600, 0, 4000));
  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(1));
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{200, 5000}));
  EXPECT_EQ(r.progress->stageSize(), arithmetic::Dim3(5200, 0, 3000));
  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(2));  // a step without a stage
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{0, 0}));
  EXPECT_FALSE(r.progress->goOtherStepAndSuccess(3));
  EXPECT_FALSE(r.progress->goOtherStepAndSuccess(-1));
  EXPECT_EQ(r.progress->currentStepIndex, 2);
}

TEST(CourseProgress, WalkingOnMovesThePartyToTheNextStepAndTheLastStepWinsOnce) {
  CourseRig r;
  fighttest::TestOwner& walker = r.rig.add(r.rig.screen.player);
  walker.at(9399, 2000, 30);
  walker.spaceState->dir.isLeft = true;

  r.progress->goNextStep(walker);
  EXPECT_EQ(r.progress->currentStepIndex, 1);
  EXPECT_EQ(walker.p(), arithmetic::Dim3(0, 2000, 30));
  EXPECT_FALSE(walker.isLeft());
  ASSERT_EQ(r.rig.screen.bgms.size(), 1u);
  EXPECT_EQ(r.rig.screen.bgms[0].key, &render::BgmLibraryKey::WORLD);
  EXPECT_DOUBLE_EQ(r.rig.screen.bgms[0].volumeRate, 1.0);
  EXPECT_DOUBLE_EQ(r.rig.screen.bgms[0].fadeSpeedRate, 0.9);

  r.progress->goNextStep(walker);
  ASSERT_EQ(r.progress->currentStepIndex, 2);
  // The last step: nothing until every step is cleared, then one win however often it is asked.
  r.progress->goNextStep(walker);
  EXPECT_TRUE(r.rig.screen.events->ends.empty());
  for (int i = 0; i < 3; ++i) r.progress->stepStates[static_cast<std::size_t>(i)]->bossCompleted = true;
  for (int i = 0; i < 3; ++i) r.progress->goNextStep(walker);
  ASSERT_EQ(r.rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(r.rig.screen.events->ends[0], &fight::WinOrLose::WIN);
  EXPECT_TRUE(r.progress->alreadyWinned);
  EXPECT_EQ(r.rig.screen.bgms.size(), 2u);  // the win does not reset the music
}

TEST(CourseProgress, WalkingBackArrivesAtThePreviousStepsRightEndFacingLeft) {
  CourseRig r;
  fighttest::TestOwner& walker = r.rig.add(r.rig.screen.player);
  r.progress->goBackStep(r.rig.screen.player);
  EXPECT_EQ(r.progress->currentStepIndex, 0);  // nowhere to go back to
  EXPECT_TRUE(r.rig.screen.bgms.empty());

  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(1));
  walker.at(200, 1500);
  r.progress->goBackStep(r.rig.screen.player);
  EXPECT_EQ(r.progress->currentStepIndex, 0);
  EXPECT_EQ(walker.p(), arithmetic::Dim3(999999, 1500, 0));
  EXPECT_TRUE(walker.isLeft());
  EXPECT_EQ(r.rig.screen.bgms.size(), 1u);
}

TEST(CourseProgress, OnlyQuestsAndTheDemoWalkBetweenSteps) {
  CourseRig free(fight::FightMode::FREE_BATTLE);
  fighttest::TestOwner& walker = free.rig.add(free.rig.screen.player);
  free.progress->goNextStep(walker);
  EXPECT_EQ(free.progress->currentStepIndex, 0);

  CourseRig demo(fight::FightMode::TUTORIAL_DEMO);
  fighttest::TestOwner& aria = demo.rig.add(demo.rig.screen.player);
  for (int i = 0; i < 3; ++i) demo.progress->stepStates[static_cast<std::size_t>(i)]->bossCompleted = true;
  for (int i = 0; i < 3; ++i) demo.progress->goNextStep(aria);
  ASSERT_EQ(demo.rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(demo.rig.screen.events->ends[0], &fight::WinOrLose::TUTORIAL_DEMO_END);
  ASSERT_NE(demo.rig.fac->tutorialDemoManager, nullptr);
  EXPECT_EQ(demo.rig.fac->tutorialDemoManager->winorLoseType, fight::NavyWinOrLoseType::WIN);
}

}  // namespace
}  // namespace coursetest
