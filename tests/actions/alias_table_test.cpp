// The alias common-function table as a state machine: what a standing,
// airborne, guarding or knocked fighter may go to, and when a defeated one
// drops items.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/pieces/dropper.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/other_state.h"
#include "fight/seams/finish_skill_spot_view.h"
#include "fight/transitions/trans.h"
#include "trans_controls.h"

namespace {

using actions::Dropper;
using actions::FighterActionAlias;
using fight::Owner;
using fight::Trans;
using input::ControlCommand;
using input::PressPushType;

using actiontest::Control;
using actiontest::controlsOf;
// The whole tuple is compared, so an entry with the right target but another priority counts as
// absent.
bool has(const std::vector<Control>& all, const Control& c) {
  for (const Control& x : all)
    if (x == c) return true;
  return false;
}

// Both checks say yes to every owner, which leaves the listing of the spot as the only thing that
// decides whether a finish is possible.
struct Reach final : fight::FinishSkillSpotView {
  bool hitCheck(const Owner&) const override { return true; }
  bool hitCheck(const Owner&, const fight::CuboidArea&) const override { return true; }
};

// The rig is declared first because both fighters are references obtained from it, and members are
// initialised in declaration order. The fighters stand on opposite sides, so a spot listed by foe
// is an opponent's spot for me.
struct Table : ::testing::Test {
  fighttest::FightRig rig;
  fighttest::TestOwner& me = rig.add(rig.screen.player);
  fighttest::TestOwner& foe = rig.add(rig.screen.enemy);
  Reach reach;
  void SetUp() override {
    // Attack entries are asked only while A or B is held.
    me.keys().hold(input::KeyIndex::A, true);
    rig.step();
  }
  void onFinishSpot() { foe.listReachSpots({&reach}); }
  std::vector<Control> controls(const FighterActionAlias& alias) {
    // A new Trans is filled on each call, so the answer reflects the fighter's keys, badges and
    // spots at that moment.
    Trans t;
    alias.matchTrans(me, t);
    return controlsOf(t);
  }
  // Whether the merged state map holds the target's condition now.
  bool stateHolds(const FighterActionAlias& alias, std::string_view next) {
    Trans t;
    alias.matchTrans(me, t);
    for (const auto& e : t.transByStates.entries())
      if (e.name == next) return (*e.pred)(me);
    // A missing entry also gives false. A test that expects false therefore needs a later true for
    // the same pair to show that the entry exists, as the guard test does at frame 8.
    return false;
  }
};

TEST_F(Table, AStandingFighterWalksRunsAndAttacksOrFinishesOnAnOpponentsSpot) {
  const auto stand = controls(FighterActionAlias::STAND);
  for (const Control& c : {Control{"PRESS", "UP", "WALK", 0}, Control{"PRESS", "DOWN", "WALK", 1},
                           Control{"PRESS", "FRONT", "WALK", 2}, Control{"PRESS", "BACK", "WALK", 3},
                           Control{"DOUBLE_PUSH", "FRONT", "RUN", 20000}, Control{"PUSH", "A", "A", 11000},
                           Control{"PUSH", "B", "B", 11001}})
    EXPECT_TRUE(has(stand, c)) << std::get<2>(c) << " " << std::get<3>(c);
  // With no spot listed, pushing A leads to the plain attack only.
  EXPECT_FALSE(has(stand, {"PUSH", "A", "FINISH_A", 11000}));
  EXPECT_FALSE(has(stand, {"DOUBLE_PUSH", "UP", "CARTWHEEL_STAND", 20000})) << "no CARTWHEEL badge";
  // A fighter who already walks is not offered a new start of the same walk.
  EXPECT_FALSE(has(controls(FighterActionAlias::WALK), {"PRESS", "UP", "WALK", 0}));

  onFinishSpot();
  const auto finishing = controls(FighterActionAlias::STAND);
  EXPECT_TRUE(has(finishing, {"PUSH", "A", "FINISH_A", 11000}));
  // The finish takes over the same push at the same priority, 11000, so the plain attack has to
  // leave the table instead of competing with it.
  EXPECT_FALSE(has(finishing, {"PUSH", "A", "A", 11000})) << "FINISH_NG and FINISH_OK exclude each other";
}

// Unlike on the ground, both entries for A stay in the table in the air. Their priorities are
// equal, so only their order tells them apart, and the exact vector comparison fails if the two
// are swapped.
TEST_F(Table, InTheAirTheFinishingPushComesLaterAndWinsTheTie) {
  onFinishSpot();
  Trans t;
  FighterActionAlias::AIR.matchTrans(me, t);
  std::vector<std::string> pushA;
  for (const Trans::Control* e : t.controls.list(PressPushType::PUSH, ControlCommand::A)) {
    EXPECT_EQ(e->priority, 11000) << e->next;
    pushA.push_back(e->next);
  }
  EXPECT_EQ(pushA, (std::vector<std::string>{"JUMP_A", "FINISH_A"}));
}

TEST_F(Table, GuardAndBendBackWaitForTheirFramesEvenOnceStopped) {
  // A zero speed meets a plain "has stopped" condition, so a false answer below can come only from
  // the elapsed frames.
  me.spaceState->v = fight::Speed();  // stopped
  me.state().frame = 3;
  // Both counters are set together, to 3 and later to 8. The first is too early and the second
  // late enough for both aliases; the exact limits in between are not fixed by this test.
  me.state().rebagachableFrame = 3;
  EXPECT_FALSE(stateHolds(FighterActionAlias::GUARD, "STAND"))
      << "the elapsed entry replaces the stopped one";
  EXPECT_FALSE(stateHolds(FighterActionAlias::BEND_BACK, "STAND"));
  me.state().frame = 8;
  me.state().rebagachableFrame = 8;
  EXPECT_TRUE(stateHolds(FighterActionAlias::GUARD, "STAND"));
  EXPECT_TRUE(stateHolds(FighterActionAlias::BEND_BACK, "STAND"));
  // Without guard accumulation no direction leads out of the guard.
  EXPECT_FALSE(has(controls(FighterActionAlias::GUARD), {"PRESS", "UP", "REVERSE_SPIN", 0}));
  // Only the accumulation changes between the two checks, so it alone opens the way from the guard
  // into the spin.
  me.otherState->guardAccumlation = 8;
  EXPECT_TRUE(has(controls(FighterActionAlias::GUARD), {"PRESS", "UP", "REVERSE_SPIN", 0}));
}

TEST_F(Table, ADefeatedFighterDropsAtDeadFramesZeroSixtyAndNinetyNine) {
  Dropper d;
  FighterActionAlias::DEAD_DOWN.matchDropper(me, d);
  // The sizes are asserted, not just expected, because element 0 of each list is used right after.
  ASSERT_EQ(d.downDropJudgers.size(), 1u);
  ASSERT_EQ(d.deadDropJudgers.size(), 1u);
  // These are references into d, which has to stay alive and unchanged while they are called.
  const auto& down = d.downDropJudgers[0]->judge;
  const auto& dead = d.deadDropJudgers[0]->judge;
  // The judge is asked while deadState is still null, so it must test the pointer before reading a
  // frame.
  EXPECT_FALSE(down(me)) << "no death state, no drop";
  me.deadState = std::make_unique<fight::DeadState>(&me);
  const std::vector<std::tuple<int, bool, bool>> frames{
      {0, true, false}, {30, false, false}, {60, true, false}, {99, false, true}, {120, false, false}};
  // Frames 30 and 120 lie between and after the drop frames and must give nothing. Frame 99
  // belongs to the dead list alone, so the two kinds of drop never fall on one frame here.
  for (const auto& [f, downDrop, deadDrop] : frames) {
    me.deadState->frame = f;
    EXPECT_EQ(down(me), downDrop) << f;
    EXPECT_EQ(dead(me), deadDrop) << f;
  }
  // The death state was given a pointer to this fighter, and it is removed before the fixture
  // takes the fighter down.
  me.deadState.reset();
}

}  // namespace
