/*
 * Drives a pad-backed fighter frame by frame and checks which press kinds its commands satisfy and
 * what the facing-relative keys read. A step sets the keys that are down and runs one key update,
 * which advances the hold and rest counters. FightKey reads those counters through the owner, and
 * ControlCommand combines its keys into a press, push, double push or release. Expected values
 * therefore depend on the number and order of steps since the fighter was built.
 */
#include "input/fight_key.h"

#include <gtest/gtest.h>

#include "input/control_command.h"
#include "input/press_push_type.h"
#include "input_fixture.h"

namespace input::testing {
namespace {

// kindsOf prints in this order, so expected strings have to list the kinds the same way.
const PressPushType* const kKinds[] = {&PressPushType::PRESS, &PressPushType::PUSH,
                                       &PressPushType::DOUBLE_PUSH, &PressPushType::RELEASE};

// Which press kinds hold for a command in the fighter's current frame, as "PRESS PUSH ...".
std::string kindsOf(const ControlCommand& command, const KeyOwner& owner) {
  std::string out;
  for (const PressPushType* kind : kKinds) {
    if (!command.commandOK(*kind, owner)) continue;
    if (!out.empty()) out += ' ';
    out += kind->name();
  }
  return out;
}

TEST(FightKeyTest, FrontAndBackSwapWhenTheFighterTurns) {
  PadFighter f;
  for (int i = 0; i < 4; ++i) f.step({&Key::RIGHT});
  f.step({&Key::RIGHT, &Key::LEFT});  // LEFT masked by RIGHT: it stays up
  f.step({&Key::RIGHT});
  EXPECT_EQ(FightKey::FRONT.charge(f.owner), 6);
  EXPECT_EQ(FightKey::BACK.charge(f.owner), 0);
  // Facing is looked up at read time, not stored with the counters, so flipping it alone makes
  // BACK read the RIGHT slot with its six-frame hold.
  f.owner.left = true;  // turned, with no key update in between
  EXPECT_EQ(FightKey::BACK.charge(f.owner), 6);
  EXPECT_EQ(FightKey::BACK.chargeFormer(f.owner), 5);
  EXPECT_EQ(FightKey::FRONT.charge(f.owner), 0);
  // FRONT now reads LEFT, which was up or masked in all six updates: the fresh value 9999 plus 6.
  EXPECT_EQ(FightKey::FRONT.rest(f.owner), 10005);
  EXPECT_EQ(kindsOf(ControlCommand::BACK, f.owner), "PRESS");
  EXPECT_EQ(kindsOf(ControlCommand::FRONT, f.owner), "");
}

TEST(FightKeyTest, FixedKeysReadTheirSlots) {
  PadFighter f;
  f.step({&Key::UP, &Key::B});
  f.step({&Key::B, &Key::C});
  EXPECT_EQ(FightKey::UP.chargeFormer(f.owner), 1);
  EXPECT_EQ(FightKey::DOWN.charge(f.owner), 0);
  EXPECT_EQ(FightKey::A.rest(f.owner), 10001);
  EXPECT_EQ(FightKey::B.charge(f.owner), 2);
}

// A tap, an up-gap of `gap` frames, then the second press.
TEST(FightKeyTest, DoublePushNeedsAGapOfAtMostTwelveFrames) {
  struct Case {
    int gap;
    bool doublePush;
  };
  for (const Case c : {Case{1, true}, Case{12, true}, Case{13, false}}) {
    SCOPED_TRACE("gap " + std::to_string(c.gap));
    PadFighter f;
    f.step({&Key::A});
    EXPECT_EQ(kindsOf(ControlCommand::A, f.owner), "PRESS PUSH") << "a first press is never a double push";
    for (int i = 0; i < c.gap; ++i) f.step({});
    f.step({&Key::A});
    // The rest counter still holds the gap in the frame of the second press, so it can be compared
    // with 12 there. At the first press it is 10000, far too long for a double push.
    EXPECT_EQ(FightKey::A.rest(f.owner), c.gap);
    EXPECT_EQ(kindsOf(ControlCommand::A, f.owner), c.doublePush ? "PRESS PUSH DOUBLE_PUSH" : "PRESS PUSH");
    f.step({&Key::A});
    EXPECT_EQ(kindsOf(ControlCommand::A, f.owner), "PRESS");
  }
}

// Frame by frame, which kinds A_B satisfies.
TEST(FightKeyTest, PairCommandFrameByFrame) {
  struct Row {
    std::set<const Key*> down;
    const char* kinds;
  };
  const Row rows[] = {
      {{&Key::A}, ""},                     // B up: nothing for the pair
      {{&Key::A, &Key::B}, "PRESS PUSH"},  // the second key goes down while the first is held
      {{&Key::A, &Key::B}, "PRESS"},
      {{&Key::B}, ""},  // A up while B is held: no release of the pair yet
      {{}, "RELEASE"},  // both up, B just let go
      {{}, ""},
      {{&Key::A, &Key::B}, "PRESS PUSH DOUBLE_PUSH"},
  };
  // One fighter runs through all rows, so each row depends on the holds before it. In the last row
  // A has been up for three frames and B for two, both within the double-push gap of 12.
  PadFighter f;
  int frame = 0;
  for (const Row& r : rows) {
    f.step(r.down);
    EXPECT_EQ(kindsOf(ControlCommand::A_B, f.owner), r.kinds) << "frame " << ++frame;
  }
}

TEST(FightKeyTest, ReleaseOfThePairWithBNeverHeld) {
  PadFighter f;
  f.step({&Key::A});
  f.step({&Key::A});
  f.step({});
  // RELEASE asks for both keys up and at least one just let go: A's former hold is 2, B's is 0. A
  // frame later both former holds are 0 and nothing is reported.
  EXPECT_EQ(kindsOf(ControlCommand::A_B, f.owner), "RELEASE");
  f.step({});
  EXPECT_EQ(kindsOf(ControlCommand::A_B, f.owner), "");
}

TEST(FightKeyTest, DownWhileUpIsHeldReleasesUp) {
  PadFighter f;
  f.step({&Key::UP});
  f.step({&Key::UP, &Key::DOWN});
  EXPECT_EQ(kindsOf(ControlCommand::UP, f.owner), "RELEASE");
  EXPECT_EQ(kindsOf(ControlCommand::DOWN, f.owner), "PRESS PUSH");
}

TEST(FightKeyTest, ChargingComparesThePreviousHold) {
  PadFighter f;
  std::vector<bool> seen;
  for (bool down : {true, true, true, false, false}) {
    f.step(down ? std::set<const Key*>{&Key::B} : std::set<const Key*>{});
    seen.push_back(FightKey::B.charging(f.owner, 2));
  }
  // Hold 1, 2, 3 (former 0, 1, 2), release (former 3), up (former 0).
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false}));
  // The former hold is 0 here, so a limit of zero or less is met even by a key that is up.
  EXPECT_TRUE(FightKey::B.charging(f.owner, 0));
  EXPECT_TRUE(FightKey::B.charging(f.owner, -3));
}

