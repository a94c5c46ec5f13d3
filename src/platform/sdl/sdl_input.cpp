/*
 * Turns numeric key codes and axis names into live SDL2 state. Key queries try the keyboard table
 * first, then the mouse buttons, then two joystick ranges; axis queries resolve the name once and
 * scan the open devices for the strongest reading. Both kinds of joystick query rest on one list
 * of open devices, filled at construction and kept current by handleEvent, which has to be given
 * SDL's device events. State is polled from SDL at the time of the call, so it is as fresh as
 * SDL's last event pump.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

namespace plat::sdl {

namespace {
// The keys from 256 on, in code order.
constexpr SDL_Scancode kKeypadAndUp[] = {
    SDL_SCANCODE_KP_0,         SDL_SCANCODE_KP_1,        SDL_SCANCODE_KP_2,
    SDL_SCANCODE_KP_3,         SDL_SCANCODE_KP_4,  // 256
    SDL_SCANCODE_KP_5,         SDL_SCANCODE_KP_6,        SDL_SCANCODE_KP_7,
    SDL_SCANCODE_KP_8,         SDL_SCANCODE_KP_9,  // 261
    SDL_SCANCODE_KP_PERIOD,    SDL_SCANCODE_KP_DIVIDE,   SDL_SCANCODE_KP_MULTIPLY,
    SDL_SCANCODE_KP_MINUS,                                                        // 266
    SDL_SCANCODE_KP_PLUS,      SDL_SCANCODE_KP_ENTER,    SDL_SCANCODE_KP_EQUALS,  // 270
    SDL_SCANCODE_UP,           SDL_SCANCODE_DOWN,        SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_LEFT,  // 273
    SDL_SCANCODE_INSERT,       SDL_SCANCODE_HOME,        SDL_SCANCODE_END,
    SDL_SCANCODE_PAGEUP,       SDL_SCANCODE_PAGEDOWN,  // 277
    SDL_SCANCODE_F1,           SDL_SCANCODE_F2,          SDL_SCANCODE_F3,
    SDL_SCANCODE_F4,           SDL_SCANCODE_F5,  // 282
    SDL_SCANCODE_F6,           SDL_SCANCODE_F7,          SDL_SCANCODE_F8,
    SDL_SCANCODE_F9,           SDL_SCANCODE_F10,  // 287
    SDL_SCANCODE_F11,          SDL_SCANCODE_F12,         SDL_SCANCODE_F13,
    SDL_SCANCODE_F14,          SDL_SCANCODE_F15,                                // 292
    SDL_SCANCODE_UNKNOWN,      SDL_SCANCODE_UNKNOWN,     SDL_SCANCODE_UNKNOWN,  // 297
    SDL_SCANCODE_NUMLOCKCLEAR, SDL_SCANCODE_CAPSLOCK,    SDL_SCANCODE_SCROLLLOCK,
    SDL_SCANCODE_RSHIFT,  // 300
    SDL_SCANCODE_LSHIFT,       SDL_SCANCODE_RCTRL,       SDL_SCANCODE_LCTRL,
    SDL_SCANCODE_RALT,         SDL_SCANCODE_LALT,  // 304
    SDL_SCANCODE_RGUI,         SDL_SCANCODE_LGUI,        SDL_SCANCODE_LGUI,
    SDL_SCANCODE_RGUI,         SDL_SCANCODE_MODE,  // 309
    SDL_SCANCODE_UNKNOWN,                          // 314
    SDL_SCANCODE_HELP,         SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_SYSREQ,
    SDL_SCANCODE_PAUSE,  // 315
    SDL_SCANCODE_MENU,   // 319
};
// The code of the table's entry 0, so code 273 reads entry 17, SDL_SCANCODE_UP. Entries must not
// be dropped or moved; the UNKNOWN ones hold the places of codes without a key.
constexpr std::int32_t kFirstKeypad = 256;
// Codes 330 to 349 ask for button 0 to 19 on whichever device has it held.
constexpr std::int32_t kAnyJoystickButton = 330;
// From 350 on, each device has its own block of 20 codes, 8 blocks in all, ending at 509.
constexpr std::int32_t kFirstJoystickButton = 350;
constexpr int kButtonsPerJoystick = 20;
constexpr int kJoysticks = 8;
}  // namespace

SDL_Scancode scancodeOfKeyCode(std::int32_t keyCode) {
  // 12 and 19 lie inside the 8 to 127 range below, so they must be caught before the layout
  // lookup.
  if (keyCode == 12) return SDL_SCANCODE_CLEAR;
  if (keyCode == 19) return SDL_SCANCODE_PAUSE;
  if (keyCode >= 8 && keyCode <= 127) return SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(keyCode));
  // Codes 128 to 255 give a negative index and codes from 320 on run past the 64 entries. Both end
  // as unknown, which lets keyHeld go on to the mouse and joystick ranges.
  const std::int32_t i = keyCode - kFirstKeypad;
  if (i >= 0 && i < static_cast<std::int32_t>(std::size(kKeypadAndUp))) return kKeypadAndUp[i];
  return SDL_SCANCODE_UNKNOWN;
}

// 0 can mean none because SDL numbers its mouse buttons from 1.
int mouseButtonOfKeyCode(std::int32_t keyCode) {
  switch (keyCode) {
    case 323:
      return SDL_BUTTON_LEFT;
    case 324:
      return SDL_BUTTON_RIGHT;
    case 325:
      return SDL_BUTTON_MIDDLE;
    case 326:
      return SDL_BUTTON_X1;
    case 327:
      return SDL_BUTTON_X2;
    default:
      return 0;
  }
}

float normalizedAxis(Sint16 raw) {
  // -32768 / 32767 falls just below -1; the clamp keeps the range exact.
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

int deviceAxisOf(std::string_view name) {
  if (name == "Horizontal") return 0;
  if (name == "Vertical") return 1;
  constexpr std::string_view prefix = "axis_";
  if (name.substr(0, prefix.size()) != prefix) return -1;
  int n = 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole rest of the name must be a number from 3 to 28: "axis_3" gives 2 and "axis_28" gives
  // 27, while "axis_2", "axis_" and "axis_3x" give -1. Axes 0 and 1 are reached only as Horizontal
  // and Vertical.
  if (ec != std::errc() || end != last || first == last || n < 3 || n > 28) return -1;
  return n - 1;
}

SdlInput::SdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "vopfight: no joystick support (" << SDL_GetError() << "); keyboard only\n";
    // joysticks_ stays false, which makes handleEvent ignore its events and the destructor skip
    // the subsystem quit.
    return;
  }
  joysticks_ = true;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

SdlInput::~SdlInput() {
  for (const Device& d : devices_) {
    // Each device is closed by the call that matches how it was opened, before the subsystem goes
    // away. A pad's joystick belongs to its controller and is not closed separately.
    if (d.pad) {
      SDL_GameControllerClose(d.pad);
    } else {
      SDL_JoystickClose(d.joystick);
    }
  }
  if (joysticks_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

void SdlInput::open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0) return;
  // SDL also announces devices that were present at the start, so the constructor and
  // SDL_JOYDEVICEADDED can name the same one; the instance id keeps it from being listed twice.
  for (const Device& d : devices_)
    if (d.id == id) return;
  if (SDL_IsGameController(deviceIndex)) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
      devices_.push_back({id, pad, SDL_GameControllerGetJoystick(pad)});
      return;
    }
  }
  // Also reached when a game controller fails to open, so such a device can still be read raw.
  if (SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex)) devices_.push_back({id, nullptr, joystick});
}

void SdlInput::handleEvent(const SDL_Event& e) {
  if (!joysticks_) return;
  // For an arrival, which is a device index; for a departure it is the instance id, the only one
  // of the two that can be compared with Device::id.
  if (e.type == SDL_JOYDEVICEADDED) {
    open(e.jdevice.which);
  } else if (e.type == SDL_JOYDEVICEREMOVED) {
    auto it = std::find_if(devices_.begin(), devices_.end(),
                           [&](const Device& d) { return d.id == e.jdevice.which; });
    if (it == devices_.end()) return;
    if (it->pad) {
      SDL_GameControllerClose(it->pad);
    } else {
      SDL_JoystickClose(it->joystick);
    }
    // Later devices move down one place: with three connected, losing the first turns the second
    // into joystick 1.
    devices_.erase(it);
  }
}

// b must not be negative; a number beyond the buttons the device has reads as not held.
bool SdlInput::button(const Device& d, int b) const {
  if (d.pad) {
    return b < SDL_CONTROLLER_BUTTON_MAX &&
           SDL_GameControllerGetButton(d.pad, static_cast<SDL_GameControllerButton>(b)) != 0;
  }
  return b < SDL_JoystickNumButtons(d.joystick) && SDL_JoystickGetButton(d.joystick, b) != 0;
}

bool SdlInput::keyHeld(std::int32_t keyCode) const {
  if (const SDL_Scancode sc = scancodeOfKeyCode(keyCode); sc != SDL_SCANCODE_UNKNOWN) {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return sc < count && state[sc] != 0;
  }
  if (const int mb = mouseButtonOfKeyCode(keyCode))
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(mb)) != 0;
  if (keyCode >= kAnyJoystickButton && keyCode < kFirstJoystickButton) {
    const int b = keyCode - kAnyJoystickButton;
    return std::any_of(devices_.begin(), devices_.end(), [&](const Device& d) { return button(d, b); });
  }
  const std::int32_t j = keyCode - kFirstJoystickButton;
  if (j >= 0 && j < kJoysticks * kButtonsPerJoystick) {
    // Code 373 gives j = 23, which is device index 1, button 3.
    const std::size_t device = static_cast<std::size_t>(j / kButtonsPerJoystick);
    return device < devices_.size() && button(devices_[device], j % kButtonsPerJoystick);
  }
  return false;
}

float SdlInput::axisOf(const Device& d, int axis) const {
  float v = 0.0f;
  if (d.pad) {
    if (axis < SDL_CONTROLLER_AXIS_MAX) {
      v = normalizedAxis(SDL_GameControllerGetAxis(d.pad, static_cast<SDL_GameControllerAxis>(axis)));
    }
  } else if (axis < SDL_JoystickNumAxes(d.joystick)) {
    v = normalizedAxis(SDL_JoystickGetAxis(d.joystick, axis));
  }
  // The d-pad (or the first hat) steers as the stick does: SDL's down is positive here.
  if (axis == 0 || axis == 1) {
    int hat = 0;
    if (d.pad) {
      auto held = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(d.pad, b) != 0; };
      // The pad's four buttons are packed into SDL's hat bits so that one decision below serves
      // both kinds of device.
      hat = (held(SDL_CONTROLLER_BUTTON_DPAD_UP) ? SDL_HAT_UP : 0) |
            (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? SDL_HAT_DOWN : 0) |
            (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? SDL_HAT_LEFT : 0) |
            (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? SDL_HAT_RIGHT : 0);
    } else if (SDL_JoystickNumHats(d.joystick) > 0) {
      hat = SDL_JoystickGetHat(d.joystick, 0);
    }
    // Opposite directions held together resolve to right and to down.
    const float fromHat = axis == 0 ? ((hat & SDL_HAT_RIGHT)  ? 1.0f
                                       : (hat & SDL_HAT_LEFT) ? -1.0f
                                                              : 0.0f)
                                    : ((hat & SDL_HAT_DOWN) ? 1.0f
                                       : (hat & SDL_HAT_UP) ? -1.0f
                                                            : 0.0f);
    // A pressed direction replaces the stick reading with a full 1 or -1; a centred hat leaves the
    // stick alone.
    if (fromHat != 0.0f) v = fromHat;
  }
  return v;
}

float SdlInput::axis(std::string_view name) const {
  const int axis = deviceAxisOf(name);
  if (axis < 0) return 0.0f;
  float best = 0.0f;
  for (const Device& d : devices_) {
    const float v = axisOf(d, axis);
    // Compares magnitudes but keeps the sign: -0.8 beats 0.5, and Vertical then returns 0.8. On a
    // tie the earlier device stays.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  // SDL's y grows downwards; the game's Vertical is positive upwards.
  return axis == 1 ? -best : best;
}

}  // namespace plat::sdl
