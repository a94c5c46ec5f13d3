/*
 * Builds small chains of number-carrying units and checks how they are linked, labelled, joined
 * and played. A test fills a Strip through add, chain and l, then hands it to a Player, whose
 * constructor sets the strip and resets to the unit under "root"; units must therefore be chained
 * before a player is made. frameIncrement then moves the player along the nextUnit links, and play
 * records the number shown in each frame, with -1 once the chain has ended. Because a gradation
 * unit holds an interpolated number, the recorded sequence tells both the order of the units and
 * where each inserted one came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain_test_fixture.h"
#include "core/exceptions.h"
#include "motion/chain_scheduler.h"
#include "motion/grad_frame.h"

namespace {

using Chainable::ChainSchedulerEx;
using Chainable::GradFrame;
using chaintest::Cel;
using chaintest::play;
using chaintest::Player;
using chaintest::Proceeder;
using chaintest::Strip;
using chaintest::values;
using V = std::vector<double>;

// Gradation numbers come out of a weighted mean: compare them to a hair.
void expectNear(const V& actual, const V& expected, const std::string& what) {
  // A fatal assertion in a helper leaves only the helper, so the calling test goes on with its
  // later checks. It has to come first, since the loop indexes both vectors by the length of
  // actual.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " #" << i;
}

// The message names the chain (a motion's file) after the text.
const std::string kMissingRoot =
    "含まれてない targetLabel = root。Amexの場合、Webサーバー立ち上げてる？ (strip)";

// ---------------------------------------------------------------- gradation

TEST(ChainGradation, InsertedUnitsSitAtTheCurvesWeightsBetweenTheJoinedUnits) {
  // From 0 to 144: each gradation unit shows its weight times 144. A unit
  // interpolated from its gradation neighbour instead would show other numbers.
  struct Case {
    GradFrame grad;
    // Numbers expected strictly between 0 and 144; the two end units are added in the loop below.
    V inner;
  };
  // With f gradation units, unit i has the weight i/(f+1), and quadric squares it. For f = 3
  // linear gives 1/4, 2/4, 3/4 of 144, so 36, 72, 108, while quadric gives 1/16, 4/16, 9/16, so 9,
  // 36, 81. A frame count of zero or below inserts no unit.
  const Case cases[] = {
      {GradFrame::linear(0), {}},        {GradFrame::linear(-2), {}},           {GradFrame::linear(1), {72}},
      {GradFrame::linear(2), {48, 96}},  {GradFrame::linear(3), {36, 72, 108}}, {GradFrame::quadric(1), {36}},
      {GradFrame::quadric(2), {16, 64}}, {GradFrame::quadric(3), {9, 36, 81}},
  };
  for (const Case& c : cases) {
    Strip strip;
    // The gradation passed with a unit belongs to the link that leads to it, so c.grad fills the
    // gap between 0 and 144.
    strip.add(0, 3).add(144, 2, c.grad);
    V expected{0};
    expected.insert(expected.end(), c.inner.begin(), c.inner.end());
    expected.push_back(144);
    const auto& all = strip.allSnaps();
    // Gradation types are told apart by address. The text marks the failing case, such as "3Q" for
    // three quadric units.
    const std::string what =
        std::to_string(c.grad.frame) + (c.grad.type == &GradFrame::GradType::LENEAR ? "L" : "Q");
    // The 144 unit is created before the gradation units, yet allSnaps has to list it last: the
    // order is that of the chain, not of creation.
    expectNear(values(all), expected, what);
    // Visits the inserted units only. Writing the bound as i + 1 < size() avoids subtracting from
    // an unsigned size, which would wrap around on an empty list.
    for (std::size_t i = 1; i + 1 < all.size(); ++i) {
      EXPECT_EQ(all[i]->frameNum, 1);
      EXPECT_EQ(all[i]->label, "");
    }
    // Linked in order, every unit knowing the root.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
      EXPECT_EQ(all[i]->nextUnit, all[i + 1]);
      EXPECT_EQ(all[i + 1]->backUnit, all[i]);
      EXPECT_EQ(all[i + 1]->rootUnit, all.front());
    }
    // After a gradation the cursor rests on the joined unit, not on the last inserted one, so the
    // next add continues from 144.
    EXPECT_EQ(strip.snapCursor(), all.back());
    // Each gradation unit is current for one frame: 3 + f + 2 frames in all.
    Proceeder p;
    Player player(strip, &p);
    // One frame more than the chain lasts, so that the end shows up as the closing -1.
    V shown = play(player, static_cast<int>(3 + c.inner.size() + 2 + 1));
    V frames{0, 0, 0};
    frames.insert(frames.end(), c.inner.begin(), c.inner.end());
    frames.insert(frames.end(), {144, 144, -1});
    expectNear(shown, frames, what);
  }
}

// Creating a unit enters it in the label map under "" at once, even before it is chained, and each
// later unit without a label takes that entry over. In the chain a, g1, g2, b the last one created
// is g2, at index 2, although b comes after it. The count stays at 2, for "" and "root".
TEST(ChainGradation, TheLastCreatedUnitHoldsTheEmptyLabel) {
  Strip strip;
  Cel& a = strip.create(1, 0.0);
  Cel& b = strip.create(1, 9.0);
  EXPECT_EQ(strip.labeledSnapMap().get(""), &b);
  strip.chain(&a, GradFrame::linear(0)).chain(&b, GradFrame::quadric(2));
  // The gradation units were created after b.
  EXPECT_EQ(strip.labeledSnapMap().get(""), strip.allSnaps()[2]);
  EXPECT_EQ(strip.labeledSnapMap().get("root"), &a);
  EXPECT_EQ(strip.labeledSnapMap().Count(), 2);
}

// ---------------------------------------------------------------- stepping

TEST(ChainScheduler, EachUnitIsCurrentForItsFramesAndTheChainEnds) {
  // Value and frame count are equal here, so a step's value also tells how long its unit should
  // last. The counts 0 and -3 check that a unit without a positive length is still shown for one
  // frame.
  Strip strip;
  strip.add(5, 5).add(1, 1).add(0, 0).add(-3, -3).add(2, 2);
  Proceeder p;
  Player player(strip, &p);
  EXPECT_TRUE(player.snapIsChanged());

  struct Step {
    double value;
    int frame;
    bool changed;
  };
  // The changed flag is true only in the first frame of a unit, the root's included. The ten steps
  // are 5 + 1 + 1 + 1 + 2 frames.
  const Step steps[] = {
      {5, 0, true}, {5, 1, false}, {5, 2, false}, {5, 3, false}, {5, 4, false},
      {1, 0, true}, {0, 0, true},  {-3, 0, true}, {2, 0, true},  {2, 1, false},
  };
  for (const Step& s : steps) {
    ASSERT_FALSE(player.isEnded());
    EXPECT_EQ(player.snap()->value, s.value);
    EXPECT_EQ(player.frame, s.frame) << s.value;
    EXPECT_EQ(player.snapIsChanged(), s.changed) << s.value << "@" << s.frame;
    player.frameIncrement();
  }
  EXPECT_TRUE(player.isEnded());
  // Running off the last unit counts as a change too.
  EXPECT_TRUE(player.snapIsChanged());
  // Ended: further steps change nothing, the flag keeps its last value.
  player.frameIncrement();
  EXPECT_TRUE(player.isEnded());
  EXPECT_TRUE(player.snapIsChanged());
  EXPECT_EQ(player.frame, 0);
}

// Chaining to a label that is already in the chain links the cursor unit back to it. The unit 1
// lies before the label and is played once, for its two frames; after that 2 and 3 alternate.
TEST(ChainScheduler, AJumpBackLoopsForEver) {
  Strip strip;
  strip.add(1, 2).add(2, 1).l("loop").add(3, 1).chain("loop", GradFrame::linear(0));
  Proceeder p;
  Player player(strip, &p);
  EXPECT_EQ(play(player, 8), (V{1, 1, 2, 3, 2, 3, 2, 3}));
  for (int i = 0; i < 1000; ++i) player.frameIncrement();
  EXPECT_FALSE(player.isEnded());
  // The jump relinked the target's back link to the unit that jumps.
  EXPECT_EQ(strip.get("loop")->backUnit->value, 3);
}

// The unit between 8 and the target 0 is the midpoint, 4, and it is played on every round. The
// cursor moves to the jump's target just as it does for a new unit.
TEST(ChainScheduler, AJumpBackWithGradationInterpolatesTowardTheTarget) {
  Strip strip;
  strip.add(0, 1).l("start").add(8, 1).chain("start", GradFrame::linear(1));
  Proceeder p;
  Player player(strip, &p);
  EXPECT_EQ(play(player, 6), (V{0, 8, 4, 0, 8, 4}));
  EXPECT_EQ(strip.snapCursor(), strip.get("start"));
}

// The change flag compares units, not frame counts: when 7 follows itself the frame returns to 0,
// but the current unit is the same one, so no change is reported.
TEST(ChainScheduler, AUnitLinkedToItselfRepeatsWithoutReportingAChange) {
  Strip strip;
  strip.add(1, 1).add(7, 2).l("idle").chain("idle", GradFrame::linear(0));
  Proceeder p;
  Player player(strip, &p);
  player.frameIncrement();
  EXPECT_EQ(player.snap()->value, 7);
  EXPECT_TRUE(player.snapIsChanged());
  player.frameIncrement();
  player.frameIncrement();  // back to its own start
  EXPECT_EQ(player.snap()->value, 7);
  EXPECT_EQ(player.frame, 0);
  EXPECT_FALSE(player.snapIsChanged());
}

TEST(ChainScheduler, KillEndsTheChainAtOnce) {
  Strip strip;
  strip.add(1, 5).add(2, 5);
  Proceeder p;
  Player player(strip, &p);
  player.frameIncrement();
  // Killed in the second of five frames. The frame count stays at 1, also through a further step,
  // until reset sets it to 0.
  player.kill();
  EXPECT_TRUE(player.isEnded());
  player.frameIncrement();
  EXPECT_TRUE(player.isEnded());
  EXPECT_EQ(player.frame, 1);
  // reset plays it again from the root.
  EXPECT_EQ(ChainSchedulerEx::reset(player)->value, 1);
  EXPECT_EQ(player.frame, 0);
  EXPECT_TRUE(player.snapIsChanged());
}

TEST(ChainScheduler, ItsProceederAdvancesItAfterEachFrameItRan) {
  Strip strip;
  strip.add(1, 1).add(2, 1);
  Proceeder p;
  Player player(strip, &p);
  player.runAndRunChildren();
  EXPECT_EQ(player.runs, 1);
  EXPECT_EQ(player.snap()->value, 1);  // advanced only at the proceeder's next run
  // The run above signed the player up with its proceeder, and the sweep uses that entry up; the
  // second sweep finds nothing to advance.
  p.sweep();
  EXPECT_EQ(player.snap()->value, 2);
  EXPECT_TRUE(player.snapIsChanged());
  p.sweep();  // did not run in between: not advanced
  EXPECT_EQ(player.snap()->value, 2);
}

// ---------------------------------------------------------------- labels

TEST(ChainLabels, RootLabelsAndLookUps) {
  Strip strip;
  strip.add(1, 1).l("").add(2, 1).l("two");
  EXPECT_EQ(strip.get("root")->value, 1);
  EXPECT_EQ(strip.get("root")->label, "");  // "root" is a key, not the unit's label
  EXPECT_EQ(strip["two"]->label, "two");
  EXPECT_TRUE(strip.contains("two"));
  EXPECT_FALSE(strip.contains("three"));
  EXPECT_EQ(strip.labeledSnapMap().Count(), 3);  // "", "root", "two"
  // l("") changed nothing: the first unit kept no label.
  EXPECT_EQ(strip.allSnaps()[0]->label, "");

  try {
    strip.get("three");
    // FAIL returns from the test, so the check after this block runs only if the expected
    // exception was thrown. An exception of another type is not caught here and fails the test as
    // well.
    FAIL() << "an absent label was found";
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "含まれてない targetLabel = three。Amexの場合、Webサーバー立ち上げてる？ (strip)");
  }
  EXPECT_THROW(strip.chain("three", GradFrame::linear(0)), core::IllegalStateException);
}

TEST(ChainLabels, MisuseFailsWithTheGameErrors) {
  Strip strip;
  try {
    // chain takes either a unit or a label; the cast picks the unit overload.
    strip.chain(static_cast<Cel*>(nullptr), GradFrame::linear(0));
    FAIL() << "a null unit was chained";
  } catch (const core::IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "nextがnull");
  }
  // The refused call left the chain untouched, so l finds no unit to label and throws.
  EXPECT_EQ(strip.snapCursor(), nullptr);
  EXPECT_THROW(strip.l("x"), core::IllegalStateException);
  // A chain without units has no root: a player cannot start on it.
  Proceeder p;
  try {
    // The exception comes out of the constructor, where reset looks up "root".
    Player player(strip, &p);
    FAIL() << "a player started on an empty chain";
  } catch (const core::IllegalStateException& e) {
    EXPECT_EQ(e.what(), kMissingRoot);
  }
}

// ---------------------------------------------------------------- concat

TEST(ChainConcat, NothingHappensWhenEitherChainIsEmpty) {
  Strip empty;
  Strip other;
  other.add(1, 1).l("a");
  empty.concat(other);
  EXPECT_TRUE(empty.allSnaps().empty());
  // The index counts the joins made, and a join with an empty chain is not counted. The labels of
  // the other chain keep their names as well.
  EXPECT_EQ(empty.index(), 0);
  EXPECT_TRUE(other.contains("a"));
  EXPECT_EQ(other.get("a")->label, "a");

  Strip none;
  other.concat(none);
  EXPECT_EQ(other.allSnaps().size(), 1u);
  EXPECT_EQ(other.index(), 0);
}

TEST(ChainConcat, JoinsRenameTheOtherChainsLabelsAndKeepTheCursor) {
  Strip strip;
  strip.add(0, 1).l("start");
  {
    // The joined chains go out of scope: the joined units must live on.
    Strip first;
    first.add(16, 1).l("a").add(20, 1);
    strip.concat(first);
    // The suffix is the index before the join, so the first join appends _0 and the second _1.
    // That keeps the two "a" labels apart. The rename is visible in the joined chain itself and
    // covers its "root" and "" entries.
    EXPECT_TRUE(first.contains("root_0"));
    EXPECT_TRUE(first.contains("a_0"));
    EXPECT_TRUE(first.contains("_0"));
    EXPECT_FALSE(first.contains("root"));

    Strip second;
    second.add(40, 1).l("a");
    strip.concat(second);
  }
  EXPECT_EQ(strip.index(), 2);
  // A join starts at the last unit, as 20 -> 25 -> 40 shows, but it leaves the cursor where it
  // was, here on the first unit.
  EXPECT_EQ(strip.snapCursor()->value, 0);
  EXPECT_EQ(strip.get("a_0")->label, "a_0");
  EXPECT_EQ(strip.get("a_1")->label, "a_1");
  EXPECT_EQ(strip.get("root")->value, 0);
  EXPECT_EQ(strip.get("root_0")->value, 16);
  EXPECT_EQ(strip.get("start")->value, 0);
  // Each join goes through one quadric unit a quarter of the way: 0 -> 4 -> 16, 20 -> 25 -> 40.
  EXPECT_EQ(values(strip.allSnaps()), (V{0, 4, 16, 20, 25, 40}));
  Proceeder p;
  Player player(strip, &p);
  EXPECT_EQ(play(player, 7), (V{0, 4, 16, 20, 25, 40, -1}));
  EXPECT_EQ(ChainSchedulerEx::unitsAll(player).size(), 6u);
}

// ---------------------------------------------------------------- listing

TEST(ChainListing, UnitsBetweenWalksFromTheRoot) {
  Strip strip;
  strip.add(1, 3).add(2, 1).l("two").add(3, 2).l("three").add(4, 1);
  Proceeder p;
  Player player(strip, &p);
  auto listed = [](const std::vector<const Cel*>& cels) {
    V v;
    for (const Cel* c : cels) v.push_back(c->value);
    return v;
  };
  // Listing plays the given player, so it ends up where the walk stopped. Each call starts again
  // from the root, which is why the next one works on an ended player. A unit is listed once,
  // whatever its frame count.
  EXPECT_EQ(listed(ChainSchedulerEx::unitsAll(player)), (V{1, 2, 3, 4}));
  EXPECT_TRUE(player.isEnded());
  EXPECT_EQ(listed(ChainSchedulerEx::unitsBetween(player, "root", "three")), (V{1, 2, 3}));
  EXPECT_EQ(player.snap()->value, 3);
  // `from` is only checked: the walk starts at the root.
  EXPECT_EQ(listed(ChainSchedulerEx::unitsAfterFrom(player, "two")), (V{1, 2, 3, 4}));
  try {
    ChainSchedulerEx::unitsAfterFrom(player, "nowhere");
    FAIL() << "an absent label was accepted";
  } catch (const core::IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "fromLabelが不正: $fromLabel");
  }
}

// The limit keeps a listing of an endless chain finite at 1001 units. The two units alternate,
// with 1 at even indexes, so index 1000 holds 1, and the player is left in mid-chain.
TEST(ChainListing, ALoopingChainListsOneUnitMoreThanTheLimit) {
  Strip strip;
  strip.add(1, 2).l("a").add(2, 3).chain("a", GradFrame::linear(0));
  Proceeder p;
  Player player(strip, &p);
  const auto units = ChainSchedulerEx::unitsAll(player);
  EXPECT_EQ(units.size(), 1001u);
  EXPECT_EQ(units[1000]->value, 1);
  EXPECT_FALSE(player.isEnded());
}

}  // namespace
