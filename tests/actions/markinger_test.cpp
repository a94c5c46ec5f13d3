// Markers and droppers as master data: the pairs' judges and sounds, caps,
// and merging into a fresh holder without touching the shared pieces.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/aliases/action_aliases.h"
#include "actions/pieces/dropper.h"
#include "actions/pieces/markinger.h"
#include "body/joint_library.h"
#include "fight/stats/status.h"

namespace {

using actions::Dropper;
using OwnerState::JudgeObject;
using OwnerState::Markinger;
using OwnerState::SpotSupplierWithJudge;

// Checks markers and droppers as plain data, without running an action. The suppliers make no spot
// and serve mostly as identities: tests pass them in and look for the same pointers in the result.
// Pairs are asked directly through judge and hitSe, with and without an owner. The merge tests
// check the receiver and also the shared source, which has to keep its size because other holders
// use it.
struct Supplier : Hits::SpotSupplier {
  fight::CuboidArea ggetCuboidArea() const override { return fight::CuboidArea::DUMMY; }
  void createSpot(const fight::Attacker&, const sys::KelvaneSoundFP*) const override {}
};
// Derived from Supplier so that a type filter can be tested: streamOf<Supplier> finds both kinds,
// streamOf<OtherSupplier> only this one.
struct OtherSupplier final : Supplier {};

// A live spot as a hit function sees it: its frame counter.
struct SpotFrame final : Tree::TreeRunnerWithFrame {
  // Nothing advances this spot by itself; the test writes frame directly.
  void run() override {}
  Tree::Children ggetChildren() override { return {}; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
};

TEST(MarkingerTest, JudgesAndSounds) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  auto hit = std::make_shared<Supplier>();
  const JudgeObject withOwner{&o, nullptr};
  // A judge object without an owner, the form used here for items.
  const JudgeObject item{};

  // The hit-label judge needs an owner whose label just changed (this one's never does).
  const auto labelled = SpotSupplierWithJudge::hitspot(hit);
  EXPECT_FALSE(labelled->judge(withOwner));
  EXPECT_FALSE(labelled->judge(item));
  EXPECT_EQ(labelled->hitSe(withOwner), nullptr);
  // 0 means no cap, not zero spots: an uncapped pair goes on firing on each frame its judge holds.
  EXPECT_EQ(labelled->createMaxNum, 0);

  int asked = 0;
  const auto counted = SpotSupplierWithJudge::hitspot(
      [&asked](fight::Owner&) {
        ++asked;
        return true;
      },
      hit);
  EXPECT_TRUE(counted->judge(withOwner));
  // Without an owner a conditional judge does not hold, and its condition is not asked.
  EXPECT_FALSE(counted->judge(item));
  // Two judge calls but one question: the call without an owner returned false before reaching the
  // lambda.
  EXPECT_EQ(asked, 1);

  const auto reach = SpotSupplierWithJudge::finishSkillSpot(hit);
  reach->setCreateMaxNum(1);
  EXPECT_TRUE(reach->judge(item));
  EXPECT_TRUE(reach->judge(withOwner));
  EXPECT_EQ(reach->hitSe(item), nullptr);
  EXPECT_EQ(reach->createMaxNum, 1);

