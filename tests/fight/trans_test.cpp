// Transitions: the builder's candidates and priorities, and the transition
// state's choice frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/owner/other_state.h"
#include "movement_fixture.h"

namespace {

using namespace movetest;
using input::ControlCommand;
using input::PressPushType;

// Keeps the candidates' own order, so a comparison checks the order of listing as well as the
// values.
std::vector<std::int32_t> priorities(const std::vector<TransCandidate>& cs) {
  std::vector<std::int32_t> out;
  for (const TransCandidate& c : cs) out.push_back(c.priority);
  return out;
}

// STAND has to stay the first name registered: later tests reach its alias as `aliases[0]`.
struct TransRig : MoveRig {
  TransRig() {
    for (const char* n : {"STAND", "A", "B", "FINISH_A", "LAND", "AIR", "WALK", "KNOCK"}) alias(n);
  }
  Mover& one() { return add("STAND"); }
  // Steps with keys: the keys held in this frame.
  void stepHolding(Mover& o, std::initializer_list<KeyIndex> held) {
    // Releasing every key first makes `held` the complete key state of the frame. A key held in
    // the last call and not listed now is up before the step runs.
    for (int k = 0; k < input::KEY_COUNT; ++k) o.keys().hold(static_cast<KeyIndex>(k), false);
    for (KeyIndex k : held) o.keys().hold(k, true);
    step();
  }
};

TEST(TransTest, StateTransitionsReplaceInPlace) {
  TransRig rig;
  Mover& o = rig.one();
  auto t = Trans::trn();
  // LAND is registered twice. The second predicate replaces the first in place 0 and AIR keeps
  // place 1, so there are two entries, and LAND now answers false.
  t->land("LAND").air("AIR").registTrans([](Owner&) { return false; }, "LAND");
  ASSERT_EQ(t->transByStates.size(), 2u);
  EXPECT_EQ(t->transByStates.entries()[0].name, "LAND");
  EXPECT_FALSE((*t->transByStates.get("LAND"))(o));
  // Entries that do not hold still take their place in the priorities.
  auto s = Trans::trn();
  // The places are A 0, B 1 and LAND 2. A does not hold, so it is left out of the candidates, but
  // B and LAND are not renumbered to 0 and 1.
  s->registTrans([](Owner&) { return false; }, "A").always("B").always("LAND");
  std::vector<TransCandidate> out;
  s->matchProcStreamOfState(o, out);
  EXPECT_EQ(priorities(out), (std::vector<std::int32_t>{1, 2}));
  // And-put: both must hold.
  auto both = Trans::trn();
  both->andPutMode().always("A").registTrans([](Owner&) { return false; }, "A");
  EXPECT_FALSE((*both->transByStates.get("A"))(o));
}

TEST(TransTest, ControlPrioritiesAndListing) {
  TransRig rig;
  Mover& o = rig.one();
  auto ab = Trans::trn();
  ab->a("A").b("B");
  auto walk = Trans::trn();
  walk->udfb("WALK");
  auto jump = Trans::trn();
  jump->jump("AIR");
  EXPECT_EQ(ab->controls.list(PressPushType::PUSH, ControlCommand::A)[0]->priority, 11000);
  EXPECT_EQ(ab->controls.list(PressPushType::PUSH, ControlCommand::B)[0]->priority, 11001);
  std::vector<std::int32_t> walkPriorities;
  // The expected list is ascending, so this pins the order in which the four directions are walked
  // as well as their priorities.
  for (const ControlCommand* c : walk->controls.commandsOf(PressPushType::PUSH))
    walkPriorities.push_back(walk->controls.list(PressPushType::PUSH, *c)[0]->priority);
  EXPECT_EQ(walkPriorities, (std::vector<std::int32_t>{10000, 10001, 10002, 10003}));
  EXPECT_EQ(jump->controls.list(PressPushType::PRESS, ControlCommand::A_B)[0]->priority, 2000);

  std::vector<TransCandidate> out;
  // A alone does not make up A_B. The match leaves `out` empty, which is why it can be used again
  // below without clearing.
  rig.stepHolding(o, {KeyIndex::A});
  jump->matchProcStreamOfControl(o, out);
  EXPECT_TRUE(out.empty());
  rig.stepHolding(o, {KeyIndex::A, KeyIndex::B});
  jump->matchProcStreamOfControl(o, out);
  EXPECT_EQ(priorities(out), (std::vector<std::int32_t>{2000}));
}

TEST(TransTest, WholePredicateGatesWhatIsRegisteredUnderIt) {
  TransRig rig;
  Mover& o = rig.one();
  auto t = Trans::trn();
  // The pose condition covers what is registered up to `endWhen()`, so LAND is gated and AIR is
  // not. It reads the pose when the predicate is called: the same built transitions answer
  // differently once `poseNow` changes.
  t->whenPoseOf("ju000").land("LAND").endWhen().always("AIR");
  o.poseNow = "other";
  EXPECT_FALSE((*t->transByStates.get("LAND"))(o));
  EXPECT_TRUE((*t->transByStates.get("AIR"))(o));
  o.poseNow = "ju000";
  EXPECT_TRUE((*t->transByStates.get("LAND"))(o));

  // The mash gate covers all four control registrations.
  auto mash = Trans::trn();
  mash->whenRebagachaElapsed(12).udfb("WALK");
  // UP is one of the four directions registered, hence the single candidate below. Its gate is
  // asked again at each `holdsFor`, so the same `out[0]` goes from false to true as the owner's
  // state changes.
  rig.stepHolding(o, {KeyIndex::UP});
  std::vector<TransCandidate> out;
  mash->matchProcStreamOfControl(o, out);
  ASSERT_EQ(out.size(), 1u);
  o.state().rebagachableFrame = 0;
  EXPECT_FALSE(out[0].holdsFor(o));
  o.state().rebagachableFrame = 12;  // 12 x 200 / (100 + 100) = 12 needed
  EXPECT_TRUE(out[0].holdsFor(o));
}

TEST(TransStateTest, PushOutranksStateAndTakesEffectNextFrame) {
  TransRig rig;
  auto t = Trans::trn();
  // `always("STAND")` is state candidate 0 and holds in every frame, while the push of A has
  // priority 11000 and wins whenever it matches.
  t->always("STAND").a("A");
  rig.actOf("STAND").trans = t.get();
  Mover& o = rig.one();
  rig.stepHolding(o, {KeyIndex::A});
  EXPECT_EQ(o.aliasName(), "STAND");  // chosen now, taken next frame
  // Read after the frame that chose A, so the difference below counts the resets of the frame that
  // takes it: exactly one.
  const int resets = o.actResets;
  rig.stepHolding(o, {KeyIndex::A});
  EXPECT_EQ(o.aliasName(), "A");
  EXPECT_EQ(o.actResets, resets + 1);
  // In STAND without A pushed, always("STAND") restarts STAND every frame.
  o.actReset(o, rig.book.aliasOf("STAND"));
  rig.stepHolding(o, {});
  rig.stepHolding(o, {});
  EXPECT_EQ(o.aliasName(), "STAND");
  EXPECT_EQ(o.state().frame, 0);
}

// Each case puts competing transitions on STAND and names the alias that should be playing after
// the choice and the frame that takes it. In the first case LAND has priority 0 and AIR 1, so AIR
// wins. In the last, NOWHERE wins with 1 but has no action, and LAND is not tried in its place, so
// STAND goes on.
TEST(TransStateTest, TieBreaksGoToTheLaterCandidate) {
  struct Case {
    const char* what;
    std::function<void(Trans& alias, Trans& action)> build;
    std::initializer_list<KeyIndex> held;
    std::string expected;
  };
  const Case cases[] = {
      {"two states", [](Trans&, Trans& t) { t.always("LAND").always("AIR"); }, {}, "AIR"},
      {"direction press vs state 0",
       [](Trans&, Trans& t) { t.pressUDFB("WALK").always("LAND"); },
       {KeyIndex::UP},
       "LAND"},
      {"alias then action, equal priority",
       [](Trans& a, Trans& t) {
         // Each builder numbers its own registrations, so both pushes get 11000. The action's
         // candidate comes after the alias's, and that order decides for FINISH_A.
         a.a("A");
         t.a("FINISH_A");
       },
       {KeyIndex::A},
       "FINISH_A"},
      {"no action for the winner: no fallback",
       [](Trans&, Trans& t) { t.always("LAND").always("NOWHERE"); },
       {},
       "STAND"},
  };
  for (const Case& c : cases) {
    TransRig rig;
    auto aliasTrans = Trans::trn();
    auto actionTrans = Trans::trn();
    c.build(*aliasTrans, *actionTrans);
    // The alias takes a list of transitions and the action a single one, both as plain pointers,
    // so the local builders must live through the steps below.
    rig.aliases[0]->trans = {aliasTrans.get()};
    rig.actOf("STAND").trans = actionTrans.get();
    rig.alias("NOWHERE");
    // The alias stays known by name while its entry in the action map goes, which gives a winner
    // that can be chosen but not played.
    rig.map.lists.erase("NOWHERE");
    Mover& o = rig.one();
    // The first step makes the choice with the keys down, and the second, with none, carries it
    // out.
    rig.stepHolding(o, c.held);
    rig.stepHolding(o, {});
    EXPECT_EQ(o.aliasName(), c.expected) << c.what;
  }
}

TEST(TransStateTest, ReservationsOverrideAndRunBeforeTheirAction) {
  TransRig rig;
  auto t = Trans::trn();
  t->a("A");
  rig.actOf("STAND").trans = t.get();
  auto back = Trans::trn();
  back->always("STAND");
  rig.actOf("KNOCK").trans = back.get();
  Mover& o = rig.one();
  std::vector<std::string> seenByProc;
  // Reserved before this frame's transition step: it wins over the push.
  o.state().ts.outerTransAndProcRsv.set(
      "KNOCK", [&seenByProc](Owner& me) { seenByProc.push_back(static_cast<Mover&>(me).aliasName()); });
  // This step turns the reservation into the order for KNOCK, ahead of the pushed A. The procedure
  // waits for the change itself, so nothing has been recorded yet.
  rig.stepHolding(o, {KeyIndex::A});
  EXPECT_TRUE(seenByProc.empty());
  rig.stepHolding(o, {});
  EXPECT_EQ(seenByProc, (std::vector<std::string>{"STAND"}));  // ran just before the change
  EXPECT_EQ(o.aliasName(), "KNOCK");

  // A reservation made after the run while an order is pending is dropped by
  // that order's action change.
  // (KNOCK chose STAND in that same frame.)
  o.state().ts.outerTransAndProcRsv.set("A", {});
  rig.stepHolding(o, {});  // STAND starts; its refresh drops the reservation
  EXPECT_EQ(o.aliasName(), "STAND");
  EXPECT_TRUE(o.state().ts.outerTransAndProcRsv.empty());
  // One more frame shows that the reservation of A was dropped and not merely delayed: an order
  // for A would take effect here.
  rig.stepHolding(o, {});
  EXPECT_EQ(o.aliasName(), "STAND");
}

TEST(TransStateTest, SpecialFormsSetTheSpecialSkillMode) {
  TransRig rig;
  fighttest::Map special;
  // The special map lists the very action that the plain one plays for A, so the mode checked
  // below cannot come from the action itself. STAND has no entry here and stays plain.
  special.lists["A"] = {&rig.actOf("A")};
  auto t = Trans::trn();
  t->a("A");
  rig.actOf("STAND").trans = t.get();
  auto back = Trans::trn();
  back->always("STAND");
  rig.actOf("A").trans = back.get();
  // The pointer is static, so it is set just while this mover is made and cleared at once. Left
  // set, it would reach movers of other tests and point to a local map that is gone.
  Mover::special = &special;
  Mover& o = rig.one();
  Mover::special = nullptr;
  o.gauge = 100;
  rig.stepHolding(o, {KeyIndex::A});
  rig.stepHolding(o, {});
  EXPECT_EQ(o.aliasName(), "A");
  EXPECT_TRUE(o.otherState->specialSkillMode);
  rig.stepHolding(o, {});  // back to STAND, a plain action
  EXPECT_EQ(o.aliasName(), "STAND");
  EXPECT_FALSE(o.otherState->specialSkillMode);
}

TEST(TransStateTest, AFramesTransitionsFollowTheirSourcesAsSoonAsOneChanges) {
  // The merge of a frame is kept while the alias's transitions, the action's and the added ones
  // stay the same; a change of any of them is seen in the very next frame, by an alias that lists
  // its transitions and by one that only merges them.
  auto pushA = Trans::trn();
  // No key is held in this test, so this transition does not fire. It gives STAND something to
  // merge while leaving it in place until the change.
  pushA->a("A");
  auto toB = Trans::trn();
  toB->always("B");
  auto toWalk = Trans::trn();
  toWalk->always("WALK");
  struct Change {
    const char* what;
    std::function<void(MAlias& stand, Mover& o)> make;
    const char* then;
  };
  const std::vector<Change> changes{
      {"the alias's list changes",
       [&](MAlias& stand, Mover&) {
         stand.trans = {pushA.get(), toB.get()};
       },
       "B"},
      {"a transition is added between two frames", [&](MAlias&, Mover& o) { o.state().ts.merge(*toWalk); },
       "WALK"},
  };
  for (const bool lists : {true, false}) {
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(lists ? "an alias that lists: " : "an alias that merges: ") + c.what);
      TransRig rig;
      MAlias& stand = *rig.aliases[0];
      stand.lists = lists;
      stand.trans = {pushA.get()};
      Mover& o = rig.one();
      // Two frames with unchanged sources come first, so that a merge is already there when the
      // change is made. Reusing it afterwards would leave the mover in STAND.
      rig.stepHolding(o, {});
      rig.stepHolding(o, {});
      ASSERT_EQ(o.aliasName(), "STAND");
      c.make(stand, o);
      // The first frame after the change must already choose the new target, because the second is
      // the one that takes it. Noticing the change a frame late would fail the check.
      rig.stepHolding(o, {});
      rig.stepHolding(o, {});
      EXPECT_EQ(o.aliasName(), c.then);
    }
  }
}

TEST(TransStateTest, HitsAddStateTransitionsUntilTheNextActionChange) {
  TransRig rig;
  Mover& o = rig.one();
  auto afterHit = Trans::trn();
  afterHit->always("B");
  // Neither STAND's alias nor its action is given transitions here, so B can come only from this
  // merge. The first step chooses B, and the action change in the second empties the added
  // transitions.
  o.state().ts.merge(*afterHit);
  rig.stepHolding(o, {});
  rig.stepHolding(o, {});
  EXPECT_EQ(o.aliasName(), "B");
  EXPECT_EQ(o.state().ts.additionalTransPredicates.size(), 0u);
}

}  // namespace
