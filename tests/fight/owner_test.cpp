/*
 * Drives fighters through a small fight and checks how they name themselves, choose and switch
 * actions, read keys and query each other. Most tests add owners to a team of a FightRig, with or
 * without action maps, set state directly or through rig.step(), then read the public state back.
 * One step is one frame, and the order of work inside it decides many expected values: queued
 * orders run ahead of the action state, and a spent order is let go a frame after it ran. Maps
 * refer to candidates by raw pointer, so the tests compare actions by address.
 */
#include <gtest/gtest.h>

#include "body/parts_library.h"
#include "fight/base/consumer_with_priority.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"
#include "fight_fixture.h"

namespace fighttest {
namespace {

using input::KeyIndex;

// The number in the prefix wraps at 400, so the owner at index 400 gets 400 mod 400 = 0 and shares
// "owner0" with the first one. The area, weapon, shade, mark and body part keys are that prefix
// plus a suffix, so they are shared as well.
TEST(OwnerTest, RenderKeysWrapAfterFourHundredOwners) {
  FightRig rig;
  std::vector<std::string> keys;
  for (int i = 0; i < 401; ++i) keys.push_back(rig.add(rig.screen.player, {}, false).uniqueKey);
  EXPECT_EQ(keys[0], "owner0");
  EXPECT_EQ(keys[399], "owner399");
  EXPECT_EQ(keys[400], "owner0");
  const TestOwner& o = *rig.owners[400];
  EXPECT_EQ(o.uniqueKeyArea, "owner0area");
  EXPECT_EQ(o.uniqueKeyWep, "owner0wep");
  EXPECT_EQ(o.uniqueKeyShade, "owner0shade");
  EXPECT_EQ(o.uniqueKeyPlayerMark, "owner0playerMark");
  EXPECT_EQ(o.uniqueKeyPpiOf(body::PartsLibraryKey::HEAD), "owner0HEAD");
  // Another boot counts from the start again.
  FightRig other;
  EXPECT_EQ(other.add(other.screen.player).uniqueKey, "owner0");
}

TEST(OwnerTest, StartsAtARandomSpotAroundTwoThousand) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // The spot is random, so the test can only pin a half-open range: 2000 itself passes, 2500 does
  // not. Height is not random and must be exactly 0.
  EXPECT_GE(o.p().x(), 2000.0);
  EXPECT_LT(o.p().x(), 2500.0);
  EXPECT_GE(o.p().y(), 2000.0);
  EXPECT_LT(o.p().y(), 2500.0);
  EXPECT_EQ(o.p().z(), 0.0);
  EXPECT_EQ(o.host, &o);
  EXPECT_EQ(o.state().label, "stand");
}

// The expected result is an index because the candidates do not exist until the loop builds them
// from the row.
struct FindActCase {
  const char* name;
  std::vector<std::pair<std::int32_t, bool>> candidates;  // priority, predicate holds
  int expected;                                           // index, -1 for none
};

// A larger number wins, so among negative priorities -300 beats -800. If no predicate holds, the
// first candidate is still returned; null comes back only when the action has no list.
TEST(OwnerTest, FindActTakesTheHighestHoldingPriorityTheFirstOfEqualsElseTheFirst) {
  const FindActCase cases[] = {
      {"nearest reach wins", {{-999999, true}, {-300, true}, {-800, true}}, 1},
      {"equal priorities: the earlier", {{-999999, true}, {-300, true}, {-300, true}}, 1},
      {"only holding candidates count", {{-999999, false}, {-300, false}, {-800, true}}, 2},
      {"none holds: the first", {{-999999, false}, {-300, false}}, 0},
      {"no candidates: none", {}, -1},
  };
  for (const FindActCase& c : cases) {
    // The map stores raw pointers, so each candidate lives in its own heap block, where its
    // address survives the vector growing.
    std::vector<std::unique_ptr<Candidate>> owned;
    Map plane;
    plane.lists["INITIAL"] = {nullptr};
    for (auto [priority, holds] : c.candidates) {
      // The init-capture copies the flag into the predicate, which is called after this loop's
      // binding has gone out of scope.
      owned.push_back(std::make_unique<Candidate>("c", priority, [holds = holds](Owner&) { return holds; }));
      plane.lists["A"].push_back(owned.back().get());
    }
    if (c.candidates.empty()) plane.lists.erase("A");
    FightRig rig;
    Candidate initial("i", 0, [](Owner&) { return true; });
    plane.lists["INITIAL"] = {nullptr, &initial};
    TestOwner& o = rig.add(rig.screen.player, {&plane});
    const ActionWithAas* found = o.findAct(&A_ATTACK);
    const ActionWithAas* expected =
        c.expected < 0 ? nullptr : owned[static_cast<std::size_t>(c.expected)].get();
    EXPECT_EQ(found, expected) << c.name;
    // hasAction agrees with findAct rather than with the predicates: it is true for the row where
    // none holds, since the first candidate is the fallback there.
    EXPECT_EQ(o.hasAction(&A_ATTACK), expected != nullptr) << c.name;
  }
}

TEST(OwnerTest, ASkillUsesItsSpecialFormExactlyWhileTheGaugeIsFull) {
  Candidate plain("plain", 0, [](Owner&) { return true; });
  Candidate special("special", 0, [](Owner&) { return true; });
  Map plane, specialMap;
  plane.lists["INITIAL"] = {&plain};
  plane.lists["A"] = {&plain};
  specialMap.lists["A"] = {&special};
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player, {&plane, &specialMap});
  struct Case {
    double gauge;
    const ActionType* type;
  };
  // 99.99 shows that the gauge is not rounded up to full, and 150 that the test is "at least 100",
  // not equality.
  for (const Case& c : {Case{0, &ActionType::PLANE}, Case{99.99, &ActionType::PLANE},
                        Case{100, &ActionType::SPECIAL}, Case{150, &ActionType::SPECIAL}}) {
    o.gauge = c.gauge;
    EXPECT_EQ(&o.currentActionType(&A_ATTACK), c.type) << c.gauge;
    EXPECT_EQ(o.findAct(&A_ATTACK), c.type == &ActionType::SPECIAL ? &special : &plain) << c.gauge;
  }
  // An alias without a special form, or without a command, stays PLANE.
  o.gauge = 100;
  EXPECT_EQ(&o.currentActionType(&STAND), &ActionType::PLANE);
}

