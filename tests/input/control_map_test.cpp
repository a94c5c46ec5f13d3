/*
 * Checks how a control map group stores candidates per press kind and command, adds priority bands
 * to jumps, merges with another group and picks the candidates that match an owner's keys.
 * TestTraits makes plain string candidates, and the labels helpers print lists as
 * "label@priority", so one expectation covers order and priority together. The selection tests
 * drive a PadFighter frame by frame, because the same held keys match different press kinds on
 * successive frames.
 */
#include "input/control_map_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input_fixture.h"

namespace input::testing {
namespace {

// A candidate as the fight will give one, reduced to what a test can see: a label standing for
// its procedure, its condition and its priority.
struct Candidate {
  std::string label;
  std::function<bool(const KeyOwner&)> pred;
  std::int32_t priority;
};
struct TestTraits {
  using Candidate = testing::Candidate;
  using Proc = std::string;
  using Pred = std::function<bool(const KeyOwner&)>;
  // A null predicate becomes one that returns false, so pred can be called unchecked; calling an
  // empty std::function would throw std::bad_function_call.
  static std::shared_ptr<const Candidate> of(Proc proc, Pred pred, std::int32_t priority) {
    if (!pred) pred = [](const KeyOwner&) { return false; };
    return std::make_shared<const Candidate>(Candidate{std::move(proc), std::move(pred), priority});
  }
  // Keeps pred as given, so callers pass a callable one. The arrow tells a jump from a put
  // candidate in the expected strings: "NEXT" becomes "->NEXT".
  static std::shared_ptr<const Candidate> jump(std::string nextAction, Pred pred, std::int32_t priority) {
    return std::make_shared<const Candidate>(Candidate{"->" + nextAction, std::move(pred), priority});
  }
};
using Group = ControlMapGroup<TestTraits>;

const TestTraits::Pred kAlways = [](const KeyOwner&) { return true; };

std::vector<std::string> labels(const Group::CandidateList& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c->label + "@" + std::to_string(c->priority));
  return out;
}
// A command with no entry gives an empty vector, so a missing list and an empty one look the same
// to an expectation.
std::vector<std::string> labels(const Group& g, const PressPushType& kind, const ControlCommand& command) {
  const auto* list = g.get(kind).find(command);
  return list ? labels(*list) : std::vector<std::string>{};
}

TEST(ControlMapTest, AGroupHoldsOneMapPerPressKindInOrder) {
  Group g;
  ASSERT_EQ(g.maps().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(g.maps()[i].type, PressPushType::values()[i]);
  // A map carries its own press kind, and set refuses one whose kind differs from the slot it is
  // meant for.
  EXPECT_THROW(g.set(PressPushType::PUSH, Group::Map(PressPushType::PRESS)), core::IllegalArgumentException);
}

TEST(ControlMapTest, JumpPrioritiesAreBanded) {
  struct Case {
    const PressPushType* kind;
    const ControlCommand* command;
    int own;
    int expected;
  };
  // The expected priority is a band for the press kind (0, 10000, 20000, 30000) plus a band for
  // the command (0 for a direction, 1000 for A or B, 2000 for A_B) plus the candidate's own. PUSH
  // with A and 2 gives 10000 + 1000 + 2 = 11002.
  const Case cases[] = {
      {&PressPushType::PRESS, &ControlCommand::FRONT, 0, 0},
      {&PressPushType::PRESS, &ControlCommand::B, 1, 1001},
      {&PressPushType::PRESS, &ControlCommand::A_B, 0, 2000},
      {&PressPushType::PUSH, &ControlCommand::A, 2, 11002},
      {&PressPushType::PUSH, &ControlCommand::A_B, 3, 12003},
      {&PressPushType::DOUBLE_PUSH, &ControlCommand::DOWN, 0, 20000},
      {&PressPushType::DOUBLE_PUSH, &ControlCommand::A, 0, 21000},
      {&PressPushType::RELEASE, &ControlCommand::UP, 4, 30004},
      {&PressPushType::RELEASE, &ControlCommand::A_B, 0, 32000},
  };
  for (const Case& c : cases) {
    // A fresh group per case keeps each list at one candidate, so the labels can be compared
    // exactly.
    Group g;
    g.putNextAct(*c.kind, *c.command, "NEXT", kAlways, c.own);
    EXPECT_EQ(labels(g, *c.kind, *c.command),
              std::vector<std::string>{"->NEXT@" + std::to_string(c.expected)})
        << c.kind->name() << " " << c.command->name();
  }
  // put adds no band, and a candidate put without a condition never holds.
  Group g;
  g.put(PressPushType::RELEASE, ControlCommand::A_B, "move", nullptr, 7);
  EXPECT_EQ(labels(g, PressPushType::RELEASE, ControlCommand::A_B), std::vector<std::string>{"move@7"});
  TestOwner owner;
  EXPECT_FALSE(g.get(PressPushType::RELEASE).get(ControlCommand::A_B)[0]->pred(owner));
}

TEST(ControlMapTest, MergeAppendsTheOthersEntriesAndLeavesThemAlone) {
  Group g, h;
  g.put(PressPushType::PUSH, ControlCommand::A, "g1", kAlways, 0);
  g.put(PressPushType::PUSH, ControlCommand::B, "g2", kAlways, 1);
  h.put(PressPushType::PUSH, ControlCommand::FRONT, "h1", kAlways, 0);
  h.put(PressPushType::PUSH, ControlCommand::A, "h2", kAlways, 1);
  h.put(PressPushType::RELEASE, ControlCommand::UP, "h3", kAlways, 2);
  g.merge(h);
  std::vector<std::string> order;
  for (const auto& [command, list] : g.get(PressPushType::PUSH).entries())
    order.push_back(std::string(command->name()));
  // Commands keep the order of their first registration. A stays first although the merge adds to
  // it, and FRONT, new to g, goes to the end.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "FRONT"}));
  EXPECT_EQ(labels(g, PressPushType::PUSH, ControlCommand::A), (std::vector<std::string>{"g1@0", "h2@1"}));
  EXPECT_EQ(labels(g, PressPushType::RELEASE, ControlCommand::UP), std::vector<std::string>{"h3@2"});
  // The candidates are shared, the lists are not.
  EXPECT_EQ(g.get(PressPushType::PUSH).get(ControlCommand::A)[1],
            h.get(PressPushType::PUSH).get(ControlCommand::A)[0]);
  g.put(PressPushType::PUSH, ControlCommand::A, "g3", kAlways, 2);
  EXPECT_EQ(labels(h, PressPushType::PUSH, ControlCommand::A), std::vector<std::string>{"h2@1"});
  // A group merged into itself doubles its entries once.
  Group self;
  self.put(PressPushType::PRESS, ControlCommand::UP, "u", kAlways, 0);
  // Source and target are the same lists here, so appending while walking them could run on or
  // invalidate iterators. Exactly two entries must come out.
  self.merge(self);
  EXPECT_EQ(labels(self, PressPushType::PRESS, ControlCommand::UP), (std::vector<std::string>{"u@0", "u@0"}));
}

TEST(ControlMapTest, SelectionFollowsPressKindThenCommandThenRegistration) {
  Group g, h;
  g.put(PressPushType::PUSH, ControlCommand::A, "pushA", kAlways, 0);
  g.put(PressPushType::PRESS, ControlCommand::A, "pressA", kAlways, 1);
  g.put(PressPushType::PRESS, ControlCommand::B, "pressB", kAlways, 2);
  g.putNextAct(PressPushType::PUSH, ControlCommand::A_B, "AB", kAlways, 3);
  g.put(PressPushType::RELEASE, ControlCommand::A, "releaseA", kAlways, 4);
  // This reaches g only through the merge, so it must come out behind pressA under the same
  // command, and its false condition must not drop it.
  h.put(
      PressPushType::PRESS, ControlCommand::A, "merged", [](const KeyOwner&) { return false; }, 5);
  g.merge(h);

  PadFighter f;
  Group::CandidateList buffer;
  // Compares addresses, not contents: with nothing to select, the shared EMPTY list comes back
  // instead of the caller's buffer.
  EXPECT_EQ(&g.matchProcStream(f.owner, buffer), &Group::EMPTY) << "nothing held yet";
  // On their first frame down, both keys count as held and as newly pushed, so the PRESS and PUSH
  // entries match. The PRESS ones come first although pushA was registered before them.
  f.step({&Key::A, &Key::B});
  const Group::CandidateList& picked = g.matchProcStream(f.owner, buffer);
  EXPECT_EQ(&picked, &buffer);
  // A false condition is still selected: rejecting it is the caller's business.
  EXPECT_EQ(labels(picked),
            (std::vector<std::string>{"pressA@1", "merged@5", "pressB@2", "pushA@0", "->AB@12003"}));
  // The same keys one frame later are still held but no longer newly pushed, so pushA and the A_B
  // jump drop out.
  f.step({&Key::A, &Key::B});
  EXPECT_EQ(labels(g.matchProcStream(f.owner)),
            (std::vector<std::string>{"pressA@1", "merged@5", "pressB@2"}));
  // A is let go on this frame, which matches RELEASE, while B still matches PRESS.
  f.step({&Key::B});
  EXPECT_EQ(labels(g.matchProcStream(f.owner)), (std::vector<std::string>{"pressB@2", "releaseA@4"}));
  // Now B is the key let go, but no RELEASE entry exists for it, and A's release has passed.
  f.step({});
  EXPECT_EQ(&g.matchProcStream(f.owner, buffer), &Group::EMPTY);
  EXPECT_EQ(&Group().matchProcStream(f.owner, buffer), &Group::EMPTY) << "an empty group selects nothing";
}

TEST(ControlMapTest, PairJumpOutranksTheSingleKeyJumpOnTheSameFrame) {
  Group g;
  // Pushing both keys selects both jumps. This one gets 10000 + 1000 + 0 = 11000 and the pair
  // 10000 + 2000 + 1 = 12001, so the command band decides before the candidates' own priorities
  // do.
  g.putNextAct(PressPushType::PUSH, ControlCommand::A, "PUNCH", kAlways, 0);
  g.putNextAct(PressPushType::PUSH, ControlCommand::A_B, "SPECIAL", kAlways, 1);
  PadFighter f;
  f.step({&Key::A, &Key::B});
  const auto picked = g.matchProcStream(f.owner);
  ASSERT_EQ(picked.size(), 2u);
  const auto best = std::max_element(picked.begin(), picked.end(),
                                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
  EXPECT_EQ((*best)->label, "->SPECIAL");
  EXPECT_EQ((*best)->priority, 12001);
}

}  // namespace
}  // namespace input::testing
