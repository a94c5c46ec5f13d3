// Items lying in the field and their pick-up, run through the fight frame by
// frame: the enemy "b" drops, the player owners "a" and "c" pick up.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// The fixture before the movers' headers: it names fight::SpaceState unqualified.
#include "hit_fixture.h"

#include "field_item_fixture.h"
#include "media/audio_manager.h"
#include "platform/headless/recording_audio.h"

namespace hittest {
namespace {

using arithmetic::Dim3;
using Spot::ItemGetSpot;
using namespace fielditemtest;

// Declaration order matters here: the rig makes the three bodies, and the sound takes a pointer to
// the audio manager, which takes one to the recording output. The item's sound is set in SetUp.
struct FieldItems : ::testing::Test {
  HitRig rig;
  Bod& a = rig.add(rig.screen.player, "a");
  Bod& c = rig.add(rig.screen.player, "c");
  Bod& b = rig.add(rig.screen.enemy, "b");
  plat::headless::RecordingAudio audio;
  sys::AudioManager audioManager{&audio};
  PickUpSound se{&audioManager};
  Item item;

  void SetUp() override {
    audioManager.setSE(se.soundKey, &se);
    item.se = &se;
    // The test world does not list its item field among its children, so without this line dropped
    // items would never be run.
    rig.screen.world->children.push_back(&field());
    // Both allies start well outside the 300 by 500 reach around b, so nothing is taken until a
    // test moves one of them.
    a.at(6000, 2000);
    c.at(8000, 2000);
    b.at(1000, 2000);
  }
  FieldItemStates& field() { return rig.screen.world->field; }
  // b drops the drop in the fight's field.
  FieldItemSubOwner& drop(const Drop& d) {
    OnePack pack;
    pack.drop = &d;
    // The pack is needed just for this call, but the drop itself must outlive the field item. The
    // newest entry in the list is the one made here.
    rig.fight->createItem(false, &pack, b);
    return dynamic_cast<FieldItemSubOwner&>(*field().list().back());
  }
  // Null until the field item's first run has made the spot, and again once a taken spot has been
  // removed.
  ItemGetSpot* spotOf(FieldItemSubOwner& f) {
    return f.itemGetSpots.list().empty() ? nullptr : f.itemGetSpots.list().front().get();
  }
};

TEST_F(FieldItems, ADropLiesOnTheGroundUnderItsDropperAndMakesOnePickUpSpot) {
  b.at(1000, 2000, 700);
  Drop d(item);
  FieldItemSubOwner& f = drop(d);
  ASSERT_EQ(field().list().size(), 1u);
  EXPECT_EQ(f.attacker().enforcer, &b);
  rig.step();
  ASSERT_EQ(f.itemGetSpots.list().size(), 1u);
  // Dropped at height 700, the item lies at height 0 while keeping the dropper's other two
  // coordinates.
  EXPECT_EQ(f.ggetLandFixedCoord(), Dim3(1000, 2000, 0));
  b.at(1200, 2000);
  rig.step();
  EXPECT_EQ(f.ggetLandFixedCoord(), Dim3(1200, 2000, 0)) << "its first two frames follow the dropper";
  b.at(3000, 2000);
  rig.step(5);
  EXPECT_EQ(f.ggetLandFixedCoord(), Dim3(1200, 2000, 0)) << "the dropper's later moves do not carry it";
  EXPECT_EQ(f.itemGetSpots.list().size(), 1u);
  // The drop's box of 300 by 500 by 500 around (1200, 2000, 0): 1200 - 300 = 900 to 1500, and 2000
  // - 500 = 1500 to 2500.
  EXPECT_EQ(spotOf(f)->area(), CuboidArea(Dim3(900, 1500, 500), Dim3(1500, 2500, -500)));
}

// The spot looks for allies on its frames 0, 4, 8 and so on. After one step the next frame is 1,
// so an ally walking in then waits through 1, 2, 3 and 4, which is 4 steps; after four steps the
// next frame is 4 and one step is enough.
TEST_F(FieldItems, AnAllyIsNoticedOnlyOnTheSpotsEveryFourthFrame) {
  // (steps before the ally walks in, steps until the item is taken after that)
  const std::pair<int, int> cases[] = {{1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 4}, {8, 1}};
  // Drops are master data: they outlive the field.
  std::deque<Item> items;
  // A deque keeps references to its elements valid as it grows. In a vector the drops' pointers to
  // their items, and the field's references to the drops, would dangle after a reallocation.
  std::deque<Drop> drops;
  for (const auto& [before, until] : cases) {
    Item& fresh = items.emplace_back();
    // Takes the ally away again before the next drop, which it would otherwise pick up on the
    // spot's frame 0.
    a.at(6000, 2000);
    drop(drops.emplace_back(fresh));
    rig.step(before);
    a.at(1000, 2000);
    int steps = 0;
    // The limit of 10 turns a missed pick-up into a failed comparison instead of an endless loop.
    while (fresh.owners.empty() && steps < 10) {
      rig.step();
      ++steps;
    }
    EXPECT_EQ(steps, until) << "walked in after " << before << " steps";
    // Lets the taken item leave the field before the next case drops its own.
    rig.step(3);
  }
}

TEST_F(FieldItems, OnlyAlliesPickUp) {
  b.at(1000, 2000);
  Drop d(item);
  FieldItemSubOwner& f = drop(d);
  // Nine steps cover frames 0 to 8, so the checks on 0, 4 and 8 have all met the dropper.
  rig.step(9);
  EXPECT_TRUE(item.owners.empty()) << "the dropper stands on it, and is no ally";
  EXPECT_FALSE(spotOf(f)->alreadyGet);
  a.at(1100, 2000);
  rig.step(3);
  EXPECT_TRUE(item.owners.empty()) << "the spot's frames 9 to 11";
  rig.step();
  EXPECT_EQ(item.owners, std::vector<Owner*>{&a});
}

TEST_F(FieldItems, ATakenItemPlaysItsSoundAndItsSpotAndFieldItemDie) {
  a.at(1000, 2000);
  Drop d(item);
  FieldItemSubOwner& f = drop(d);
  // Weak pointers watch the field item and its spot without keeping them alive; a shared one would
  // hide whether they are freed.
  std::weak_ptr<Tree::DeadableTreeRunnerWithFrame> watch = field().list().back();
  rig.step();
  ASSERT_EQ(item.owners.size(), 1u);
  ASSERT_EQ(audio.played().size(), 1u);
  EXPECT_EQ(audio.played()[0].address, "get.wav");
  std::weak_ptr<ItemGetSpot> spot = f.itemGetSpots.list().front();
  rig.step();
  EXPECT_TRUE(spot.expired()) << "a taken spot goes at its list's next run";
  EXPECT_EQ(field().list().size(), 1u) << "not before its frame passes 1";
  rig.step();
  EXPECT_TRUE(field().list().empty());
  // The field item is freed during this step, so the reference f must not be used from here on.
  rig.step();
  EXPECT_TRUE(watch.expired()) << "freed once the fight has advanced its last frame";
  EXPECT_EQ(audio.played().size(), 1u);
}

TEST_F(FieldItems, AFailedUseStaysForAnotherAllyButTheSameOneIsNotAskedAgain) {
  // The first use fails with the counter at 1, the second succeeds with it at 0. The item records
  // the asked owner either way, so the list shows refusals too.
  item.refusals = 1;
  a.at(1000, 2000);
  Drop d(item);
  FieldItemSubOwner& f = drop(d);
  // Frames 0, 4 and 8 all find the first ally on the spot, yet it is asked once. The next four
  // steps reach frame 12, where the second ally is asked.
  rig.step(9);
  EXPECT_EQ(item.owners, std::vector<Owner*>{&a});
  EXPECT_FALSE(spotOf(f)->alreadyGet);
  EXPECT_TRUE(audio.played().empty()) << "nothing taken, no sound";
  c.at(1000, 2000);
  rig.step(4);
  EXPECT_EQ(item.owners, (std::vector<Owner*>{&a, &c}));
  EXPECT_TRUE(spotOf(f)->alreadyGet);
  EXPECT_EQ(audio.played().size(), 1u);
}

TEST_F(FieldItems, AUserItemGoesToTheTransactionUserAndAnyOtherToTheToucher) {
  Item coin;
  coin.onUser = true;
  Drop coinDrop(coin), heartDrop(item);
  a.at(1000, 2000);
  drop(coinDrop);
  drop(heartDrop);
  rig.step();
  EXPECT_EQ(coin.users, std::vector<TransactionUser*>{rig.fight->txUser()});
  EXPECT_TRUE(coin.owners.empty());
  EXPECT_EQ(item.owners, std::vector<Owner*>{&a});
  EXPECT_TRUE(item.users.empty());
}

TEST_F(FieldItems, AnUnseenItemIsNeverTouchedButIsHandedOverDirectlyOnce) {
  item.visible = false;
  a.at(1000, 2000);
  Drop d(item);
  FieldItemSubOwner& f = drop(d);
  // Long enough for the checks on frames 0, 4 and 8, with the ally standing on the item
  // throughout.
  rig.step(12);
  EXPECT_TRUE(item.owners.empty());
  ASSERT_NE(spotOf(f), nullptr);
  // The unseen drop's box has its corners the wrong way round, so no overlap comes out and the
  // dummy centre stands for "no hit".
  EXPECT_EQ(spotOf(f)->isHitAndReturnCenter(&a).center, Dim3::DUMMY);

  c.at(9000, 2000);  // far away: a hand-over needs no overlap
  FieldItemSubOwner::handOverTo(field(), c);
  EXPECT_EQ(item.owners, std::vector<Owner*>{&c});
  EXPECT_TRUE(spotOf(f)->alreadyGet);
  EXPECT_EQ(audio.played().size(), 1u);
  spotOf(f)->onHit(&a, CuboidArea::HIT_DUMMY);
  EXPECT_EQ(item.owners.size(), 1u) << "a second hit after the take does nothing";
  rig.step(2);
  EXPECT_TRUE(field().list().empty());
}

TEST_F(FieldItems, ADropWithoutAPickUpSpotLeavesAfterItsSecondFrame) {
  // Leaves the item and the marker state to the base class, so no spot is ever made and nothing
  // holds the field item past its frame 1.
  struct Bare final : DropItem {
    bool isBadge() const override { return false; }
    std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& o) const override {
      return FieldItemSubOwner::create(*this, o);
    }
  } bare;
  OnePack pack;
  pack.drop = &bare;
  rig.fight->createItem(true, &pack, b);
  rig.step(2);
  EXPECT_EQ(field().list().size(), 1u);
  rig.step();
  EXPECT_TRUE(field().list().empty());
}

}  // namespace
}  // namespace hittest