TEST(OwnerTest, AnActionChosenInFrameNTakesEffectInFrameNPlusOneAtFrameZero) {
  Candidate stand("stand", 0, [](Owner&) { return true; });
  Candidate attack("attack", 0, [](Owner&) { return true; });
  Map plane;
  plane.lists["INITIAL"] = {&stand};
  plane.lists["A"] = {&attack};
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player, {&plane});
  std::vector<std::string> seen;
  // The hook logs before it queues the order, so the deciding frame still appears as stand@2.
  o.state().onRun = [&](Owner& me) {
    auto& st = static_cast<TestOwner&>(me).state();
    seen.push_back(st.label + "@" + std::to_string(st.frame));
    // The transition state decides in the owner's third frame.
    if (me.frame == 2 && st.label == "stand") me.order([](Owner& who) { who.actReset(who, &A_ATTACK); });
  };
  rig.step(5);
  // The order is queued during step 3 and runs in step 4. The order list is the owner's first
  // child and the action state a later one, so the reset comes before the state runs and attack@0
  // is logged in that same step.
  EXPECT_EQ(seen, (std::vector<std::string>{"stand@0", "stand@1", "stand@2", "attack@0", "attack@1"}));
  EXPECT_TRUE(o.ownerOrders.list().empty());
  EXPECT_EQ(o.actResets, 2);
}

TEST(OwnerTest, ADroppedOrderStaysValidUntilTheFightHasAdvancedIt) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  rig.step();
  int runs = 0;
  // The order is built by hand so that a weak pointer can follow its lifetime. It must be moved
  // into the list: a strong reference left in the test would keep it from expiring.
  auto order = std::make_shared<OwnerOrder>(&o, [&runs](Owner&) { ++runs; });
  std::weak_ptr<OwnerOrder> watch = order;
  o.ownerOrders.list().push_back(std::move(order));
  rig.step();
  // Run and dropped from the owner's list, but still waiting for its frame advance.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(o.ownerOrders.list().empty());
  // Must be an ASSERT, because the next check dereferences lock(), which is null once the order
  // has expired.
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(watch.lock()->frame, 0);
  rig.step();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(runs, 1);
}

