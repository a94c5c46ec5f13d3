// Common functions and their builders: each builder's piece and priorities,
// the mixed-argument rule, the pre-check, and how matching merges the pieces
// that count.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/aliases/action_aliases.h"
#include "actions/aliases/alias_common_func.h"
#include "trans_controls.h"

namespace {

using actions::ActionAliases;
using actions::AliasCommonFunc;
using actions::Dropper;
using actions::Markinger;
using fight::Move;
using fight::Owner;
using fight::Trans;
using input::ControlCommand;
using input::PressPushType;

using actiontest::Control;
using actiontest::controlsOf;

// Keeps the order of the entries, so a comparison with the result checks positions as well as
// names. The names are copied into strings and stay valid after the piece is gone.
std::vector<std::string> stateNamesOf(const Trans& t) {
  std::vector<std::string> out;
  for (const auto& e : t.transByStates.entries()) out.emplace_back(e.name);
  return out;
}

// Given as the apply condition where a test is about something else, so that a function's own
// pre-check alone decides whether it counts.
const fight::OwnerPred always = [](Owner&) { return true; };

// Reads each builder's piece directly, without asking whether the function counts, so no owner or
// keys are needed. A priority is the builder's base plus the control's index in its own piece: the
// charge attack starts at 31000, so A gets 31000 and B 31001.
TEST(ActionAliasesTest, ControlBuildersNumberFromZeroInTheirOwnPiece) {
  struct Case {
    const char* name;
    AliasCommonFunc::Ptr f;
    std::vector<Control> controls;
  };
  const std::vector<Case> cases{
      {"jumpTo", ActionAliases::jumpTo("AIR", always), {{"PRESS", "A_B", "AIR", 2000}}},
      {"pressUdfbTo",
       ActionAliases::pressUdfbTo("WALK", always),
       {{"PRESS", "UP", "WALK", 0},
        {"PRESS", "DOWN", "WALK", 1},
        {"PRESS", "FRONT", "WALK", 2},
        {"PRESS", "BACK", "WALK", 3}}},
      {"backTo", ActionAliases::backTo("STAND", always), {{"PUSH", "BACK", "STAND", 10000}}},
      {"dashableWhen", ActionAliases::dashableWhen(always), {{"DOUBLE_PUSH", "FRONT", "RUN", 20000}}},
      {"airDashableWhen",
       ActionAliases::airDashableWhen(always),
       {{"DOUBLE_PUSH", "FRONT", "AIR_DASH", 20000}}},
      {"standCartwheelWhen",
       ActionAliases::standCartwheelWhen(always),
       {{"DOUBLE_PUSH", "UP", "CARTWHEEL_STAND", 20000}, {"DOUBLE_PUSH", "DOWN", "CARTWHEEL_STAND", 20001}}},
      {"dashJumpCartwheelWhen",
       ActionAliases::dashJumpCartwheelWhen(always),
       {{"DOUBLE_PUSH", "UP", "CARTWHEEL_DJ", 20000}, {"DOUBLE_PUSH", "DOWN", "CARTWHEEL_DJ", 20001}}},
      {"chargeAttackableWhen",
       ActionAliases::chargeAttackableWhen(always, "A", "B"),
       {{"RELEASE", "A", "A", 31000}, {"RELEASE", "B", "B", 31001}}},
      {"standAttackableWhen",
       ActionAliases::standAttackableWhen(always),
       {{"PUSH", "A", "A", 11000}, {"PUSH", "B", "B", 11001}}},
      {"finishAttackableWhen",
       ActionAliases::finishAttackableWhen(always),
       {{"PUSH", "A", "FINISH_A", 11000}, {"PUSH", "B", "FINISH_B", 11001}}},
      {"dashFinishAttackableWhen",
       ActionAliases::dashFinishAttackableWhen(always),
       {{"PUSH", "A", "DASH_FINISH_A", 11000}, {"PUSH", "B", "DASH_FINISH_B", 11001}}},
      {"dashAttackable",
       ActionAliases::dashAttackable(always),
       {{"PUSH", "A", "DASH_A", 11000}, {"PUSH", "B", "DASH_B", 11001}}},
      {"jumpAttackable",
       ActionAliases::jumpAttackable(always),
       {{"PUSH", "A", "JUMP_A", 11000}, {"PUSH", "B", "JUMP_B", 11001}}},
      {"dashJumpAttackable",
       ActionAliases::dashJumpAttackable(always),
       {{"PUSH", "A", "DJ_A", 11000}, {"PUSH", "B", "DJ_B", 11001}}},
      {"landAttackable",
       ActionAliases::landAttackable(always),
       {{"PUSH", "A", "LAND_A", 11000}, {"PUSH", "B", "LAND_B", 11001}}},
      {"ownerGettableWhen",
       ActionAliases::ownerGettableWhen("GET", always),
       {{"PUSH", "A", "GET", 11000}, {"PUSH", "B", "GET", 11001}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(controlsOf(c.f->trans()), c.controls) << c.name;
    EXPECT_TRUE(stateNamesOf(c.f->trans()).empty()) << c.name;
    // Compares addresses, not contents: a function made without a movement piece must point at the
    // one shared EMPTY.
    EXPECT_EQ(&c.f->move(), &Move::EMPTY()) << c.name;
  }
}

// These builders give one transition by state and no control. The conditions of two of them are
// then tried at their limits on a real owner.
TEST(ActionAliasesTest, StateBuildersAndTheirConditions) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  struct Case {
    const char* name;
    AliasCommonFunc::Ptr f;
    const char* next;
  };
  // The checks below pick entries by position, cases[4] for rebagachaElapsedTo and cases[5] for
  // HPisUnder, so a new case belongs at the end.
  const std::vector<Case> cases{
      {"landOnlyOr", ActionAliases::landOnlyOr("AIR", always), "AIR"},
      {"airOnlyOr", ActionAliases::airOnlyOr("LAND", always), "LAND"},
      {"stoppedTo", ActionAliases::stoppedTo("STOP", always), "STOP"},
      {"elapsedTo", ActionAliases::elapsedTo(20, "STAND", always), "STAND"},
      {"rebagachaElapsedTo", ActionAliases::rebagachaElapsedTo(18, "REVERSE", always), "REVERSE"},
      {"HPisUnder", ActionAliases::HPisUnder(0, "DEAD_DOWN", always), "DEAD_DOWN"},
      {"mentalUnderTo", ActionAliases::mentalUnderTo(10, "KAGAMI", always), "KAGAMI"},
      {"actionIsKilledTo", ActionAliases::actionIsKilledTo("STAND", always), "STAND"},
      {"tto", ActionAliases::tto("GUARD", always), "GUARD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stateNamesOf(c.f->trans()), std::vector<std::string>{c.next}) << c.name;
    EXPECT_TRUE(controlsOf(c.f->trans()).empty()) << c.name;
  }
  // Asks the first transition's own predicate and leaves countsFor out, so the result shows the
  // condition stored in the piece and not the pre-check.
  const auto holds = [&](const AliasCommonFunc::Ptr& f) {
    return (*f->trans().transByStates.entries().at(0).pred)(o);
  };
  // HP at exactly the limit holds.
  o.hpNow = 0;
  EXPECT_TRUE(holds(cases[5].f));
  o.hpNow = 1;
  EXPECT_FALSE(holds(cases[5].f));
  // 18 frames x 200 / (speed 100 + 100) = 18 counted frames; each fresh push counts half a frame.
  o.spMax = 100;
  // Half a frame below the limit of 18 must still fail, which shows that the count is compared as
  // a fraction and not rounded up.
  o.state().rebagachableFrame = 17.5f;
  EXPECT_FALSE(holds(cases[4].f));
  o.state().rebagachableFrame = 18.0f;
  EXPECT_TRUE(holds(cases[4].f));
  // tto's condition is its apply condition.
  const auto never = ActionAliases::tto("GUARD", [](Owner&) { return false; });
  EXPECT_FALSE(holds(never));
}

// Movement builders fill the move piece and leave the transitions at the shared EMPTY. The sizes
// below tell how many controls a builder adds: four for movableWhen, two for movableUD, one each
// for jumping and hovering.
TEST(ActionAliasesTest, MovementBuilders) {
  const auto landing = ActionAliases::landingZis(-1, always);
  EXPECT_EQ(landing->move().landingZisOwnerZ, -1);
  EXPECT_EQ(&landing->trans(), &Trans::EMPTY());
  // A landing rule of -1 from the alias and +1 from the action sum to 0: the height is left.
  auto action = Move::move();
  action->setLandingZisOwnerZ(1);
  Move merged;
  merged.merge(landing->move()).merge(*action);
  EXPECT_EQ(merged.landingZisOwnerZ, 0);

  EXPECT_EQ(ActionAliases::initialDash(2.0, always)->move().vFunctions.size(), 1u);
  EXPECT_EQ(ActionAliases::gravityRate(0.5, always)->move().gFunctions.size(), 1u);
  EXPECT_EQ(ActionAliases::movableWhen(1.5, always)->move().ggetControls().size(), 4u);
  EXPECT_EQ(ActionAliases::movableUD(1.0, always)->move().ggetControls().size(), 2u);
  EXPECT_EQ(ActionAliases::jumpableWhen(always)->move().ggetControls().size(), 1u);
  EXPECT_EQ(ActionAliases::hoverable(always)->move().ggetControls().size(), 1u);
  // Each builder owns a fresh piece.
  EXPECT_NE(&ActionAliases::fricStan(always)->move(), &ActionAliases::fricStan(always)->move());
}

TEST(ActionAliasesTest, PiecesSortByKindTheLaterOfAKindWinning) {
  auto first = Trans::trn();
  first->always("A");
  auto second = Trans::trn();
  second->always("B");
  // Taken before the move below, which leaves the unique pointer empty.
  const Trans* secondSeen = second.get();
  // The arguments may come in any order because each is sorted by its type. The null is skipped,
  // and the second Trans replaces the first instead of being merged with it.
  const auto f = AliasCommonFunc::of(std::move(first), nullptr, std::move(second));
  EXPECT_EQ(&f->trans(), secondSeen);
  // Kinds not given keep their shared EMPTY pieces, which nothing changes.
  EXPECT_EQ(&f->move(), &Move::EMPTY());
  EXPECT_EQ(&f->markinger(), &Markinger::EMPTY());
  EXPECT_EQ(&f->dropper(), &Dropper::EMPTY());
  // A master piece handed by pointer is shared, not copied.
  Move shared;
  // The function doesn't take ownership here, so the piece has to outlive it. Declared earlier in
  // this scope, shared is destroyed after g.
  const auto g = AliasCommonFunc::of(&shared);
  EXPECT_EQ(&g->move(), &shared);
}

// The counter shows the order of the two questions. With A and B up the pre-check already fails,
// so the caller's condition must not run at all; once A is pushed it runs exactly once.
TEST(ActionAliasesTest, TheApplyConditionIsAskedOnlyAfterThePreCheck) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  int asked = 0;
  const auto attack = ActionAliases::standAttackableWhen([&asked](Owner&) {
    ++asked;
    return true;
  });
  EXPECT_FALSE(attack->countsFor(o));
  EXPECT_EQ(asked, 0);
  // Holding a key has no effect on the owner's view until run() advances the keys by a frame,
  // which turns the hold into a fresh push.
  o.keys().hold(input::KeyIndex::A, true);
  o.keys().run();
  EXPECT_TRUE(attack->countsFor(o));
  EXPECT_EQ(asked, 1);
}

// Covers which functions contribute, in which order their transitions land, and that the result is
// built in the caller's piece while the functions' own pieces stay as they were.
TEST(ActionAliasesTest, MatchingMergesWhatCountsAndKeepsStatePositions) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  bool late = true;
  // Later lines refer to these by index: 0 and 3 both lead to AIR, 2 never counts, 4 is the attack
  // and 5 the jump.
  const AliasCommonFunc::Table commons{AliasCommonFunc::List{
      ActionAliases::landOnlyOr("AIR", always),
      ActionAliases::stoppedTo("STOP", always),
      ActionAliases::elapsedTo(5, "NEVER_COUNTS", [](Owner&) { return false; }),
      ActionAliases::tto("AIR", [&late](Owner&) { return late; }),
      ActionAliases::standAttackableWhen(always),
      ActionAliases::jumpTo("JUMP", always),
  }};
  // Old content put in on purpose: matching has to clear the target first, so LEFTOVER must be
  // missing from the result.
  Trans into;
  into.always("LEFTOVER");
  AliasCommonFunc::matchTrans(commons, o, into);
  // A later function's transition to a present name takes its condition but keeps its place.
  EXPECT_EQ(stateNamesOf(into), (std::vector<std::string>{"AIR", "STOP"}));
  // Both names and place come from function 0, but the stored transition is the very one of
  // function 3, which came later in the list.
  EXPECT_EQ(into.transByStates.get("AIR"), commons.list()[3]->trans().transByStates.get("AIR"));
  // The attack functions do not count with A and B up; the jump keeps its own numbering.
  EXPECT_EQ(controlsOf(into), (std::vector<Control>{{"PRESS", "A_B", "JUMP", 2000}}));
  o.keys().hold(input::KeyIndex::B, true);
  o.keys().run();
  AliasCommonFunc::matchTrans(commons, o, into);
  // One pushed key brings in the whole piece, so A's control is there although only B is down. The
  // controls come out by rising priority, the jump's 2000 before the attack's 11000, although the
  // attack stands earlier in the list.
  EXPECT_EQ(controlsOf(into),
            (std::vector<Control>{
                {"PRESS", "A_B", "JUMP", 2000}, {"PUSH", "A", "A", 11000}, {"PUSH", "B", "B", 11001}}));
  // The master pieces are untouched.
  EXPECT_EQ(stateNamesOf(commons.list()[0]->trans()), std::vector<std::string>{"AIR"});
  EXPECT_EQ(controlsOf(commons.list()[4]->trans()).size(), 2u);

  Move move;
  // A null entry never counts.
  const AliasCommonFunc::Table moves{AliasCommonFunc::List{
      ActionAliases::landingZis(-1, always), nullptr,
      ActionAliases::landingZis(-1, [](Owner&) { return false; }), ActionAliases::landingZis(-1, always)}};
  // The null is skipped and the third entry's condition is false, so the two that count add up: -1
  // + -1 = -2.
  AliasCommonFunc::matchMove(moves, o, move);
  EXPECT_EQ(move.landingZisOwnerZ, -2);
}

TEST(ActionAliasesTest, GroundTestsAreTheTablesOwn) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  struct Case {
    double z;
    bool land, air;
  };
  // Exactly zero is land and above zero is air. Below zero neither holds, so one test can't stand
  // in for the negation of the other.
  for (const Case& c : {Case{0.0, true, false}, Case{0.5, false, true}, Case{-1.0, false, false}}) {
    o.at(100, 100, c.z);
    EXPECT_EQ(ActionAliases::IS_LAND()(o), c.land) << c.z;
    EXPECT_EQ(ActionAliases::IS_AIR()(o), c.air) << c.z;
  }
  // On raised ground at its landing height the owner is not "on the ground" for the table.
  o.spaceState->landingZ = 300;
  // Both tests look at z itself and not at its distance from landingZ, so standing at 300 on
  // ground of height 300 still reads as air.
  o.at(100, 100, 300);
  EXPECT_FALSE(ActionAliases::IS_LAND()(o));
  EXPECT_TRUE(ActionAliases::IS_AIR()(o));
}

// A pair builder returns the alias name with a predicate on the owner's keys. The second run()
// without a release separates the two kinds: the push has passed after one frame, while the press
// holds as long as the key is down.
TEST(ActionAliasesTest, PairBuilders) {
  fighttest::FightRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  o.keys().hold(input::KeyIndex::A, true);
  o.keys().run();
  const auto push = ActionAliases::pushA("A");
  const auto press = ActionAliases::pressA("A");
  EXPECT_EQ(push.first, "A");
  EXPECT_TRUE(push.second(o));
  EXPECT_FALSE(ActionAliases::pushB("B").second(o));
  o.keys().run();
  EXPECT_FALSE(push.second(o));
  EXPECT_TRUE(press.second(o));
}

}  // namespace
