#pragma once
// The keyboard, mouse buttons and joysticks of the desktop, polled through SDL2 in the game's
// key-code numbering (platform/input_devices.h):
//   - character keys (8 to 127) are found by the key they type in the current keyboard layout,
//     so Z is the key labelled Z; the other keys (256 and up) have fixed physical places;
//     symbols that need Shift (Exclaim, Colon, At ...) have no key of their own and are never
//     held;
//   - 323 to 327 are the left, right, middle, back and forward mouse buttons;
//   - joystick j (1 to 8) is the j-th device connected; a device SDL knows as a game controller
//     (its built-in list, or mappings given through SDL_GAMECONTROLLERCONFIG or
//     SDL_GAMECONTROLLERCONFIG_FILE) reads through its mapping, so button 0 is the south face
//     button and axis 0 the left stick on every pad; other devices read their raw buttons and
//     axes;
//   - "Horizontal" and "Vertical" are the left stick (or the pad's d-pad, or the joystick's
//     first hat) with up positive, whichever device is pushed furthest; "axis_n" is device
//     axis n - 1 of the device pushed furthest on it.
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/input_devices.h"

namespace plat::sdl {

// The SDL scancode of a key code, SDL_SCANCODE_UNKNOWN for none.
SDL_Scancode scancodeOfKeyCode(std::int32_t keyCode);
// The SDL mouse button of a key code, 0 for none.
int mouseButtonOfKeyCode(std::int32_t keyCode);
// A raw SDL axis reading as -1 to 1.
float normalizedAxis(Sint16 raw);
// The device axis a named axis reads (0 for "Horizontal", 1 for "Vertical", n - 1 for
// "axis_n"), -1 for a name that is none of them.
int deviceAxisOf(std::string_view name);

class SdlInput final : public InputDevices {
 public:
  // Needs SDL initialised; opens the joysticks already connected. Without joystick support
  // the keyboard and mouse still work.
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Device arrivals and departures.
  void handleEvent(const SDL_Event& e);

  bool keyHeld(std::int32_t keyCode) const override;
  float axis(std::string_view name) const override;

  int deviceCount() const { return static_cast<int>(devices_.size()); }

 private:
  struct Device {
    SDL_JoystickID id;
    SDL_GameController* pad;  // null for a device without a mapping
    SDL_Joystick* joystick;
  };

  void open(int deviceIndex);
  bool button(const Device& d, int b) const;
  float axisOf(const Device& d, int axis) const;

  bool joysticks_ = false;
  std::vector<Device> devices_;
};

}  // namespace plat::sdl
