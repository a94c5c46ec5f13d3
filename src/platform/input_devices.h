#pragma once
// The keyboard, mouse buttons and joysticks as the game polls them: whether a key code is held
// right now, and the value of a named axis. The back end refreshes both in the input stage of
// each frame (engine.h), so every read within one frame gives the same answer.
//
// Key codes are the game's own numbering of physical inputs: 8 to 127 for the keys that type a
// character (the character's code), 256 and up for the keypad, arrows, function and modifier
// keys, 323 to 329 for mouse buttons, 330 to 349 for "button b of any joystick" and
// 350 + 20 x (j - 1) + b for button b of joystick j (1 to 8). The input tables of the game
// (input/key_code_input_type.h) name every code.
//
// Axes are "Horizontal" and "Vertical" (up and right positive), then "axis_3" to "axis_28";
// each reads -1 to 1, and 0 when nothing feeds it.
#include <cstdint>
#include <string_view>

namespace plat {

class InputDevices {
 public:
  virtual ~InputDevices() = default;
  virtual bool keyHeld(std::int32_t keyCode) const = 0;
  virtual float axis(std::string_view name) const = 0;
};

// Devices with nothing attached: no key is ever held and every axis rests at 0.
class NoInputDevices final : public InputDevices {
 public:
  bool keyHeld(std::int32_t) const override { return false; }
  float axis(std::string_view) const override { return 0.0f; }
};

}  // namespace plat
