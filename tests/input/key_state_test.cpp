/*
 * Checks the three counters a KeyState keeps for each key: the current hold, the hold one update
 * earlier, and the rest since the key was last down. A run refreshes the controller in any case
 * but moves the counters only while the supplier is prepared, and it lets DOWN hide UP and RIGHT
 * hide LEFT. Further tests cover the controllers that can feed it, the swap to another key state
 * and back, and registration with a supplier.
 */
#include "input/key_state.h"

#include <gtest/gtest.h>

#include "input/manual_controller.h"
#include "input/no_move_controller.h"
#include "input_fixture.h"

namespace input::testing {
namespace {

// Expected counters after one update. Rest grows by 1 in an update whose former hold is 0 and is
// otherwise 0, so it still shows the gap in the frame of a new press: in update 6, after two
// updates up, it is 2.
struct CounterRow {
  int update;
  bool down;
  int charge, chargeFormer, rest;
};

// One key over seven updates of a fresh key state, the same for every key that no opposite
// direction masks.
TEST(KeyStateTest, SevenUpdatesOfOneKey) {
  const CounterRow rows[] = {
      {1, false, 0, 0, 10000}, {2, true, 1, 0, 10001}, {3, true, 2, 1, 0},  {4, false, 0, 2, 0},
      {5, false, 0, 0, 1},     {6, true, 1, 0, 2},     {7, false, 0, 1, 0},
  };
  for (const Key* key : Key::values()) {
    PadFighter f;
    for (const CounterRow& r : rows) {
      f.step(r.down ? std::set<const Key*>{key} : std::set<const Key*>{});
      SCOPED_TRACE(std::string(key->name()) + " update " + std::to_string(r.update));
      EXPECT_EQ(f.keys.charge(*key), r.charge);
      EXPECT_EQ(f.keys.chargeFormer(*key), r.chargeFormer);
      EXPECT_EQ(f.keys.rest(*key), r.rest);
    }
  }
}

TEST(KeyStateTest, FreshStateAndUnusedSlots) {
  PadFighter f;
  for (int slot = 0; slot < KeyState::KEY_NUM; ++slot) {
    EXPECT_EQ(f.keys.keyCharge[slot], 0);
    EXPECT_EQ(f.keys.keyChargeFormer[slot], 0);
    EXPECT_EQ(f.keys.keyRest[slot], 9999);
  }
  // DOWN and LEFT are left out because DOWN would mask UP, and LEFT would be masked by RIGHT.
  for (int i = 0; i < 5; ++i) f.step({&Key::A, &Key::B, &Key::C, &Key::UP, &Key::RIGHT});
  // Slots from 7 up have no key and the update passes them by: their rest stays at 9999, where an
  // idle key's would have reached 10004.
  for (int slot = 7; slot < KeyState::KEY_NUM; ++slot) {
    EXPECT_EQ(f.keys.keyCharge[slot], 0);
    EXPECT_EQ(f.keys.keyChargeFormer[slot], 0);
    EXPECT_EQ(f.keys.keyRest[slot], 9999);
  }
  EXPECT_EQ(f.keys.pressedKeyCodes(), (std::vector<int>{0, 1, 2, 3, 4}));
}

// Opposite directions: DOWN masks UP and RIGHT masks LEFT, never the other way round.
TEST(KeyStateTest, OppositeDirectionsAreMasked) {
  struct Case {
    const char* what;
    std::set<const Key*> down;
    std::vector<int> pressed;
  };
  const Case cases[] = {
      {"UP and DOWN", {&Key::UP, &Key::DOWN}, {5}},
      {"LEFT and RIGHT", {&Key::LEFT, &Key::RIGHT}, {4}},
      {"all four", {&Key::UP, &Key::DOWN, &Key::LEFT, &Key::RIGHT}, {4, 5}},
      {"UP and RIGHT", {&Key::UP, &Key::RIGHT}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PadFighter f;
    for (int i = 0; i < 3; ++i) f.step(c.down);
    EXPECT_EQ(f.keys.pressedKeyCodes(), c.pressed);
  }
  PadFighter f;
  for (int i = 0; i < 3; ++i) f.step({&Key::UP, &Key::DOWN});
  EXPECT_EQ(f.keys.charge(Key::DOWN), 3);
  EXPECT_EQ(f.keys.rest(Key::UP), 10002);  // UP never counted as held
  // The mask belongs to the key state: the controller still says UP is down.
  EXPECT_EQ(f.pad->pushAsInt(Key::UP), 1);
}

TEST(KeyStateTest, DownPressedWhileUpHeldEndsTheHold) {
  PadFighter f;
  f.step({&Key::UP});
  f.step({&Key::UP});
  f.step({&Key::UP});
  f.step({&Key::UP, &Key::DOWN});
  EXPECT_EQ(f.keys.charge(Key::UP), 0);
  EXPECT_EQ(f.keys.chargeFormer(Key::UP), 3);
  EXPECT_EQ(f.keys.charge(Key::DOWN), 1);
}

TEST(KeyStateTest, RefusingSupplierFreezesTheCountersButTheControllerIsRefreshed) {
  PadFighter f;
  f.step({&Key::A});
  f.step({&Key::A});
  f.supplier.open = false;
  f.step({&Key::A});
  // This release falls in the refused updates and goes unseen: when the supplier opens again with
  // A down, the hold goes on from 2 to 3 as if never broken.
  f.step({});
  EXPECT_EQ(f.keys.charge(Key::A), 2);
  EXPECT_EQ(f.keys.chargeFormer(Key::A), 1);
  EXPECT_EQ(f.pad->refreshes, 4);
  f.supplier.open = true;
  f.step({&Key::A});
  EXPECT_EQ(f.keys.charge(Key::A), 3);
  EXPECT_EQ(f.keys.chargeFormer(Key::A), 2);
}

TEST(KeyStateTest, NoMoveControllerHoldsNothing) {
  NoMoveControllerSupplier supplier;
  TestOwner owner;
  KeyState keys(&owner, supplier.provideController(&owner));
  // provideController hands out a controller without listing it.
  EXPECT_TRUE(supplier.controllers().empty());
  for (int frame = 1; frame <= 4; ++frame) {
    keys.run();
    for (const Key* key : Key::values()) {
      EXPECT_EQ(keys.charge(*key), 0);
      EXPECT_EQ(keys.rest(*key), 9999 + frame);
    }
  }
}

TEST(KeyStateTest, ManualControllerAsksItsFunctionsAndMissingKeysAreUp) {
  GateSupplier supplier;
  bool aDown = true;
  // The function captures aDown by reference and is asked at each push, so the later change is
  // seen at once.
  ManualController pad(&supplier, {{&Key::A, [&] { return aDown; }}});
  EXPECT_TRUE(pad.push(Key::A));
  EXPECT_FALSE(pad.push(Key::B));
  aDown = false;
  EXPECT_EQ(pad.pushAsInt(Key::A), 0);
}

// The owner runs only its effective key state; its own counters wait and then continue.
TEST(KeyStateTest, OwnCountersContinueAfterAnInterception) {
  PadFighter f;
  NoMoveControllerSupplier lock;
  KeyState intercepted(&f.owner, lock.provideController(&f.owner));
  f.pad->down = {&Key::A, &Key::B};
  f.keys.run();
  f.keys.run();
  f.owner.keyState = &intercepted;
  // Runs through the owner, so only the intercepting state counts. The fighter's own state stays
  // at hold 2 for A and B although the pad still has both down.
  for (int i = 0; i < 3; ++i) f.owner.ggetKeyState()->run();
  f.owner.keyState = &f.keys;
  f.step({&Key::A});
  EXPECT_EQ(f.keys.charge(Key::A), 3);  // held at both ends: the hold continues
  EXPECT_EQ(f.keys.charge(Key::B), 0);  // up at the end: released now
  EXPECT_EQ(f.keys.chargeFormer(Key::B), 2);
}

TEST(KeyStateTest, KeysByIndex) {
  for (const Key* key : Key::values()) {
    EXPECT_EQ(Key::of(key->key2int), key);
    EXPECT_EQ(static_cast<int>(key->index()), key->ordinal());
  }
  // Numbers just outside 0 to 6 give null rather than failing.
  EXPECT_EQ(Key::of(7), nullptr);
  EXPECT_EQ(Key::of(-1), nullptr);
  EXPECT_EQ(Controller::abStream()[0], &Key::A);
  EXPECT_EQ(Controller::abStream()[1], &Key::B);
}

TEST(KeyStateTest, RegistMovesTheControllerToTheSupplier) {
  GateSupplier first, second;
  auto pad = std::make_shared<PadController>(&first);
  // regist does two things: it points the controller at its new supplier and adds it to that
  // supplier's list.
  ControllerSupplierExt::regist(second, pad);
  EXPECT_EQ(pad->controllerSupplier, &second);
  ASSERT_EQ(second.list.size(), 1u);
  EXPECT_EQ(second.list[0], pad);
}

}  // namespace
}  // namespace input::testing
