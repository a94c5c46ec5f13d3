// The progress through a course in a fight: every step's teams built at once with the step's tag
// count, the zako-then-boss latches, the current stage's realms, and walking on or back: the
// party moved, the course music again, items handed over, and the win raised once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../fight/fight_fixture.h"
// After the fight fixture, which names fight::SpaceState unqualified.
#include "../fight/field_item_fixture.h"
#include "course/course.h"
#include "course/course_state.h"
#include "course/dungeon.h"
#include "course/player_state.h"
#include "course/stage.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "fight/loop/win_or_lose.h"
#include "render/bgm_library.h"

namespace coursetest {
namespace {

using fighttest::FightRig;
using player::CourseLibraryKey;

// Makes a new TestOwner on each call, so the same person can stand in the teams of several steps
// without the steps sharing a fighter.
struct Person final : fight::TeamMember {
  std::unique_ptr<fight::Owner> createOwner(fight::Fight* fight, const fight::TeamType&) override {
    return std::make_unique<fighttest::TestOwner>(fight, fighttest::OwnerSpec{&plane});
  }
  fighttest::Candidate stand{"stand", 0, [](fight::Owner&) { return true; }};
  // The map holds the address of this object's own stand, so a copied Person would still point at
  // the stand of the original.
  fighttest::Map plane = [this] {
    fighttest::Map m;
    m.lists["INITIAL"] = {&stand};
    return m;
  }();
};

// Lists persons it does not own; they must live as long as the pack does. It reports a tag count
// of 1 and ignores attempts to change it, so a team with a count of 2 or 3 must have got it from
// its step.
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

// Wipes a team out without a fight by moving the fighters on stage and those still waiting to the
// dead. The lists are copied before they are cleared, so nobody is lost from the team's books.
void annihilate(fight::TeamState& ts) {
  ts.deads.insert(ts.deads.end(), ts.stagings.begin(), ts.stagings.end());
  ts.deads.insert(ts.deads.end(), ts.remainings.begin(), ts.remainings.end());
  ts.stagings.clear();
  ts.remainings.clear();
}

// A course of three steps: minor enemies then a boss (tag 2), a boss alone, nobody.
struct CourseRig {
  explicit CourseRig(const fight::FightMode& mode = fight::FightMode::QUEST) : rig(mode) {
    // The stages are built with little more than a name, and their measures are set here. The two
    // differ in each number, so a test can tell which stage an answer came from.
    first.xRealm = {0, 9599};
    first.yRealm = {1000, 3000};
    first.width = 9600;
    first.height = 4000;
    second.xRealm = {200, 5000};
    second.yRealm = {-550, 2000};
    second.width = 5200;
    second.height = 3000;
    state = course.createState(rig.fight);
    // A plain view of the object that state owns, typed so that tests can reach the steps; it must
    // not be deleted or used after state is gone.
    progress = static_cast<course::CourseState*>(state.get());
  }
  course::CourseStepState& step(int i) { return *progress->stepStates[static_cast<std::size_t>(i)]; }

  // The order of these members matters. The dungeons point at the stages and packs, the packs at
  // the persons, and the course at the dungeons. Members are destroyed in reverse order, so state
  // goes before the things it was built from.
  FightRig rig;
  Person a, b, c;
  Pack zakos{{&a, &b}, fight::TeamType::ZAKO};
  Pack boss{{&c}, fight::TeamType::BOSS};
  course::Stage first{"first", {}}, second{"second", {}};
  // The boss pack is shared by d1 and d2. A null pack gives a step no team of that kind, and the
  // null stage of d3 gives it a realm of zeros.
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

// No step has been run when the teams are checked, so those of the later steps exist while the
// course still stands at the first.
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
  // This one run sees that the minor enemies are gone, sets the latch and puts the bosses in play.
  // The bosses are still standing, so the step is not yet cleared.
  step.run();
  EXPECT_TRUE(step.zakoCompleted);
  EXPECT_FALSE(step.bossCompleted);
  EXPECT_EQ(step.fighterTeamStates()[0], step.bossTeamStates()[0]);
  annihilate(*step.bossTeamStates()[0]);
  // Annihilating the team sets no flag by itself; the defeat counts once the next run() has looked
  // at it.
  EXPECT_FALSE(r.progress->bossCompleted());
  step.run();
  EXPECT_TRUE(r.progress->bossCompleted());

