/*
 * Checks how a fight advances from step to step: how owners count frames, when the fighter lists
 * are rebuilt, when queued orders run, and what item drops and tutorial hooks change. Most tests
 * put owners on the player, enemy or boss team of a FightRig, step it and read back what was
 * recorded. Code set as onRun runs during a step, so it can change teams or give orders midway.
 * The item and hook tests call the fight directly and never step it.
 */
#include <gtest/gtest.h>

#include "fight/owner/other_state.h"
#include "fight_fixture.h"

namespace fighttest {
namespace {

using Frames = std::vector<std::int32_t>;

TEST(FrameCountTest, AnOwnerFirstSteppedInFrameNReadsZeroThenOneThenTwo) {
  FightRig rig;
  rig.step(3);
  TestOwner& o = rig.add(rig.screen.player);
  rig.step(3);
  EXPECT_EQ(o.framesSeen, (Frames{0, 1, 2}));
  EXPECT_EQ(o.state().framesSeen, (Frames{0, 1, 2}));
}

TEST(FrameCountTest, SteppedTwiceInAFrameIsAdvancedOnce) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // Staged on two teams, the owner is stepped twice a frame, and both runs read the same count.
  rig.screen.enemy.stagings.push_back(&o);
  rig.step(3);
  EXPECT_EQ(o.framesSeen, (Frames{0, 0, 1, 1, 2, 2}));
}

TEST(FrameCountTest, NotSteppedNotAdvanced) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  rig.step(2);
  // Two steps leave the counter at 2. Three frames off stage don't move it, so the next step reads
  // 2 and not 5.
  rig.screen.player.stagings.clear();
  rig.step(3);
  EXPECT_EQ(o.frame, 2);
  rig.screen.player.stagings.push_back(&o);
  rig.step();
  EXPECT_EQ(o.framesSeen, (Frames{0, 1, 2}));
}

TEST(FightTest, ListsAreRebuiltFromTheTeamStatesAtTheStartOfEachStep) {
  FightRig rig;
  TestOwner& p = rig.add(rig.screen.player);
  TestOwner& z = rig.add(rig.screen.enemy);
  TestOwner& b = rig.add(rig.screen.boss);
  std::vector<std::vector<Owner*>> seen;
  // Staged by the player during frame 2: not in that frame's lists, in the next.
  TestOwner& late = rig.add(rig.screen.player, {}, false);
  p.state().onRun = [&](Owner& me) {
    seen.push_back(me.ggetFight()->owners());
    if (seen.size() == 2) rig.screen.player.stagings.push_back(&late);
  };
  rig.step(3);
  ASSERT_EQ(seen.size(), 3u);
  // b is staged too but stays out of the lists while zakoAnnihilated is false.
  EXPECT_EQ(seen[0], (std::vector<Owner*>{&p, &z}));
  EXPECT_EQ(seen[1], (std::vector<Owner*>{&p, &z}));
  EXPECT_EQ(seen[2], (std::vector<Owner*>{&p, &late, &z}));
  EXPECT_EQ(rig.fight->allyOwners(), (std::vector<Owner*>{&p, &late}));
  EXPECT_TRUE(late.isStaging());
  // Once the zakos are beaten the bosses fight; with none on stage only the player side remains.
  rig.screen.world->zakoAnnihilated = true;
  rig.step();
  EXPECT_EQ(rig.fight->fighters(), (std::vector<Owner*>{&p, &late, &b}));
  rig.screen.boss.stagings.clear();
  rig.step();
  EXPECT_EQ(rig.fight->fighters(), (std::vector<Owner*>{&p, &late}));
  EXPECT_FALSE(b.isStaging());
  // z moves from stagings to deads and is still expected below, with no step in between; b left
  // its stagings without entering deads and is not.
  rig.screen.enemy.deads.push_back(&z);
  rig.screen.enemy.stagings.clear();
  EXPECT_EQ(rig.fight->allFighterContainsZakoBoss(), (std::vector<Owner*>{&p, &late, &z}));
}

