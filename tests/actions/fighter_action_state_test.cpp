// A fighter's action state in a fight: the action's marker lays a live hit
// spot when the motion raises its hit label, the spot lands on the opponent in
// a fight step, and a new action starts the state over in place.
#include <gtest/gtest.h>

#include <memory>

#include "../fight/fighter_fixture.h"
#include "../motion/motion_fixture.h"
#include "actions/pieces/action_r.h"
#include "actions/state/fighter_action_state.h"
#include "actions/pieces/markinger.h"
#include "fight/hits/hit.h"
#include "fight/settlement/hit_spot.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/settlement/owner_hit_lists.h"
#include "fight/hits/power.h"

namespace {

using namespace fightertest;
using OwnerState::Markinger;
using OwnerState::SpotSupplierWithJudge;

// An action of the actions subsystem that plays a motion: a fighter action
// without the table's registration.
class PlayedAction final : public actions::ActionR {
 public:
  template <class... A>
  explicit PlayedAction(const motion::Motion* motion, A&&... args)
      : ActionR(nullptr, std::forward<A>(args)...), motion_(motion) {}
  const motion::Motion* motion() const override { return motion_; }

 private:
  const motion::Motion* motion_;
};

std::shared_ptr<Hits::Hit> punchOf(double punch) {
  return Hits::Hit::hit(Power::pow(punch, 0.0, 0.0),
                        JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr),
                        Hits::HitFunction::func([](Owner&, const Hits::HitSpotView&) { return false; }));
}

double hp(Fighter& f) {
  return f.fightStatusPack->changedValueOf(Status::HP);
}

struct Duel : ::testing::Test {
  motiontest::Body body;
  // Two frames of wind-up, then the hit label with a spark for one frame, then a long hold.
  std::unique_ptr<motion::Motion> motion =
      body.motion("===\nL0*st001*2\n===\nL0*st002*1*HIT;aura:spark, -, ho, x\n===\nL0*st003*30");
  PlayedAction punch{motion.get(), Markinger::markinger(SpotSupplierWithJudge::hitspot(punchOf(10)))};
  Hits::HitSpotServices hits;
  FighterRig rig;
  Fighter* a = nullptr;
  Fighter* b = nullptr;

  void SetUp() override {
    rig.services.given["PUNCH"] = &punch;
    rig.fight->hitServices = &hits;
    a = &rig.add(rig.screen.player);
    b = &rig.add(rig.screen.enemy);
    a->spaceState->p = arithmetic::Dim3(0, 0, 0);
    b->spaceState->p = arithmetic::Dim3(100, 0, 0);
  }
};

TEST_F(Duel, TheMotionsHitLabelLaysASpotThatLandsOnTheOpponentInAFightStep) {
  a->switchAction("PUNCH");
  ASSERT_EQ(a->fighterAction(), &punch);
  ASSERT_NE(a->fighterActionState()->motionState(), nullptr);
  const double before = hp(*b);
  ASSERT_GT(before, 0.0);
  // Frames 0 and 1 wind up; frame 2 raises "HIT" in the motion, which runs
  // after the marker state: no spot yet.
  rig.step(3);
  EXPECT_TRUE(a->hitLists().hitSpots.list().empty());
  EXPECT_DOUBLE_EQ(hp(*b), before);
  // Frame 3: the marker state sees the label's change and lays the spot into a's list.
  rig.step();
  ASSERT_EQ(a->hitLists().hitSpots.list().size(), 1u);
  EXPECT_DOUBLE_EQ(hp(*b), before);
  const std::shared_ptr<Hits::HitSpot> spot = a->hitLists().hitSpots.list().front();
  // The spot runs from the next frame on and lands once on b, who settles it in its own run.
  rig.step();
  EXPECT_EQ(spot->alreadyHitCountOf(b), 1);
  EXPECT_LT(hp(*b), before);
  const double afterHit = hp(*b);
  rig.step(5);
  EXPECT_DOUBLE_EQ(hp(*b), afterHit) << "one landing per owner per spot";
  EXPECT_EQ(a->hitLists().hitSpots.list().size(), 1u) << "the label stays: no second spot";
  EXPECT_DOUBLE_EQ(hp(*a), before) << "a's own spot never touches a";
}