  // A boss alone is in play from the first frame; a step of nobody is cleared at once.
  r.step(1).run();
  // With no minor enemies to beat, the first run sets this latch at once. In the last step, which
  // has no boss either, a single run gets through both stages of the check.
  EXPECT_TRUE(r.step(1).zakoCompleted);
  EXPECT_FALSE(r.step(1).bossCompleted);
  r.step(2).run();
  EXPECT_TRUE(r.step(2).bossCompleted);
}

TEST(CourseProgress, GivesTheCurrentStagesRealms) {
  CourseRig r;
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{0, 9599}));
  EXPECT_EQ(r.progress->yRealm(), (std::array<double, 2>{1000, 3000}));
  // The width becomes the first part and the height the third; the middle one is 0.
  EXPECT_EQ(r.progress->stageSize(), arithmetic::Dim3(9600, 0, 4000));
  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(1));
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{200, 5000}));
  EXPECT_EQ(r.progress->stageSize(), arithmetic::Dim3(5200, 0, 3000));
  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(2));  // a step without a stage
  EXPECT_EQ(r.progress->xRealm(), (std::array<double, 2>{0, 0}));
  // Indexes outside 0 to 2 are refused and change nothing, so the course stays at step 2.
  EXPECT_FALSE(r.progress->goOtherStepAndSuccess(3));
  EXPECT_FALSE(r.progress->goOtherStepAndSuccess(-1));
  EXPECT_EQ(r.progress->currentStepIndex, 2);
}

TEST(CourseProgress, WalkingOnMovesThePartyToTheNextStepAndTheLastStepWinsOnce) {
  CourseRig r;
  fighttest::TestOwner& walker = r.rig.add(r.rig.screen.player);
  walker.at(9399, 2000, 30);
  // Facing left before the walk makes the later check meaningful, as the arrival has to turn the
  // walker to the right.
  walker.spaceState->dir.isLeft = true;

  r.progress->goNextStep(walker);
  EXPECT_EQ(r.progress->currentStepIndex, 1);
  // Walking on changes x alone: 9399 becomes 0, the left end, while 2000 and 30 are kept.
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
  // The latches are set by hand in place of fights. No run() follows, so the teams, which are
  // still standing, are not looked at again.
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
  // On the first step the call must have no effect at all, so the music is checked as well as the
  // index.
  r.progress->goBackStep(r.rig.screen.player);
  EXPECT_EQ(r.progress->currentStepIndex, 0);  // nowhere to go back to
  EXPECT_TRUE(r.rig.screen.bgms.empty());

  ASSERT_TRUE(r.progress->goOtherStepAndSuccess(1));
  walker.at(200, 1500);
  r.progress->goBackStep(r.rig.screen.player);
  EXPECT_EQ(r.progress->currentStepIndex, 0);
  // The arrival x is 999999, far past the realm's end at 9599, so straight after the walk the
  // position is not yet one inside the stage. The 1500 is kept.
  EXPECT_EQ(walker.p(), arithmetic::Dim3(999999, 1500, 0));
  EXPECT_TRUE(walker.isLeft());
  EXPECT_EQ(r.rig.screen.bgms.size(), 1u);
}

TEST(CourseProgress, OnlyQuestsAndTheDemoWalkBetweenSteps) {
  CourseRig free(fight::FightMode::FREE_BATTLE);
  fighttest::TestOwner& walker = free.rig.add(free.rig.screen.player);
  // The same call moves a quest party to step 1; in a free battle the index stays at 0.
  free.progress->goNextStep(walker);
  EXPECT_EQ(free.progress->currentStepIndex, 0);

  CourseRig demo(fight::FightMode::TUTORIAL_DEMO);
  fighttest::TestOwner& aria = demo.rig.add(demo.rig.screen.player);
  for (int i = 0; i < 3; ++i) demo.progress->stepStates[static_cast<std::size_t>(i)]->bossCompleted = true;
  // All steps count as cleared, but the party still has to walk: the first two calls go from step
  // 0 to 1 and from 1 to 2, and the third, made on the last step, ends the fight.
  for (int i = 0; i < 3; ++i) demo.progress->goNextStep(aria);
  ASSERT_EQ(demo.rig.screen.events->ends.size(), 1u);
  EXPECT_EQ(demo.rig.screen.events->ends[0], &fight::WinOrLose::TUTORIAL_DEMO_END);
  ASSERT_NE(demo.rig.fac->tutorialDemoManager, nullptr);
  // The demo raises an end of its own instead of WIN, and the result is recorded separately in its
  // manager.
  EXPECT_EQ(demo.rig.fac->tutorialDemoManager->winorLoseType, fight::NavyWinOrLoseType::WIN);
}