TEST(OwnerTest, ASpentOrderServesTheNextOneAndLetsItsProcedureGoOnceRun) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  rig.step();
  int runs = 0;
  // A shared value captured by the procedure shows when the procedure itself is destroyed. After
  // held.reset() the captured copy is the sole owner, so heldWatch expires together with it.
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> heldWatch = held;
  o.order([&runs, held](Owner&) { ++runs; });
  held.reset();
  // Kept for comparing addresses, to tell a reused order object from a new one.
  const OwnerOrder* first = o.ownerOrders.list().front().get();
  rig.step();
  // Run: what its procedure held is gone, though the order still waits for its frame advance.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(heldWatch.expired());
  // Queued while the first still waits: a second order.
  o.order([&runs](Owner&) { runs += 10; });
  EXPECT_NE(o.ownerOrders.list().front().get(), first);
  rig.step();
  // The orders add 1, 10 and 100, so the sum shows which ran and how often: 11 here, and 111 at
  // the end, mean once each.
  EXPECT_EQ(runs, 11);
  // Both advanced and let go by now: the next order is the first one again, from frame 0.
  o.order([&runs](Owner&) { runs += 100; });
  EXPECT_EQ(o.ownerOrders.list().front().get(), first);
  EXPECT_EQ(o.ownerOrders.list().front()->frame, 0);
  rig.step();
  EXPECT_EQ(runs, 111);
}

TEST(OwnerTest, ActResetForAnAliasWithoutActionIsAMisuse) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  // Unlike findAct, which answers null for a missing action, actReset throws.
  EXPECT_THROW(o.actReset(o, &KAGAMI), core::IllegalStateException);
}

TEST(OwnerTest, GuardAccumulationGrowsWhileGuardingAndShrinksToZero) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  std::vector<std::int32_t> accum;
  for (int i = 0; i < 8; ++i) {
    // The alias is set by hand before each step: three guarding frames count up to 3, three others
    // bring it back to 0, and the last two show it stays there.
    o.state().alias = i < 3 ? &GUARD : &STAND;
    rig.step();
    accum.push_back(o.otherState->guardAccumlation);
  }
  EXPECT_EQ(accum, (std::vector<std::int32_t>{1, 2, 3, 2, 1, 0, 0, 0}));
  // The accumulation is 0 by now, so the comparison includes equality: 0 reaches 0 but not 1.
  EXPECT_TRUE(o.guardAccumIsUpper(0));
  EXPECT_FALSE(o.guardAccumIsUpper(1));
}

TEST(OwnerTest, ChildrenRunInTheirFixedOrderAndAbsentOnesAreSkipped) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  const Tree::Children children = o.ggetChildren();
  // Absent children keep their slot as a null pointer, so the indices below stay the same
  // whichever parts exist.
  ASSERT_EQ(children.size(), 18u);
  EXPECT_EQ(children[0], &o.ownerOrders);
  EXPECT_EQ(children[1], o.keyState.get());
  EXPECT_EQ(children[2], o.spaceState.get());
  EXPECT_EQ(children[3], nullptr);  // alive: no death state
  EXPECT_EQ(children[4], o.flagManager.get());
  EXPECT_EQ(children[5], o.otherState.get());
  EXPECT_EQ(children[8], o.actionState.get());
  EXPECT_EQ(children[16], &o._effectorStates);
  ScriptedKeys script;
  o.ssetInterceptedKeyState(&script);
  // The intercepting state takes over the slot of the owner's own key state instead of being added
  // beside it.
  EXPECT_EQ(o.ggetChildren()[1], &script);
  o.deadState = std::make_unique<DeadState>(&o);
  EXPECT_EQ(o.ggetChildren()[3], o.deadState.get());
  rig.step(101);
  EXPECT_TRUE(o.isDeadWaiting());
}

// ------------------------------------------------------------ key predicates

TEST(KeyPredicateTest, PushPressAndReleaseAfterAHold) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  struct Row {
    bool push, press, justRest5;
    std::int32_t charge, chargeFormer;
  };
  std::vector<Row> rows;
  // Held on frames 1 to 5, let go on frame 6.
  for (int f = 1; f <= 7; ++f) {
    // The key is set before the step, so the frame about to run already sees it.
    o.keys().hold(KeyIndex::A, f <= 5);
    rig.step();
    rows.push_back({o.pushA(), o.pressA(), o.chargeAndJustRest(KeyIndex::A, 5), o.charge(KeyIndex::A),
                    o.chargeFormer(KeyIndex::A)});
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows[i].push, i == 0) << "frame " << i + 1;
    EXPECT_EQ(rows[i].press, i < 5) << "frame " << i + 1;
    // True on the release frame alone, after exactly five held frames; a sixth frame of holding
    // would not be needed, nor does the value linger on frame 7.
    EXPECT_EQ(rows[i].justRest5, i == 5) << "frame " << i + 1;
  }
  EXPECT_EQ(rows[5].charge, 0);
  // On release the running charge drops to 0 while the length of the finished hold stays readable
  // here.
  EXPECT_EQ(rows[5].chargeFormer, 5);
  EXPECT_TRUE(o.charging(KeyIndex::A, 5) == false);
  // The release frame counts as rest 0, so frame 7 is rest 1.
  EXPECT_EQ(o.rest(KeyIndex::A), 1);
}

