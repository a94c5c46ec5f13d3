#pragma once
// Config: the player's settings: the profile comment other players see, how the player's fighter
// is controlled, the on-screen buttons, the frame rate, the volumes (in tenths), whether advert
// tracking is allowed, and the keyboard key map the keyboard and joystick controllers read.
//
// Saved inside the user record as "config": the controller kind by name, the stored key map
// (never the defaults that reading it fills in) as "keyboardKeyMapForSave", a SavableMap of
// controller key name to input name. Reading back, a controller kind that names nothing gives
// AUTO, a key name that names no controller key is dropped (input/keyboard_key_map.h), and the
// frame rate is kept within 15 to 45.
#include <string>

#include "core/savable_map.h"
#include "input/fight_controller_type.h"
#include "input/keyboard_key_map.h"

namespace player {

class Config {
 public:
  static constexpr float TARGET_FPS_MIN = 15.0f;
  static constexpr float TARGET_FPS_MAX = 45.0f;

  // The comment in the locale current at creation.
  Config();

  // The key map, first filled with the defaults when it holds no entry (they then stay and are
  // saved).
  input::KeyboardKeyMap& keyboardKeyMap() {
    _keyboardKeyMap.keyboardKeyMap();
    return _keyboardKeyMap;
  }
  const input::KeyboardKeyMap& storedKeyMap() const { return _keyboardKeyMap; }

  template <class F>
  void saveFields(F& f) {
    f("comment", comment);
    f("fightControllerTypeForSave", fightControllerTypeForSave);
    f("showVirtualButton", showVirtualButton);
    f("targetFps", targetFps);
    f("bgmVolume", bgmVolume);
    f("seVolume", seVolume);
    f("idfaAllowed", idfaAllowed);
    f("keyboardKeyMapForSave", keyboardKeyMapForSave);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  std::string comment;
  const input::FightControllerType* fightControllerType = &input::FightControllerType::AUTO;
  std::string fightControllerTypeForSave;
  bool showVirtualButton = false;
  float targetFps = 30.0f;
  float bgmVolume = 7.0f;
  float seVolume = 7.0f;
  bool idfaAllowed = false;
  core::SavableMap keyboardKeyMapForSave;
  input::KeyboardKeyMap _keyboardKeyMap;
};

}  // namespace player
