// A holder's run of a marker: caps, frames without a cap, and re-targeting.
#include <gtest/gtest.h>

#include <memory>

#include "../fight/fight_fixture.h"
#include "actions/pieces/markinger.h"
#include "actions/pieces/markinger_state.h"

namespace {

using OwnerState::JudgeObject;
using OwnerState::Markinger;
using OwnerState::MarkingerState;
using OwnerState::SpotSupplierWithJudge;

// Steps a MarkingerState by hand and compares the number of spots made with the number of frames
// run. The suppliers count their createSpot calls, and the test keeps a shared pointer to each so
// it can read the counts after the state has run. Totals are never reset, so a later expectation
// adds the new phase to the earlier ones.
struct CountingSupplier final : Hits::SpotSupplier {
  fight::CuboidArea ggetCuboidArea() const override { return fight::CuboidArea::DUMMY; }
  void createSpot(const fight::Attacker& attacker, const sys::KelvaneSoundFP*) const override {
    ++made;
    lastEnforcer = attacker.enforcer;
  }
  // Mutable because createSpot is const in the supplier interface and still has to record its
  // calls.
  mutable int made = 0;
  mutable fight::Owner* lastEnforcer = nullptr;
};

void runFrames(MarkingerState& state, int n) {
  for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(state);
}

TEST(MarkingerStateTest, ACapOfOneMakesOneSpotHoweverLongTheActionLasts) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  auto capped = std::make_shared<CountingSupplier>();
  auto free = std::make_shared<CountingSupplier>();
  auto once = SpotSupplierWithJudge::finishSkillSpot(capped);
  once->setCreateMaxNum(1);
  // The same pair objects go to the constructor and later to reflesh, so the cap must be counted
  // in the state and not used up on the shared pair.
  const MarkingerState::Pairs pairs{once, SpotSupplierWithJudge::finishSkillSpot(free)};
  MarkingerState state(JudgeObject{&o, nullptr}, pairs, o.ggetAsAttacker());
  runFrames(state, 5);
  EXPECT_EQ(capped->made, 1);
  EXPECT_EQ(free->made, 5) << "no cap: a spot every frame the judge holds";
  EXPECT_EQ(state.spotSupplierStates.list().size(), 1u) << "the capped state is gone";
  EXPECT_EQ(capped->lastEnforcer, &o);

  // A new action: the counts start again, so the capped pair fires once more.
  state.reflesh(JudgeObject{&o, nullptr}, pairs, o.ggetAsAttacker());
  runFrames(state, 3);
  EXPECT_EQ(capped->made, 2);
  // 5 frames before reflesh plus 3 after it.
  EXPECT_EQ(free->made, 8);
}

TEST(MarkingerStateTest, AJudgeThatDoesNotHoldMakesNothingAndMergeAddsPairs) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  auto supplier = std::make_shared<CountingSupplier>();
  bool open = false;
  // The gate is captured by reference, so setting open later changes the answer of a pair the
  // state already holds.
  auto gated = SpotSupplierWithJudge::hitspot([&open](fight::Owner&) { return open; }, supplier);
  MarkingerState state(JudgeObject{&o, nullptr}, {gated}, o.ggetAsAttacker());
  runFrames(state, 2);
  EXPECT_EQ(supplier->made, 0);
  open = true;
  runFrames(state, 1);
  EXPECT_EQ(supplier->made, 1);

  Markinger more(MarkingerState::Pairs{gated});
  state.merge(more);
  runFrames(state, 1);
  // After the merge the state holds the same pair twice, and both fire in one frame: 1 + 2 = 3.
  EXPECT_EQ(supplier->made, 3);
}

}  // namespace