TEST(KeyPredicateTest, FrontAndBackFollowTheFacingAndAnInterceptedStateReplacesTheController) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  o.keys().hold(KeyIndex::RIGHT, true);
  rig.step();
  EXPECT_TRUE(o.pressFRONT());
  EXPECT_FALSE(o.pressBACK());
  // No step follows the turn: front and back are worked out from the facing at the moment of the
  // call.
  o.spaceState->dir.isLeft = true;
  EXPECT_FALSE(o.pressFRONT());
  EXPECT_TRUE(o.pressBACK());
  ScriptedKeys script;
  script.hold(KeyIndex::B, true);
  o.ssetInterceptedKeyState(&script);
  rig.step();
  EXPECT_FALSE(o.pressRIGHT());
  EXPECT_TRUE(o.pushB());
  EXPECT_TRUE(o.pressAorB());
  EXPECT_EQ(o.keys().charge(KeyIndex::RIGHT), 1);  // the own key state was not run meanwhile
  o.ssetInterceptedKeyState(nullptr);
  // Removing the interception brings back the own key state as it was left, with RIGHT still held,
  // without needing a step.
  EXPECT_TRUE(o.pressRIGHT());
}

TEST(OwnerQueryTest, ActionFramePredicates) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  for (std::int32_t f = 0; f <= 5; ++f) {
    o.state().frame = f;
    // Frames 0 and 1 both count as the first. The before and after checks below both include the
    // named frame 3.
    EXPECT_EQ(o.isFirstFrameOfAction(), f < 2) << f;
    EXPECT_EQ(o.isActFrameBefore(3), f <= 3) << f;
    EXPECT_EQ(o.isActFrameAfter(3), f >= 3) << f;
    EXPECT_EQ(o.isActFrameIs(3), f == 3) << f;
  }
}

TEST(OwnerQueryTest, MashTestScalesWithTheSpeedStatus) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  struct Case {
    double spMax;
    float mash;
    bool expected;
  };
  // Tripling spMax halves the mash needed rather than dividing it by three: at 300, 4.5 fails and
  // 5.0 passes, although 10 / 3 is about 3.3.
  for (const Case& c :
       {Case{100, 9.5f, false}, Case{100, 10.0f, true}, Case{300, 4.5f, false}, Case{300, 5.0f, true}}) {
    o.spMax = c.spMax;
    o.state().rebagachableFrame = c.mash;
    EXPECT_EQ(o.isActRebagachableSpFrameAfter(10.0f), c.expected) << c.spMax << " " << c.mash;
  }
}

TEST(OwnerQueryTest, SelectionsOfOtherOwners) {
  FightRig rig;
  TestOwner& me = rig.add(rig.screen.player);
  TestOwner& ally = rig.add(rig.screen.player);
  TestOwner& left = rig.add(rig.screen.enemy);
  TestOwner& right = rig.add(rig.screen.enemy);
  rig.step();
  // No step runs after the owners are placed, so the queries see exactly these coordinates.
  me.at(1000, 0);
  ally.at(1000, 0);
  left.at(500, 0);
  right.at(1600, 100);
  EXPECT_EQ(me.allExceptMe(), (std::vector<Owner*>{&ally, &left, &right}));
  std::vector<Owner*> except{&left};
  EXPECT_EQ(me.allExceptMeAnd(except), (std::vector<Owner*>{&ally, &right}));
  std::vector<Owner*> from{&right, &me};
  // The asking owner is dropped even when the given list names it.
  EXPECT_EQ(me.allExceptMeFrom(from), (std::vector<Owner*>{&right}));
  std::vector<Owner*> enemies;
  for (Owner* o : me.otherTeamOwners()) enemies.push_back(o);
  EXPECT_EQ(enemies, (std::vector<Owner*>{&left, &right}));
  // Opposite sides of a mid point; standing exactly on it is neither side.
  EXPECT_TRUE(left.isRevPosFrom(me, right));
  EXPECT_FALSE(ally.isRevPosFrom(me, right));
  EXPECT_FALSE(left.isRevPosFrom(me, ally));
  std::vector<Owner*> all{&me, &ally, &left, &right};
  EXPECT_EQ(me.selectRevPosOf(right, all), (std::vector<Owner*>{&left}));
  // Reach: 600 along the stage to the nearer enemy.
  EXPECT_TRUE(me.isHittableToAnyEnemy(601));
  EXPECT_FALSE(me.isHittableToAnyEnemy(500));
  // Depth counts three times: (600,100) weighs 450000 against (500,0) at 250000.
  EXPECT_EQ(me.eyeNearest(enemies), &left);
  EXPECT_EQ(me.eyeNearest({}), nullptr);
  left.at(2000, 0);
  right.at(-10, 0);
  // The search has a limit: left is now 1000 away and right 1010, and neither is returned.
  EXPECT_EQ(me.eyeNearest(enemies), nullptr);
  // The weight is a squared distance with depth tripled and no root taken: 3² + (3 × 2)² = 9 + 36
  // = 45.
  EXPECT_EQ(Owner::eye(arithmetic::Dim3(3, 2, 0)), 45.0);
}