TEST_F(Duel, ANewActionStartsTheSameStateOverWithTheNewActionsPieces) {
  a->switchAction("PUNCH");
  auto* state = dynamic_cast<actions::FighterActionState*>(a->actionState.get());
  ASSERT_NE(state, nullptr);
  const std::int32_t id = state->uniqueId;
  ASSERT_EQ(state->markingerState.spotSupplierStates.list().size(), 1u);
  rig.step(4);
  EXPECT_EQ(state->frame, 3) << "frames 0 to 3 ran; the next advance comes with the next step";
  a->actReset(*a, rig.services.aliasOf("STAND"));
  EXPECT_EQ(a->actionState.get(), state) << "one action state for the fighter's life";
  EXPECT_EQ(state->frame, 0);
  EXPECT_EQ(state->uniqueId, id + 1);
  EXPECT_TRUE(state->markingerState.spotSupplierStates.list().empty())
      << "the test table's STAND lays nothing";
  EXPECT_EQ(a->fighterActionState()->motionState(), nullptr) << "STAND has no motion";
  EXPECT_EQ(a->hitLists().hitSpots.list().size(), 1u) << "the punch's spot lives on by its own rules";
}

TEST_F(Duel, TheMotionsEffectsFireIntoTheActionsEffectManager) {
  motiontest::LogLines log;
  a->switchAction("PUNCH");
  auto* state = dynamic_cast<actions::FighterActionState*>(a->actionState.get());
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(a->actionState->effectFirer(), &state->effectManager) << "where a hit on a fires its effects";
  rig.step(3);  // frame 2 starts the spark's unit
  ASSERT_EQ(state->effectManager.effectCreatorFires.list().size(), 1u);
  EXPECT_FALSE(log.contains("SPARK"));
  rig.step();  // the firing runs in the next frame, into the fight (which has no such effect)
  EXPECT_EQ(log.count("no effect \"SPARK\""), 1);
  rig.step();
  EXPECT_TRUE(state->effectManager.effectCreatorFires.list().empty()) << "dropped once fired";
}

TEST(FighterActionStateHits, ALandedHitsKillerJoinsTheAttackersRunningAction) {
  motiontest::Body body;
  const auto motion = body.motion("===\nL0*st001*1*HIT\n===\nL0*st002*30");
  std::shared_ptr<const Killer> killNow = Killer::killer({[](Owner&) { return true; }});
  auto hit = Hits::Hit::hit(
      Power::pow(10.0, 0.0, 0.0), JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr),
      Hits::HitFunction::func([](Owner&, const Hits::HitSpotView&) { return false; }), killNow);
  PlayedAction punch{motion.get(), Markinger::markinger(SpotSupplierWithJudge::hitspot(hit))};
  Hits::HitSpotServices hits;
  FighterRig rig;
  rig.services.given["PUNCH"] = &punch;
  rig.fight->hitServices = &hits;
  Fighter& a = rig.add(rig.screen.player);
  Fighter& b = rig.add(rig.screen.enemy);
  a.spaceState->p = arithmetic::Dim3(0, 0, 0);
  b.spaceState->p = arithmetic::Dim3(100, 0, 0);
  a.switchAction("PUNCH");
  rig.step(2);  // label in frame 0, spot laid in frame 1
  ASSERT_EQ(a.hitLists().hitSpots.list().size(), 1u);
  EXPECT_FALSE(a.actionState->isKilled) << "the action's own killer never holds";
  // Frame 2: a's spots run before its action state, so the spot lands and the
  // merged kill condition holds in that same run.
  rig.step();
  ASSERT_EQ(a.hitLists().hitSpots.list().front()->alreadyHitCountOf(&b), 1);
  EXPECT_TRUE(a.actionState->isKilled);
}

TEST(FighterActionStateServices, AFightWithoutFighterServicesCannotMakeAFighterAct) {
  FighterRig rig;
  rig.screen.fighterTables = nullptr;
  EXPECT_THROW(rig.add(rig.screen.player), core::IllegalStateException);
}

}  // namespace