TEST(FightKeyTest, AnOwnerWithoutKeyStateHoldsNothing) {
  TestOwner owner;
  EXPECT_EQ(FightKey::A.charge(owner), 0);
  // With a null key state the reads fall back to the values of a fresh one: hold 0, rest 9999.
  EXPECT_EQ(FightKey::FRONT.rest(owner), 9999);
  EXPECT_EQ(kindsOf(ControlCommand::A_B, owner), "");
}

TEST(FightKeyTest, BandsAndKeysOfTheVocabularies) {
  EXPECT_EQ(PressPushType::PRESS.priority, 0);
  EXPECT_EQ(PressPushType::PUSH.priority, 10000);
  EXPECT_EQ(PressPushType::DOUBLE_PUSH.priority, 20000);
  EXPECT_EQ(PressPushType::RELEASE.priority, 30000);
  EXPECT_EQ(ControllableEx::PRESS_ON(), ControllableEx::PRESS_ON());
  EXPECT_EQ(PressPushType::PUSH.duplOk, ControllableEx::PRESS_ON());
  EXPECT_EQ(PressPushType::RELEASE.duplOk, ControllableEx::PRESS_OFF());
  std::vector<std::string> commands;
  for (const ControlCommand* c : ControlCommand::values()) {
    std::string keys;
    for (const FightKey* k : c->keys()) keys += std::string(k->name()) + " ";
    commands.push_back(std::string(c->name()) + ":" + keys + std::to_string(c->priority));
  }
  // The highest command priority, 2000 for the pair, stays below the 10000 between two press
  // kinds.
  EXPECT_EQ(commands, (std::vector<std::string>{"UP:UP 0", "DOWN:DOWN 0", "FRONT:FRONT 0", "BACK:BACK 0",
                                                "A:A 1000", "B:B 1000", "A_B:A B 2000"}));
}

}  // namespace
}  // namespace input::testing