  // Only the address matters here. The test hands it in and expects the same pointer back from
  // hitSe.
  const auto* sound = reinterpret_cast<const sys::KelvaneSoundFP*>(&asked);
  const auto pickUp = SpotSupplierWithJudge::itemSpot(hit, sound);
  EXPECT_TRUE(pickUp->judge(item));
  EXPECT_EQ(pickUp->hitSe(item), sound);
  EXPECT_FALSE(SpotSupplierWithJudge::hitspotWhenHostPoseIs("pose", hit)->judge(withOwner));
}

TEST(MarkingerTest, MergeAppendsIntoTheReceiverOnly) {
  auto a = std::make_shared<Supplier>();
  auto b = std::make_shared<OtherSupplier>();
  const auto shared =
      Markinger::markinger(SpotSupplierWithJudge::hitspot(a), SpotSupplierWithJudge::hitspot(b));
  Markinger holder;
  // merge returns the receiver, so calls chain. 2 pairs + 0 from EMPTY + 2 again makes 4;
  // duplicates are kept.
  holder.merge(*shared).merge(Markinger::EMPTY()).merge(*shared);
  EXPECT_EQ(holder.spotSupplierWithJudges.size(), 4u);
  EXPECT_EQ(shared->spotSupplierWithJudges.size(), 2u);
  // EMPTY is shared, so it must still be empty after having been merged into a holder.
  EXPECT_TRUE(Markinger::EMPTY().spotSupplierWithJudges.empty());
  // Compared by pointer: merging passes on the same supplier b twice and does not clone it.
  EXPECT_EQ(holder.streamOf<OtherSupplier>(), (std::vector<const OtherSupplier*>{b.get(), b.get()}));
  EXPECT_EQ(holder.streamOf<Supplier>().size(), 4u);
  holder.reset();
  EXPECT_TRUE(holder.spotSupplierWithJudges.empty());
}

TEST(MarkingerTest, TheStandardHitMarker) {
  // The first three numbers come back as the PP, KP and EP power units, and the last one, 3, is
  // the deadFrame tested below. The 1, 0, 2 after the speed base scale it per axis: with 56 per
  // unit they give the speed (56, 0, 112).
  const auto m = Markinger::hitspot("KICK", 10, 20, 5, fight::AwayLevel::BLOW_OFF, fight::SpeedBase::zzz(), 1,
                                    0, 2, &body::JointLibraryKey::TOE_R, fight::HitAreaSize::S_400, 3);
  ASSERT_EQ(m->spotSupplierWithJudges.size(), 1u);
  const SpotSupplierWithJudge& pair = *m->spotSupplierWithJudges[0];
  EXPECT_EQ(pair.createMaxNum, 0);
  const auto hits = m->streamOf<Hits::Hit>();
  // Must stop the test on failure, since hits[0] is dereferenced next.
  ASSERT_EQ(hits.size(), 1u);
  const Hits::Hit& hit = *hits[0];
  EXPECT_EQ(hit.power.powerUnits(&fight::Status::PP)->value, 10);
  EXPECT_EQ(hit.power.powerUnits(&fight::Status::KP)->value, 20);
  EXPECT_EQ(hit.power.powerUnits(&fight::Status::EP)->value, 5);
  ASSERT_NE(hit.away, nullptr);
  EXPECT_EQ(hit.away->level, &fight::AwayLevel::BLOW_OFF);
  const fight::StaticAway* away = hit.away->asStaticAway();
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(away->speed.xyz(), arithmetic::Dim3(56, 0, 112));
  EXPECT_EQ(hit.area->joint, &body::JointLibraryKey::TOE_R);
  EXPECT_EQ(hit.ggetCuboidArea().RB(), fight::HitAreaSize::S_400.RB());
  // The spot tests on frames 0 .. deadFrame - 1.
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  SpotFrame spot;
  // With deadFrame 3, frame 2 is the last live one and frame 3 the first dead one.
  for (const auto& [frame, dead] : {std::pair{0, false}, std::pair{2, false}, std::pair{3, true}}) {
    spot.frame = frame;
    EXPECT_EQ(hit.function->deadPredicate(o, spot), dead) << frame;
  }
  // The "HIT" form, and deadFrame 0: dead before its first test.
  const auto plain = Markinger::hitspot(1, 0, 0, fight::AwayLevel::BEND_BACK, fight::SpeedBase::zzz(), 0, 0,
                                        0, nullptr, fight::HitAreaSize::M_600, 0);
  // The loop above left the frame at 3. It has to go back to 0, or the next check would not show
  // that deadFrame 0 is dead from the start.
  spot.frame = 0;
  EXPECT_TRUE(plain->streamOf<Hits::Hit>()[0]->function->deadPredicate(o, spot));
}

TEST(MarkingerTest, TheFinishSkillSpotFunction) {
  auto reach = std::make_shared<Supplier>();
  // The lambda is not the pair's judge: further down the pair holds for a JudgeObject without an
  // owner, which a conditional hitspot refuses.
  const auto f = actions::ActionAliases::createFinishSkillSpot([](fight::Owner&) { return true; }, reach);
  EXPECT_EQ(&f->move(), &fight::Move::EMPTY());
  EXPECT_EQ(&f->trans(), &fight::Trans::EMPTY());
  ASSERT_EQ(f->markinger().spotSupplierWithJudges.size(), 1u);
  const auto& pair = *f->markinger().spotSupplierWithJudges[0];
  EXPECT_EQ(pair.spotSupplier.get(), reach.get());
  // The cap of 1 is set by createFinishSkillSpot itself; a bare finishSkillSpot pair has none
  // until setCreateMaxNum is called.
  EXPECT_EQ(pair.createMaxNum, 1);
  EXPECT_TRUE(pair.judge(JudgeObject{}));
  const fight::CuboidArea& box = actions::ActionAliases::FINISH_SKILL_SPOT_AREA;
  // LT holds the larger z, so the box runs from z 1000 down to 0, with x from -1000 to 1000 and y
  // from -200 to 200.
  EXPECT_EQ(box.LT(), arithmetic::Dim3(-1000, -200, 1000));
  EXPECT_EQ(box.RB(), arithmetic::Dim3(1000, 200, 0));
}

TEST(DropperTest, MergeAppendsBothLists) {
  const auto down = Dropper::DropJudger::dip([](fight::Owner&) { return true; });
  // The condition may be null here because this test compares judges by pointer and never asks
  // them.
  const auto dead = Dropper::DropJudger::dip(nullptr);
  const auto master = Dropper::dropper(down, dead);
  // A null judge adds no entry: after both merges the dead list still has only the one from
  // master.
  const auto downOnly = Dropper::dropper(down, nullptr);
  Dropper holder;
  holder.merge(*master).merge(*downOnly).merge(Dropper::EMPTY());
  // The same judge appears twice, since merging appends without removing duplicates.
  EXPECT_EQ(holder.downDropJudgers, (std::vector<Dropper::Judge>{down, down}));
  EXPECT_EQ(holder.deadDropJudgers, (std::vector<Dropper::Judge>{dead}));
  EXPECT_EQ(master->downDropJudgers.size(), 1u);
  EXPECT_EQ(down->createMaxNum, 0);
  EXPECT_TRUE(Dropper::EMPTY().downDropJudgers.empty());
}

}  // namespace