TEST(CourseProgress, TheFriendsTeamFollowsThePartyBothWaysAndTheLeftStagesItemsGoToTheWalker) {
  CourseRig r;
  fight::Team friendTeam{1, &fight::TeamType::QUEST_FRIEND};
  fight::TeamState friendState{&friendTeam, r.rig.fight};
  // The friend's team has to be among the world's players to be part of the party that moves.
  r.rig.screen.world->players.push_back(&friendState);
  fighttest::TestOwner& walker = r.rig.add(r.rig.screen.player);
  fighttest::TestOwner& buddy = r.rig.add(friendState);
  fighttest::TestOwner& fallen = r.rig.add(friendState, {}, false);
  // Listed among the dead by hand, to check that fallen members are moved and turned along with
  // the standing ones.
  friendState.deads.push_back(&fallen);
  walker.at(9599, 2000);
  buddy.at(5000, 1500, 20);
  fallen.at(3000, 1200);
  buddy.spaceState->dir.isLeft = true;

  // Something still lies on the first stage: the one walking off takes it.
  fielditemtest::Item heart;
  fielditemtest::Drop drop(heart);
  r.step(0).fieldItemStates.list().push_back(drop.createFieldItemState(walker));
  Tree::TreeRunnerEx::runAndRunChildrenCommon(*r.step(0).fieldItemStates.list().front());

  r.progress->goNextStep(walker);
  ASSERT_EQ(r.progress->currentStepIndex, 1);
  // The item records who received it. The buddy is in the party too, but the walker alone gets it.
  EXPECT_EQ(heart.owners, std::vector<fight::Owner*>{&walker});
  for (fighttest::TestOwner* o : {&walker, &buddy, &fallen}) {
    EXPECT_EQ(o->p().x(), 0) << o->name;
    EXPECT_FALSE(o->isLeft()) << o->name;
  }
  // The buddy keeps its own 1500 and 20 and does not take over the walker's position; x is the one
  // coordinate that changes.
  EXPECT_EQ(buddy.p(), arithmetic::Dim3(0, 1500, 20));

  r.progress->goBackStep(r.rig.screen.player);
  ASSERT_EQ(r.progress->currentStepIndex, 0);
  for (fighttest::TestOwner* o : {&walker, &buddy, &fallen}) {
    EXPECT_EQ(o->p().x(), 999999) << o->name;
    EXPECT_TRUE(o->isLeft()) << o->name;
  }
  // Going back hands nothing over; the taken item is not given twice.
  r.progress->goNextStep(walker);
  EXPECT_EQ(heart.owners.size(), 1u);
}

// The player side's defeat watch over a quest party (tag 1) and a friend (tag 0).
struct Side {
  explicit Side(const fight::FightMode& mode) : rig(mode) {
    // The facilitator keeps a pointer into this object, so a Side must stay where it was built and
    // not be copied.
    rig.fac->fightPage = &page;
    std::vector<std::unique_ptr<fight::TeamState>> teams;
    party = &addTeam(teams, fight::TeamType::QUEST_PLAYER, 1);
    friendTeam = &addTeam(teams, fight::TeamType::QUEST_FRIEND, 0);
    // Ownership of the teams passes on here. party and friendTeam stay valid, because moving the
    // vector moves the pointers and not the teams they lead to.
    state = std::make_unique<course::PlayerState>(rig.fight, std::move(teams));
  }
  // Adds a team with one living fighter, so that it does not start out defeated. The reference
  // returned is to the team itself and not to a slot of the vector, so adding a second team does
  // not invalidate the first.
  fight::TeamState& addTeam(std::vector<std::unique_ptr<fight::TeamState>>& teams,
                            const fight::TeamType& type, std::int32_t tag) {
    auto team = std::make_unique<fight::Team>(1, &type);
    team->tagNum = tag;
    teams.push_back(fight::TeamState::of(std::move(team)));
    rig.add(*teams.back());
    return *teams.back();
  }