TEST(OwnerQueryTest, TeamLookups) {
  FightRig rig;
  TestOwner& p0 = rig.add(rig.screen.player);
  TestOwner& p1 = rig.add(rig.screen.player);
  TestOwner& enemy = rig.add(rig.screen.enemy);
  TestOwner& boss = rig.add(rig.screen.boss);
  rig.step();
  EXPECT_EQ(p0.indexAsPlayer(), 0);
  EXPECT_EQ(p1.indexAsPlayer(), 1);
  // An owner outside the team asked about gets -1, not an error.
  EXPECT_EQ(enemy.indexAsPlayer(), -1);
  EXPECT_EQ(boss.indexAsBoss(), 0);
  EXPECT_EQ(p0.indexAsBoss(), -1);
  EXPECT_EQ(p1.teamState(), &rig.screen.player);
  EXPECT_EQ(enemy.teamState(), &rig.screen.enemy);
  EXPECT_EQ(boss.teamState(), nullptr);  // the bosses do not fight until the zakos are beaten
  EXPECT_TRUE(enemy.isStaging());
  EXPECT_FALSE(boss.isStaging());
  EXPECT_EQ(p0.eventManager(), rig.fac->eventManager.get());
}

TEST(OwnerQueryTest, AttackerTakesItsHostAndPlaceFromTheEnforcer) {
  FightRig rig;
  TestOwner& me = rig.add(rig.screen.player);
  TestOwner& other = rig.add(rig.screen.player);
  const Attacker& a = me.ggetAsAttacker();
  EXPECT_EQ(&me.ggetAsAttacker(), &a);
  EXPECT_EQ(a.host(), &me);
  EXPECT_EQ(a.cdProvider(), &me);
  Attacker b(&me, nullptr);
  // An explicitly set host replaces the enforcer as host, and the setter returns the attacker so
  // calls can be chained.
  EXPECT_EQ(b.setOtherHost(&other).host(), &other);
}

// ------------------------------------------------------------ candidates and kinds

TEST(ConsumerWithPriorityTest, PredicatesCombineAndANullPredicateNeverApplies) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  const OwnerPred yes = [](Owner&) { return true; };
  const OwnerPred no = [](Owner&) { return false; };
  // A null predicate passed to of() never holds, while the constructor without a predicate, two
  // lines down, always does.
  EXPECT_FALSE(ConsumerWithPriority::of(nullptr, nullptr, 5).holdsFor(o));
  EXPECT_TRUE(ConsumerWithPriority::of(nullptr, yes, 5).holdsFor(o));
  EXPECT_TRUE(ConsumerWithPriority(nullptr, 1).holdsFor(o));
  EXPECT_TRUE(ConsumerWithPriority(nullptr, no, 1).or_(yes).holdsFor(o));
  EXPECT_FALSE(ConsumerWithPriority(nullptr, yes, 1).and_(no).holdsFor(o));
  EXPECT_TRUE(ConsumerWithPriority(nullptr, yes, 1).and_(yes).holdsFor(o));
  // The result is the other priority minus this one, 30 - 10 = 20, so the higher priority sorts
  // first.
  EXPECT_EQ(ConsumerWithPriority(nullptr, 10).compareTo(ConsumerWithPriority(nullptr, 30)), 20);
}

}  // namespace
}  // namespace fighttest
