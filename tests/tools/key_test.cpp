// The editors' key table and firing rules, and the command checker's walk over held keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"
#include "tools/command_checker.h"
#include "tools/key.h"
#include "tools/key_check_type.h"

namespace {

using Pages::CommandChecker;
using Pages::Key;
using Pages::KeyCheckType;

// Nothing is released between the checks, so each key is asked while the earlier ones are still
// down. A member must answer for its own codes alone, whatever else is held.
TEST(EditorKey, EitherControlOrShiftKeyHoldsItsMemberAndLettersAskTheirOwnCode) {
  plat::headless::ScriptedInput in;
  in.hold(303);  // right Shift alone
  EXPECT_TRUE(Key::SHIFT.isPressed(in));
  EXPECT_FALSE(Key::CTRL.isPressed(in));
  in.hold(305);
  in.hold(306);
  EXPECT_TRUE(Key::CTRL.isPressed(in));
  in.hold(122);
  EXPECT_TRUE(Key::Z.isPressed(in));
  EXPECT_FALSE(Key::Y.isPressed(in));
  in.hold(261);
  // The keypad's 5 and the digit row's 5 are separate members with codes of their own, though both
  // type "5".
  EXPECT_TRUE(Key::NUM5.isPressed(in));
  EXPECT_FALSE(Key::KEY5.isPressed(in));
  // The order matters as much as the size: commandCheck walks the held keys in table order, so
  // moving a member changes which keys can block a command.
  EXPECT_EQ(Key::values().size(), 52u);
  EXPECT_EQ(Key::values()[26], &Key::UP);
  EXPECT_EQ(Key::values()[27], &Key::RIGHT);
  EXPECT_EQ(Key::values().back(), &Key::SHIFT);
}

// input gives back the text it was handed with the key's character appended: "x" with Q becomes
// "xq", or "xQ" when the set holds SHIFT. Digits ignore SHIFT, while arrows and modifiers leave
// the text as it was.
TEST(EditorKey, TypedCharactersFollowShiftForLettersOnly) {
  const Key::KeySet none;
  const Key::KeySet shift{&Key::SHIFT};
  struct Case {
    const Key* key;
    std::string plain;
    std::string shifted;
  };
  const std::vector<Case> cases = {{&Key::Q, "q", "Q"},    {&Key::A, "a", "A"}, {&Key::NUM5, "5", "5"},
                                   {&Key::KEY5, "5", "5"}, {&Key::UP, "", ""},  {&Key::CTRL, "", ""},
                                   {&Key::SHIFT, "", ""},  {&Key::Z, "z", "Z"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.key->input("x", none), "x" + c.plain) << c.key->name();
    EXPECT_EQ(c.key->input("x", shift), "x" + c.shifted) << c.key->name();
  }
}

// The counts at which a type fires over a hold of `frames` frames.
std::vector<int> firings(const KeyCheckType& type, int frames) {
  std::vector<int> at;
  // Counting starts at 1 because keyCharge reports 1 on the first run that sees a key held; 0
  // means it is up.
  for (int c = 1; c <= frames; ++c)
    if (type.fires(c)) at.push_back(c);
  return at;
}

TEST(EditorKeyCheckType, EachTypeFiresAtItsCountsOverHoldsOfSeveralLengths) {
  struct Case {
    const KeyCheckType* type;
    int frames;
    std::vector<int> at;
  };
  // PUSH_FIRE fires at 1 and then at every fourth count from 16, so a hold of 15 ends one short of
  // the first repeat. A charge type fires once in a hold: CHARGE10 over 70 frames gives 10 and not
  // 20 or 30.
  const std::vector<Case> cases = {
      {&KeyCheckType::PUSH, 30, {1}},
      {&KeyCheckType::PUSH_FIRE, 30, {1, 16, 20, 24, 28}},
      {&KeyCheckType::PUSH_FIRE, 15, {1}},
      {&KeyCheckType::CHARGE10, 70, {10}},
      {&KeyCheckType::CHARGE10, 9, {}},
      {&KeyCheckType::CHARGE50, 70, {50}},
      {&KeyCheckType::CHARGE50, 49, {}},
      // The hundred fires at 60, and a hold released at 59 never fires it.
      {&KeyCheckType::CHARGE100, 70, {60}},
      {&KeyCheckType::CHARGE100, 59, {}},
      {&KeyCheckType::CHARGE100, 120, {60}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(firings(*c.type, c.frames), c.at) << c.type->name() << " " << c.frames;
  // These labels stand in brackets at the head of the help lines in commandMap.
  EXPECT_EQ(KeyCheckType::CHARGE100.nname, "長押し100");
  EXPECT_EQ(KeyCheckType::PUSH_FIRE.nname, "連射可");
}

// A checker over scripted keys, stepped one run at a time.
struct Rig {
  // Must stay declared before cc: members are built in declaration order, and cc is constructed
  // from it.
  plat::headless::ScriptedInput in;
  CommandChecker cc{in};
  void step() { cc.run(); }
};

TEST(CommandChecker, HoldCountsRiseWhileHeldAndRestartAfterARelease) {
  Rig r;
  r.in.hold(97);
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    r.step();
    counts.push_back(r.cc.keyCharge(Key::A));
  }
  // The release shows only once a run has seen it. That run puts the count at 0, and the next
  // press starts from 1 instead of going on from 3.
  r.in.release(97);
  r.step();
  counts.push_back(r.cc.keyCharge(Key::A));
  r.in.hold(97);
  r.step();
  counts.push_back(r.cc.keyCharge(Key::A));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(CommandChecker, TheLastKeyDecidesEarlierOnesMustBeHeldAndLaterOnesAreNotLookedAt) {
  struct Case {
    const char* what;
    std::vector<int> held;
    std::vector<const Key*> keys;
    bool fires;
  };
  // CTRL + M fires on M alone because the walk ends at M, before it reaches CTRL. With an empty
  // list no key can end the walk, so any held key that it meets fails the check and an empty
  // keyboard passes.
  const std::vector<Case> cases = {
      {"R and Z held: R + Z", {114, 122}, {&Key::R, &Key::Z}, true},
      {"Z alone: R + Z fails at R", {122}, {&Key::R, &Key::Z}, false},
      {"R, W and Z: R + Z fails at W", {114, 119, 122}, {&Key::R, &Key::Z}, false},
      {"R and Z: Z alone fails at R", {114, 122}, {&Key::Z}, false},
      {"M alone: M", {109}, {&Key::M}, true},
      {"M alone: CTRL + M (CTRL comes after M)", {109}, {&Key::CTRL, &Key::M}, true},
      {"CTRL and M: M", {306, 109}, {&Key::M}, true},
      {"A held: UP fails at A", {97, 273}, {&Key::UP}, false},
      {"an arrow held: A", {97, 273}, {&Key::A}, true},
      {"SHIFT held: S", {115, 304}, {&Key::S}, true},
      {"a digit held: Q", {113, 48}, {&Key::Q}, true},
      {"nothing held: no keys", {}, {}, true},
      {"A held: no keys", {97}, {}, false},
  };
  for (const Case& c : cases) {
    Rig r;
    for (int code : c.held) r.in.hold(code);
    // One run brings every held key to count 1, where PUSH fires. Without it each row would pass,
    // since a checker that has never run lets every check through.
    r.step();
    EXPECT_EQ(r.cc.commandCheck("c", &KeyCheckType::PUSH, c.keys), c.fires) << c.what;
  }
}

// S is held from the first run, so its count equals the run number and CHARGE50 fires at run 50
// alone.
TEST(CommandChecker, ALongPressFiresOnTheDecidingKeysCountWhateverComesAfterIt) {
  Rig r;
  r.in.hold(115);  // S
  r.in.hold(304);  // SHIFT
  std::vector<int> fired;
  for (int run = 1; run <= 60; ++run) {
    r.step();
    if (r.cc.commandCheck("Save", &KeyCheckType::CHARGE50, {&Key::S})) fired.push_back(run);
  }
  EXPECT_EQ(fired, std::vector<int>{50});
  // A stands before S in the table and is not in the command's list, so it fails the check on
  // every run, the fiftieth included.
  Rig withA;
  withA.in.hold(115);
  withA.in.hold(97);
  for (int run = 1; run <= 60; ++run) {
    withA.step();
    EXPECT_FALSE(withA.cc.commandCheck("Save", &KeyCheckType::CHARGE50, {&Key::S})) << run;
  }
}

TEST(CommandChecker, BeforeItsFirstRunEveryCheckFiresAndHelpLinesKeepTheLatestOfAName) {
  Rig r;
  r.in.hold(97);
  // LEFT is not held and A is, so after a run this same check fails, as the end of the test shows.
  EXPECT_TRUE(r.cc.commandCheck("X調整", &KeyCheckType::PUSH_FIRE, {&Key::LEFT}));
  EXPECT_EQ(r.cc.okCommand, "X調整");
  EXPECT_EQ(r.cc.okFrame, 80);
  // The help line is stored under the command's name, so a second check of that name replaces the
  // keys shown and the map stays at one entry.
  r.cc.commandCheck("X調整", &KeyCheckType::PUSH_FIRE, {&Key::R, &Key::Z});
  EXPECT_EQ(r.cc.commandMap().Count(), 1);
  EXPECT_EQ(r.cc.commandMap().get("X調整"), "[連射可] -------------- [R + Z]");
  r.step();
  EXPECT_FALSE(r.cc.commandCheck("X調整", &KeyCheckType::PUSH_FIRE, {&Key::LEFT}));
}

}  // namespace
