/*
 * Covers the route from a device to a key counter. Inputs lists axis inputs and key codes in one
 * table, a KeyboardKeyMap binds controller keys to them, the supplier turns a map into a
 * Controller, and KeyState samples that controller once per run. ScriptedInput plays the devices,
 * so a test holds codes or sets axes before it runs an update. An empty map gets its default
 * bindings when a controller is made from it; the saved form stores member names.
 */
#include "input/inputs.h"

#include <gtest/gtest.h>

#include <cctype>

#include "input/axis_input_type.h"
#include "input/key_code_input_type.h"
#include "input/key_joy_controller_supplier.h"
#include "input/key_state.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/scripted_input.h"

namespace input {
namespace {

using Key = Controller::Key;
using plat::headless::ScriptedInput;

std::string upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char can be negative.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

TEST(InputsTest, OrderAndPlaces) {
  const auto all = Inputs::values();
  // 56 axis inputs come first, then 325 key codes. The axis part is four directions plus two
  // inputs for each of axis_3 to axis_28, so AXIS_28_2 lands at 4 + 2 * 25 + 1 = 55.
  ASSERT_EQ(all.size(), 381u);
  EXPECT_EQ(all.data(), Inputs::values().data()) << "the same list on every call";
  struct Place {
    std::size_t index;
    const InputIF* input;
  };
  const Place places[] = {
      {0, &AxisInputType::UP},         {3, &AxisInputType::RIGHT},
      {4, &AxisInputType::AXIS_3_1},   {5, &AxisInputType::AXIS_3_2},
      {55, &AxisInputType::AXIS_28_2}, {56, &KeyCodeInputType::BACKSPACE},
      {62, &KeyCodeInputType::SPACE},  {380, &KeyCodeInputType::JOYSTICK8BUTTON19},
  };
  for (const Place& p : places) EXPECT_EQ(all[p.index], p.input) << "index " << p.index;
  for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(all[i], AxisInputType::values()[i]);
  for (std::size_t i = 0; i < 325; ++i) EXPECT_EQ(all[56 + i], KeyCodeInputType::values()[i]);
}

// The rules the two tables follow, checked over every member.
TEST(InputsTest, EveryMemberFollowsItsTablesRule) {
  for (const KeyCodeInputType* k : KeyCodeInputType::values()) {
    EXPECT_EQ(std::string(k->name()), upper(k->inputName()));
    EXPECT_EQ(Inputs::valueOf(k->name()), k);
  }
  for (int j = 1; j <= 8; ++j) {
    for (int b = 0; b < 20; ++b) {
      const auto* k =
          KeyCodeInputType::valueOf("JOYSTICK" + std::to_string(j) + "BUTTON" + std::to_string(b));
      ASSERT_NE(k, nullptr);
      // The numbered joystick buttons are one run of codes, 20 per joystick: JOYSTICK1BUTTON0 is
      // 350 and JOYSTICK8BUTTON19 is 350 + 140 + 19 = 509.
      EXPECT_EQ(k->keyCode, 350 + 20 * (j - 1) + b);
    }
  }
  for (const AxisInputType* a : AxisInputType::values()) {
    EXPECT_EQ(Inputs::valueOf(a->name()), a);
    // The first four are the named directions, which do not follow the naming rule below. The
    // others end in 1 for the positive side and 2 for the negative, so axis_3_1 is the positive
    // side of axis_3.
    if (a->ordinal() < 4) continue;
    const std::string_view input = a->inputName();
    EXPECT_EQ(std::string(a->name()), upper(input));
    EXPECT_EQ(a->axisName, input.substr(0, input.size() - 2));
    EXPECT_EQ(a->positive, input.back() == '1');
  }
}

TEST(InputsTest, KeyCodesOfNamedMembers) {
  struct Code {
    const KeyCodeInputType* input;
    int code;
  };
  const Code codes[] = {
      {&KeyCodeInputType::BACKSPACE, 8},
      {&KeyCodeInputType::ESCAPE, 27},
      {&KeyCodeInputType::DOUBLEQUOTE, 34},
      {&KeyCodeInputType::ALPHA0, 48},
      {&KeyCodeInputType::AT, 64},
      {&KeyCodeInputType::A, 97},
      {&KeyCodeInputType::Z, 122},
      {&KeyCodeInputType::DELETE, 127},
      {&KeyCodeInputType::KEYPAD0, 256},
      {&KeyCodeInputType::UPARROW, 273},
      {&KeyCodeInputType::LEFTARROW, 276},
      {&KeyCodeInputType::F15, 296},
      {&KeyCodeInputType::NUMLOCK, 300},
      {&KeyCodeInputType::LEFTALT, 308},
      {&KeyCodeInputType::RIGHTAPPLE, 309},
      {&KeyCodeInputType::RIGHTCOMMAND, 309},
      {&KeyCodeInputType::LEFTAPPLE, 310},
      {&KeyCodeInputType::LEFTCOMMAND, 310},
      {&KeyCodeInputType::ALTGR, 313},
      {&KeyCodeInputType::MENU, 319},
      {&KeyCodeInputType::MOUSE0, 0},
      {&KeyCodeInputType::MOUSE1, 324},
      {&KeyCodeInputType::MOUSE6, 329},
      {&KeyCodeInputType::JOYSTICKBUTTON0, 330},
      {&KeyCodeInputType::JOYSTICKBUTTON19, 349},
  };
  for (const Code& c : codes) EXPECT_EQ(c.input->keyCode, c.code) << c.input->name();
  ScriptedInput devices;
  // Apple and Command are two member names for one code, so holding 309 turns both right-hand ones
  // on and leaves the left pair, 310, off.
  devices.hold(309);
  EXPECT_TRUE(KeyCodeInputType::RIGHTAPPLE.isOn(devices));
  EXPECT_TRUE(KeyCodeInputType::RIGHTCOMMAND.isOn(devices));
  EXPECT_FALSE(KeyCodeInputType::LEFTAPPLE.isOn(devices));
}

TEST(InputsTest, LookupsAreByExactMemberName) {
  EXPECT_EQ(Inputs::valueOf("UP"), &AxisInputType::UP);
  EXPECT_EQ(Inputs::valueOf("UPARROW"), &KeyCodeInputType::UPARROW);
  EXPECT_EQ(Inputs::valueOf("JOYSTICKBUTTON0"), &KeyCodeInputType::JOYSTICKBUTTON0);
  for (const char* none : {"Up", "", "uparrow", "AXIS_29_1", "UPARROW "})
    EXPECT_EQ(Inputs::valueOf(none), nullptr) << none;
}

TEST(InputsTest, AxisThresholdsAreStrict) {
  struct Case {
    const char* axis;
    float value;
    const AxisInputType* on;  // the one input of the axis that is on, or none
  };
  const Case cases[] = {
      {"Vertical", 0.5f, nullptr},
      {"Vertical", 0.51f, &AxisInputType::UP},
      {"Vertical", -0.5f, nullptr},
      {"Vertical", -0.51f, &AxisInputType::DOWN},
      {"Horizontal", 0.5f, nullptr},
      {"Horizontal", 1.0f, &AxisInputType::RIGHT},
      {"Horizontal", -0.6f, &AxisInputType::LEFT},
      {"axis_3", 0.7f, &AxisInputType::AXIS_3_1},
      {"axis_28", -0.9f, &AxisInputType::AXIS_28_2},
  };
  for (const Case& c : cases) {
    ScriptedInput devices;
    devices.setAxis(c.axis, c.value);
    // Every axis input is asked, not just the expected one, so a value that also switched on the
    // opposite side or another axis would show. 0.5 is exact in a float, so the boundary itself is
    // tested.
    for (const AxisInputType* a : AxisInputType::values()) {
      EXPECT_EQ(a->isOn(devices), a == c.on) << c.axis << " " << c.value << " " << a->name();
    }
  }
  EXPECT_TRUE(NewsManagers::isNutral(-0.5f));
  EXPECT_TRUE(NewsManagers::isNutral(0.5f));
  EXPECT_FALSE(NewsManagers::isNutral(0.51f));
}

// Hands out whatever map the test points it at, and null until then. The pointer is not owned.
class NoUser final : public CurrentKeyMap {
 public:
  KeyboardKeyMap* currentKeyMap() override { return map; }
  KeyboardKeyMap* map = nullptr;
};

// Builds a controller from the map as it is now and a fresh KeyState, so no holds carry over
// between calls. The result is the slots that are down in this one update, in ascending order.
std::vector<int> pressedAfterOneUpdate(KeyJoyControllerSupplier& supplier, KeyboardKeyMap& map) {
  KeyState keys(nullptr, supplier.provideController(map, 0));
  keys.run();
  return keys.pressedKeyCodes();
}

TEST(KeyboardTest, DefaultKeyMapDrivesTheSevenKeys) {
  ScriptedInput devices;
  KeyJoyControllerSupplier supplier(devices, nullptr);
  KeyboardKeyMap map;
  struct Case {
    std::vector<int> held;
    std::vector<int> pressed;
  };
  const Case cases[] = {
      {{122}, {0}},  // Z: A
      {{120}, {1}},  // X: B
      {{273}, {3}},  // up arrow
      {{275}, {4}},  // right arrow
      {{274}, {5}},  // down arrow
      {{276}, {6}},  // left arrow
      {{122, 120, 273, 275}, {0, 1, 3, 4}},
      {{99, 97, 330}, {}},  // C, A, a joystick button: nothing is bound to them
  };
  for (const Case& c : cases) {
    // The devices are shared by all cases; without this, keys from the row before would still be
    // held.
    devices.releaseAll();
    for (int code : c.held) devices.hold(code);
    EXPECT_EQ(pressedAfterOneUpdate(supplier, map), c.pressed);
  }
  EXPECT_EQ(map.stored().Count(), 6) << "the defaults stay in the map";
  EXPECT_EQ(map.stored().get(&Key::C), nullptr);
}

TEST(KeyboardTest, BindingsShareInputsAndMissingKeysReadUp) {
  ScriptedInput devices;
  KeyJoyControllerSupplier supplier(devices, nullptr);
  KeyboardKeyMap map;
  map.bind(Key::A, &KeyCodeInputType::JOYSTICK1BUTTON0);
  map.bind(Key::C, &KeyCodeInputType::JOYSTICK1BUTTON0);
  map.bind(Key::UP, &AxisInputType::UP);
  map.bind(Key::B, nullptr);
  devices.hold(350);
  devices.setAxis("Vertical", 0.8f);
  // Code 350 drives both A and C, and 0.8 is past the axis threshold for UP. The map has bindings
  // of its own, so no defaults come in and DOWN stays unbound.
  EXPECT_EQ(pressedAfterOneUpdate(supplier, map), (std::vector<int>{0, 2, 3}));
  auto controller = supplier.provideController(map, 0);
  EXPECT_FALSE(controller->push(Key::B));
  EXPECT_FALSE(controller->push(Key::DOWN));
  EXPECT_THROW(supplier.provideController(map, 1), core::ArgumentOutOfRangeException);
}

TEST(KeyboardTest, EveryControllerKeepsTheMapItWasMadeWithAndTheListFollowsTheUser) {
  ScriptedInput devices;
  NoUser user;
  KeyboardKeyMap map;
  user.map = &map;
  KeyJoyControllerSupplier supplier(devices, &user);
  // The map was empty, so this call binds A to Z; the later rebind to SPACE reaches only
  // controllers made after it.
  auto first = supplier.provideController(map, 0);
  map.bind(Key::A, &KeyCodeInputType::SPACE);
  auto second = supplier.provideController(map, 0);
  EXPECT_NE(first, second);
  devices.hold(32);
  EXPECT_FALSE(first->push(Key::A));
  EXPECT_TRUE(second->push(Key::A));
  // prepared keeps the supplier's one controller in step with the current key map.
  map.bind(Key::A, &KeyCodeInputType::Z);
  EXPECT_TRUE(supplier.prepared(nullptr));
  ASSERT_EQ(supplier.controllers().size(), 1u);
  devices.hold(122);
  // Letting go of SPACE leaves Z as the one held key, so A reads down only if the listed
  // controller follows the rebind to Z.
  devices.release(32);
  EXPECT_TRUE(supplier.controllers()[0]->push(Key::A));
  const auto kept = supplier.controllers()[0];
  EXPECT_TRUE(supplier.prepared(nullptr));
  EXPECT_EQ(supplier.controllers()[0], kept) << "an unchanged map is not rebuilt";
}

// From the engine's scripted devices to the counters: Z goes down in frame 2 and up in
// frame 5, the key state updates once per frame after the input stage.
TEST(KeyboardTest, ScriptedFramesReachTheKeyState) {
  plat::headless::HeadlessEngine engine;
  engine.scriptedInput().at(2, [](ScriptedInput& in) { in.hold(122); });
  engine.scriptedInput().at(5, [](ScriptedInput& in) { in.release(122); });
  KeyJoyControllerSupplier supplier(engine.input(), nullptr);
  KeyboardKeyMap map;
  KeyState keys(nullptr, supplier.provideController(map, 0));
  std::vector<int> holds;
  engine.addFrameHook(plat::FrameStage::Tweens, [&] {
    keys.run();
    holds.push_back(keys.charge(Key::A));
  });
  engine.runFrames(6);
  // Z is counted in frames 2, 3 and 4. Frame 5 ends the hold with rest 0, and frame 6 brings rest
  // to 1 and the former hold to 0.
  EXPECT_EQ(holds, (std::vector<int>{0, 1, 2, 3, 0, 0}));
  EXPECT_EQ(keys.chargeFormer(Key::A), 0);
  EXPECT_EQ(keys.rest(Key::A), 1);
}

TEST(KeyMapSaveTest, SavedFormIsNamesInMapOrder) {
  KeyboardKeyMap map;
  EXPECT_EQ(map.toSavable().Count(), 0) << "a new map saves empty";
  // Saving does not fill in defaults; this call does. C is bound afterwards, so it comes last in
  // the saved order although its key index is 2.
  map.keyboardKeyMap();
  map.bind(Key::C, &AxisInputType::AXIS_3_1);
  const core::SavableMap saved = map.toSavable();
  std::vector<std::string> pairs;
  for (const auto& [k, v] : saved) pairs.push_back(k + "=" + v);
  EXPECT_EQ(pairs, (std::vector<std::string>{"A=Z", "B=X", "UP=UPARROW", "RIGHT=RIGHTARROW", "DOWN=DOWNARROW",
                                             "LEFT=LEFTARROW", "C=AXIS_3_1"}));
  KeyboardKeyMap loaded;
  loaded.fromSavable(saved);
  EXPECT_TRUE(loaded.matches(map));
}

TEST(KeyMapSaveTest, UnknownSavedNames) {
  core::SavableMap saved;
  saved.set("A", "JOYSTICKBUTTON3");
  saved.set("B", "Joystickbutton3");  // not a member name: B is left without input
  saved.set("UP", "");
  saved.set("START", "Z");  // not a controller key: dropped
  KeyboardKeyMap map;
  map.fromSavable(saved);
  EXPECT_EQ(map.stored().Count(), 3);
  EXPECT_EQ(map.stored().get(&Key::A), &KeyCodeInputType::JOYSTICKBUTTON3);
  // get gives null both for a key without input and for one that is not in the map, so ContainsKey
  // is needed to show that B was kept.
  EXPECT_TRUE(map.stored().ContainsKey(&Key::B));
  EXPECT_EQ(map.stored().get(&Key::B), nullptr);
  EXPECT_EQ(map.stored().get(&Key::UP), nullptr);
  // The map is not empty, so no default fills in: B and UP read as never pressed.
  ScriptedInput devices;
  devices.hold(120);
  devices.hold(273);
  // 333 is JOYSTICKBUTTON3 (330 + 3). 120 and 273 are the default inputs of B and UP, held so that
  // a default slipping in would show as 1 or 3.
  devices.hold(333);
  KeyJoyControllerSupplier supplier(devices, nullptr);
  EXPECT_EQ(pressedAfterOneUpdate(supplier, map), std::vector<int>{0});
  EXPECT_EQ(map.toSavable().get("B"), "");
}

}  // namespace
}  // namespace input