TEST(FightTest, AnOrderGivenInsideTheFightRunsOnceAtTheStartOfTheNextStep) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  int runs = 0;
  std::int32_t ranInFightFrame = -1;
  o.state().onRun = [&](Owner& me) {
    // True in the second step alone, so one order is given. The fight is already past the start of
    // that step, and the order waits for the third, where the fight's frame reads 2.
    if (me.frame == 1)
      me.ggetFight()->order([&](Fight& f) {
        ++runs;
        ranInFightFrame = f.frame;
      });
  };
  rig.step(2);
  EXPECT_EQ(runs, 0);
  rig.step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranInFightFrame, 2);
  EXPECT_TRUE(rig.fight->fightOrders.list().empty());
  rig.step(3);
  EXPECT_EQ(runs, 1);
}

TEST(FightTest, AnOrderGivenBeforeTheFightsStepRunsInTheSameFrame) {
  FightRig rig;
  std::vector<std::int32_t> ranInFightFrame;
  rig.screen.events->onRun = [&] {
    // The event manager runs ahead of the fight. In the second frame runs is 2 and the fight's
    // frame is 1, so an order held over would record 2 instead.
    if (rig.screen.events->runs == 2) rig.fight->order([&](Fight& f) { ranInFightFrame.push_back(f.frame); });
  };
  rig.step(4);
  EXPECT_EQ(ranInFightFrame, (std::vector<std::int32_t>{1}));
}

struct Badge final : DropItem {
  explicit Badge(bool badge, int* made) : badge(badge), made(made) {}
  bool isBadge() const override { return badge; }
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner&) const override {
    ++*made;
    return std::make_shared<OwnerOrder>(nullptr, nullptr);
  }
  bool badge;
  int* made;
};
struct OnePack final : DropItemPack {
  const DropItem* lot(bool, Owner&) const override { return item; }
  const DropItem* item = nullptr;
};

TEST(FightTest, CreateItemDropsIntoTheFieldExceptABadgeThePlayerOwns) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.enemy);
  int made = 0;
  Badge badge(true, &made), coin(false, &made);
  OnePack pack;
  rig.fight->createItem(true, nullptr, o);
  rig.fight->createItem(true, &pack, o);  // draws nothing
  EXPECT_EQ(rig.screen.world->field.list().size(), 0u);
  pack.item = &badge;
  rig.fight->createItem(true, &pack, o);
  rig.fight->createItem(false, &pack, o);  // drawn twice, not owned before: drops twice
  EXPECT_EQ(rig.screen.world->field.list().size(), 2u);
  rig.screen.playerHasBadge = true;
  rig.fight->createItem(true, &pack, o);
  EXPECT_EQ(rig.screen.world->field.list().size(), 2u);
  pack.item = &coin;
  rig.fight->createItem(true, &pack, o);
  EXPECT_EQ(rig.screen.world->field.list().size(), 3u);
  // Two badges and one coin: the refused badge was never turned into a field item.
  EXPECT_EQ(made, 3);
}

TEST(FightTest, TutorialHooksActOnTheFirstBossTeamAndIgnoreNull) {
  FightRig rig;
  Candidate stand("stand", 0, [](Owner&) { return true; });
  Map plane;
  plane.lists["INITIAL"] = {&stand};
  TestOwner& boss = rig.add(rig.screen.boss, {&plane});
  boss.state().alias = &STAND;
  rig.fight->enemyIsAlwaysKagami();
  EXPECT_EQ(boss.state().reserved, (std::vector<std::string>{"KAGAMI"}));
  boss.state().alias = &KAGAMI;
  // Already in KAGAMI, the boss gets no second reservation; rebagachableFrame is set to 10
  // instead.
  rig.fight->enemyIsAlwaysKagami();
  EXPECT_EQ(boss.state().reserved.size(), 1u);
  EXPECT_EQ(boss.state().rebagachableFrame, 10.0f);
  rig.fight->playerSpecialSkillGaugeFull(nullptr);
  rig.fight->playerSpecialSkillGaugeFull(&boss);
  rig.fight->playerSpecialSkillGaugeZero(&boss);
  EXPECT_TRUE(boss.otherState->commandChargeFullFlag);
  EXPECT_TRUE(boss.otherState->commandChargeZeroFlag);
  rig.fight->plusEmpty();
  EXPECT_EQ(rig.screen.bossForgotten, 1);
  // With no boss team left both hooks do nothing, so the count stays at 1.
  rig.screen.world->bosses.clear();
  rig.fight->plusEmpty();
  rig.fight->enemyIsAlwaysKagami();
  EXPECT_EQ(rig.screen.bossForgotten, 1);
}

}  // namespace
}  // namespace fighttest