  // Stands in for the fight's page and counts how often the player is offered to continue; the
  // other answers are fixed.
  struct ContinuePage final : fight::FacilitatorPage {
    sys::ZorqSystem* ZORQ() override { return nullptr; }
    // The pointer is null until a test sets it, so context must be assigned before anything asks
    // for the fight context.
    fight::FightContext& fightContext() override { return *context; }
    std::string selectedCourseKey() override { return "W_01_01"; }
    const fight::FightFriend* selectedFriend() override { return nullptr; }
    const fight::FightMode& fightMode() override { return fight::FightMode::QUEST; }
    void showContinueWindow() override { ++offers; }
    fight::FightContext* context = nullptr;
    int offers = 0;
  };
  FightRig rig;
  ContinuePage page;
  fight::TeamState* party = nullptr;
  fight::TeamState* friendTeam = nullptr;
  // Declared last so that it is destroyed first, while the rig and the page still exist.
  std::unique_ptr<course::PlayerState> state;
};

TEST(PlayerSide, OnlyThePartysTeamsCountAndAQuestOffersToContinueAfterEachWipeOut) {
  Side side(fight::FightMode::QUEST);
  side.page.context = &side.rig.screen;
  annihilate(*side.friendTeam);
  side.state->run();
  EXPECT_EQ(side.page.offers, 0) << "the friend alone falling is no defeat";
  annihilate(*side.party);
  side.state->run();
  // The second run sees the same wipe-out, but alreadyLosed is set by then, so the count stays at
  // 1.
  side.state->run();
  EXPECT_EQ(side.page.offers, 1);
  EXPECT_TRUE(side.state->alreadyLosed);
  // A continue: a fresh party, the watch again; the next wipe-out offers again.
  side.state->alreadyLosed = false;
  // The party is in fact still annihilated, so clearing the latch is enough for this run to count
  // a new defeat, and the offers go from 1 to 2.
  side.state->run();
  EXPECT_EQ(side.page.offers, 2);
}

TEST(PlayerSide, EachModeHandlesTheDefeatItsOwnWay) {
  Side challenge(fight::FightMode::CHALLENGE_MODE);
  annihilate(*challenge.party);
  // Checked before the run because the manager is dereferenced afterwards; a null one should end
  // the test and not crash it.
  ASSERT_NE(challenge.rig.fac->challengeModeManager, nullptr);
  challenge.state->run();
  EXPECT_TRUE(challenge.rig.fac->challengeModeManager->challengeLoseFlag);

  Side demo(fight::FightMode::TUTORIAL_DEMO);
  annihilate(*demo.party);
  ASSERT_NE(demo.rig.fac->tutorialDemoManager, nullptr);
  demo.state->run();
  EXPECT_EQ(demo.rig.fac->tutorialDemoManager->winorLoseType, fight::NavyWinOrLoseType::LOSE);
  EXPECT_TRUE(demo.rig.fac->tutorialDemoManager->endFlag);

  // Free battles end through their own referee.
  Side free(fight::FightMode::FREE_BATTLE);
  annihilate(*free.party);
  free.state->run();
  // The party is gone here too, yet the watch does not even set its latch in this mode.
  EXPECT_FALSE(free.state->alreadyLosed);
}

TEST(PlayerSide, ASideWithoutACountingTeamIsDefeatedAtOnce) {
  // Teams of other kinds, or without a tag count, are not the party.
  FightRig rig(fight::FightMode::CHALLENGE_MODE);
  std::vector<std::unique_ptr<fight::TeamState>> teams;
  // Each team misses one condition: the first has a tag count but is of the wrong kind, the second
  // is the party's kind but has a count of 0. Either one being counted would prevent the defeat.
  for (const auto& [type, tag] :
       {std::pair{&fight::TeamType::ZAKO, 1}, std::pair{&fight::TeamType::QUEST_PLAYER, 0}}) {
    auto team = std::make_unique<fight::Team>(1, type);
    team->tagNum = tag;
    teams.push_back(fight::TeamState::of(std::move(team)));
    // Both teams get a living fighter, so the defeat below comes from there being no team that
    // counts and not from a wipe-out.
    rig.add(*teams.back());
  }
  course::PlayerState state(rig.fight, std::move(teams));
  state.run();
  EXPECT_TRUE(rig.fac->challengeModeManager->challengeLoseFlag);
}

}  // namespace
}  // namespace coursetest
