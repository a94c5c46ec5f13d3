/*
 * Holds the bindings in one map that is filled lazily with defaults and converted to and from
 * member names for saving. Only keyboardKeyMap fills defaults; saving reads the map as it stands.
 */
#include "input/keyboard_key_map.h"

#include <string>

#include "core/diag_log.h"
#include "input/inputs.h"
#include "input/key_code_input_type.h"

namespace input {

const KeyboardKeyMap::Entries& KeyboardKeyMap::keyboardKeyMap() {
  if (map_.empty()) {
    map_.set(&Controller::Key::A, &KeyCodeInputType::Z);
    map_.set(&Controller::Key::B, &KeyCodeInputType::X);
    map_.set(&Controller::Key::UP, &KeyCodeInputType::UPARROW);
    map_.set(&Controller::Key::RIGHT, &KeyCodeInputType::RIGHTARROW);
    map_.set(&Controller::Key::DOWN, &KeyCodeInputType::DOWNARROW);
    map_.set(&Controller::Key::LEFT, &KeyCodeInputType::LEFTARROW);
  }
  return map_;
}

core::SavableMap KeyboardKeyMap::toSavable() const {
  core::SavableMap saved;
  for (const auto& [key, input] : map_) {
    saved.set(std::string(key->name()), input ? std::string(input->name()) : std::string());
  }
  return saved;
}

void KeyboardKeyMap::fromSavable(const core::SavableMap& saved) {
  // Old bindings go first, so keys absent from the saved form end up unbound. If no pair survives,
  // the map stays empty and the next keyboardKeyMap() call installs the defaults.
  map_.Clear();
  for (const auto& [keyName, inputName] : saved) {
    const Controller::Key* key = Controller::Key::valueOf(keyName);
    if (!key) {
      core::log::write("KeyboardKeyMap: the saved key map names no controller key \"" + keyName +
                       "\"; its binding is dropped");
      continue;
    }
    // An unknown input name stores nullptr, which still counts as an entry and so keeps the
    // defaults from returning.
    map_.set(key, Inputs::valueOf(inputName));
  }
}

}  // namespace input
