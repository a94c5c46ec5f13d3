/*
 * Tests the kinds of fight controller, the suppliers behind them and the virtual pad. A kind takes
 * its supplier from the fight's services and returns a controller for the given fighter. The pad
 * reads touched buttons from a page that belongs to the fight's facilitator; the supplier's
 * prepared binds that page and tells whether the pad can be read. Page and PageFight let a test
 * switch the facilitator, the page and the touched buttons separately.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "brain_fixture.h"
#include "input/fight_controller_type.h"
#include "input/key_joy_controller_supplier.h"
#include "input/no_move_controller.h"
#include "input/virtual_controller.h"
#include "platform/input_devices.h"

namespace input::testing {
namespace {

// The six suppliers as the system object keeps them, behind a fight.
struct Suppliers {
  // The fight receives addresses of this object's own members. A copied Suppliers would therefore
  // still point at the suppliers of the one it was copied from.
  Suppliers() {
    fight.svc.virtualControllerSupplier = &virtualSupplier;
    fight.svc.keyJoyControllerSupplier = &keyJoy;
    fight.svc.cpuBrainControllerSupplier = &cpu;
    fight.svc.destinationControllerSupplier = &destination;
    fight.svc.noMoveControllerSupplier = &noMove;
    fight.svc.directionControllerSupplier = &direction;
  }
  // Member order matters: devices comes before keyJoy, which is built from it, and fight comes
  // last, so it is destroyed before the suppliers it points to.
  plat::NoInputDevices devices;
  VirtualControllerSupplier virtualSupplier;
  KeyJoyControllerSupplier keyJoy{devices, nullptr};
  CpuBrainControllerSupplier cpu;
  DestinationControllerSupplier destination;
  NoMoveControllerSupplier noMove;
  DirectionControllerSupplier direction;
  BrainFight fight;
};

TEST(FightControllerTypeTest, EachKindGivesItsController) {
  Suppliers s;
  Body one, two;
  two.level = 20;
  for (const FightControllerType* kind : FightControllerType::values()) {
    EXPECT_EQ(kind->controllerIndexGetter(one), 0) << kind->name();
    EXPECT_EQ(kind->controllerIndexGetter(two), 0) << kind->name();
  }
  // VIRTUAL hands the same controller to every fighter that asks, and it is the one the supplier
  // itself provides.
  EXPECT_EQ(FightControllerType::VIRTUAL.getController(one, s.fight),
            FightControllerType::VIRTUAL.getController(two, s.fight));
  EXPECT_EQ(FightControllerType::VIRTUAL.getController(one, s.fight), s.virtualSupplier.provideController());

  auto keyboard = FightControllerType::KEYJOY.getController(one, s.fight);
  EXPECT_NE(dynamic_cast<KeyboardController*>(keyboard.get()), nullptr);
  // KEYJOY makes a new controller on each call. The first is still held in keyboard, so the second
  // cannot reuse its address and look equal by chance.
  EXPECT_NE(FightControllerType::KEYJOY.getController(one, s.fight), keyboard);

  // For AUTO the controller comes back already bound to its fighter: the owner is set and the
  // level, 20, is taken from the body.
  auto brain =
      std::dynamic_pointer_cast<CpuBrainController>(FightControllerType::AUTO.getController(two, s.fight));
  ASSERT_NE(brain, nullptr);
  EXPECT_EQ(brain->owner, &two);
  EXPECT_EQ(brain->CPUlevel, 20);
  EXPECT_EQ(s.cpu.controllers().size(), 1u);

  // Two requests for the same fighter give two separate controllers that start from the same
  // target.
  auto walkA = std::dynamic_pointer_cast<DestinationController>(
      FightControllerType::TUTORIAL.getController(one, s.fight));
  auto walkB = std::dynamic_pointer_cast<DestinationController>(
      FightControllerType::TUTORIAL.getController(one, s.fight));
  ASSERT_NE(walkA, nullptr);
  ASSERT_NE(walkB, nullptr);
  EXPECT_NE(walkA, walkB);
  EXPECT_EQ(walkA->targetCoord, Dim3(5600, 4000, 0));
  EXPECT_EQ(walkB->targetCoord, Dim3(5600, 4000, 0));
  EXPECT_EQ(walkA->controllerSupplier, &s.destination);
}

TEST(FightControllerTypeTest, AFightWithoutSuppliersIsAMisuse) {
  BrainFight fight;
  Body one;
  // Resetting the services leaves no supplier to ask. getController must then throw rather than
  // return a null controller that fails later.
  fight.svc = ControllerServices{};
  EXPECT_THROW(FightControllerType::AUTO.getController(one, fight), core::IllegalStateException);
}

// Three kinds form a ring: VIRTUAL, KEYJOY, AUTO and back to VIRTUAL. TUTORIAL lies outside it and
// has no next, and an unknown name gives null too, so callers of next and valueOf have to check
// the result.
TEST(FightControllerTypeTest, SelectionCycle) {
  EXPECT_EQ(FightControllerType::VIRTUAL.next(), &FightControllerType::KEYJOY);
  EXPECT_EQ(FightControllerType::KEYJOY.next(), &FightControllerType::AUTO);
  EXPECT_EQ(FightControllerType::AUTO.next(), &FightControllerType::VIRTUAL);
  EXPECT_EQ(FightControllerType::TUTORIAL.next(), nullptr);
  EXPECT_EQ(FightControllerType::valueOf("KEYJOY"), &FightControllerType::KEYJOY);
  EXPECT_EQ(FightControllerType::valueOf("MANUAL"), nullptr);
}

class Page final : public VirtualButtonPage {
 public:
  bool touched(VirtualButton b) const override { return down.count(b) != 0; }
  bool pageExists() const override { return exists; }
  std::set<VirtualButton> down;
  bool exists = true;
};

class PageFight final : public ControlledFight {
 public:
  bool hasFacilitator() const override { return facilitator; }
  // Gives the page whatever the facilitator flag says, so a test can have a touched page that must
  // not be bound yet. The weak pointer leaves this fight as owner, and resetting page ends its
  // life.
  std::weak_ptr<VirtualButtonPage> facilitatorFightPage() const override { return page; }
  bool facilitator = false;
  std::shared_ptr<Page> page = std::make_shared<Page>();
};

// Joins the pressed keys in the order of Key::values(), not in the order they were touched: LEFTUP
// reads as "UP,LEFT".
std::string keysDown(Controller& c) {
  std::string out;
  for (const Controller::Key* k : Controller::Key::values()) {
    if (!c.push(*k)) continue;
    if (!out.empty()) out += ',';
    out += k->name();
  }
  return out;
}

TEST(VirtualControllerTest, ElevenButtonsPressSevenKeys) {
  VirtualControllerSupplier supplier;
  PageFight fight;
  fight.facilitator = true;
  ASSERT_TRUE(supplier.prepared(&fight));
  // The returned pointer is dropped at once; the reference stays valid because the supplier keeps
  // its single controller.
  Controller& pad = *supplier.provideController();
  using B = VirtualButton;
  const std::map<B, std::string> expected{
      {B::A, "A"},
      {B::B, "B"},
      {B::AB, "A,B"},
      {B::UP, "UP"},
      {B::RIGHTUP, "UP,RIGHT"},
      {B::RIGHT, "RIGHT"},
      {B::RIGHTDOWN, "RIGHT,DOWN"},
      {B::DOWN, "DOWN"},
      {B::LEFTDOWN, "DOWN,LEFT"},
      {B::LEFT, "LEFT"},
      {B::LEFTUP, "UP,LEFT"},
  };
  // Fails when a button is added without a row in the table above, which the loop alone would not
  // notice.
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(VIRTUAL_BUTTON_COUNT));
  for (const auto& [button, keys] : expected) {
    fight.page->down = {button};
    EXPECT_EQ(keysDown(pad), keys) << static_cast<int>(button);
  }
  fight.page->down.clear();
  EXPECT_EQ(keysDown(pad), "");
  // With every button touched, opposite directions are reported together; the pad does not cancel
  // them out.
  for (const auto& [button, keys] : expected) fight.page->down.insert(button);
  EXPECT_EQ(keysDown(pad), "A,B,UP,RIGHT,DOWN,LEFT");  // never C
  ASSERT_EQ(supplier.controllers().size(), 1u);
  EXPECT_EQ(supplier.controllers()[0]->controllerSupplier, &supplier);
}

TEST(VirtualControllerTest, BindsTheFacilitatorsPageUntilThatPageIsGone) {
  VirtualControllerSupplier supplier;
  auto& pad = static_cast<VirtualController&>(*supplier.provideController());
  PageFight early;
  EXPECT_FALSE(supplier.prepared(&early));  // no facilitator yet
  EXPECT_FALSE(supplier.prepared(nullptr));
  EXPECT_TRUE(pad.fightPage.expired());

  PageFight fight;
  fight.facilitator = true;
  EXPECT_TRUE(supplier.prepared(&fight));
  EXPECT_EQ(pad.fightPage.lock(), fight.page);
  // Bound: prepared for any fight, with a facilitator or without.
  EXPECT_TRUE(supplier.prepared(&early));
  EXPECT_TRUE(supplier.prepared(nullptr));

  // The engine destroys the page: absent, though still in memory; then freed.
  fight.page->exists = false;
  // The lost page makes the pad unprepared again, and early has no facilitator to offer another.
  // The same call with next finds one and binds its page.
  EXPECT_FALSE(supplier.prepared(&early));
  PageFight next;
  next.facilitator = true;
  EXPECT_TRUE(supplier.prepared(&next));
  EXPECT_EQ(pad.fightPage.lock(), next.page);
  // Drops the last owner of the page. The pad holds it only weakly, so push has to answer false
  // instead of reading a freed page.
  next.page.reset();
  EXPECT_FALSE(supplier.prepared(&early));
  EXPECT_FALSE(pad.push(Controller::Key::A));
}

TEST(VirtualControllerTest, AKeyStateReadsNothingUntilThePageIsBound) {
  VirtualControllerSupplier supplier;
  PageFight fight;
  fight.page->down = {VirtualButton::AB};
  struct Fighter final : KeyOwner {
    KeyStateView* ggetKeyState() const override { return nullptr; }
    bool isLeft() const override { return false; }
    const ControlledFight* controlledFight() const override { return fight; }
    const ControlledFight* fight = nullptr;
  } fighter;
  fighter.fight = &fight;
  KeyState keys(&fighter, supplier.provideController());
  // The AB button is already touched, but without a facilitator the page stays unbound and the
  // charge stays 0.
  keys.run();
  EXPECT_EQ(keys.charge(Controller::Key::A), 0);
  fight.facilitator = true;
  // No test code calls prepared here: run gets the page bound itself and reads it in the same
  // frame, so both keys of AB are at 1 at once.
  keys.run();
  EXPECT_EQ(keys.charge(Controller::Key::A), 1);
  EXPECT_EQ(keys.charge(Controller::Key::B), 1);
}

// On the desktop the pad also reads the keyboard through the default key map (no user yet): a
// key is down while its button is touched or its key is held, and the pad of touch alone again
// reads no key.
TEST(VirtualControllerTest, OnTheDesktopThePadAlsoTakesTheKeyMapsKeys) {
  // A keyboard whose held codes a test can change between readings. It is declared before keyJoy,
  // which goes on reading it.
  struct Held final : plat::InputDevices {
    bool keyHeld(std::int32_t code) const override { return codes.count(code) != 0; }
    float axis(std::string_view) const override { return 0.0f; }
    std::set<std::int32_t> codes;
  } devices;
  KeyJoyControllerSupplier keyJoy{devices, nullptr};
  VirtualControllerSupplier supplier;
  supplier.alsoReadKeys(&keyJoy);
  PageFight fight;
  fight.facilitator = true;
  ASSERT_TRUE(supplier.prepared(&fight));
  Controller& pad = *supplier.provideController();
  // Touch and keyboard are joined, neither replaces the other: code 122 with button B touched
  // gives "A,B". Code 97 is in no mapping, so it presses nothing.
  const struct {
    std::set<std::int32_t> keys;
    std::set<VirtualButton> buttons;
    const char* down;
  } cases[] = {
      {{}, {}, ""},
      {{275}, {}, "RIGHT"},
      {{276, 273}, {}, "UP,LEFT"},
      {{274}, {}, "DOWN"},
      {{122}, {}, "A"},
      {{120}, {}, "B"},
      {{122, 120}, {}, "A,B"},
      {{122}, {VirtualButton::B}, "A,B"},
      {{}, {VirtualButton::RIGHT}, "RIGHT"},
      {{97}, {}, ""},
  };
  for (const auto& c : cases) {
    devices.codes = c.keys;
    fight.page->down = c.buttons;
    EXPECT_TRUE(supplier.prepared(&fight));
    EXPECT_EQ(keysDown(pad), c.down);
  }
  // With the key source still attached, codes 275 and 122 would read as "A,RIGHT"; the empty
  // string shows it was let go.
  supplier.alsoReadKeys(nullptr);
  devices.codes = {275, 122};
  fight.page->down.clear();
  EXPECT_TRUE(supplier.prepared(&fight));
  EXPECT_EQ(keysDown(pad), "");
}

}  // namespace
}  // namespace input::testing
