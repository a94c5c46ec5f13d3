/*
 * Builds a single keyboard controller from a key map and remembers the bindings it used.
 * provideController rebuilds on every call, while prepared rebuilds only when the current user's
 * bindings differ from the remembered ones.
 */
#include "input/key_joy_controller_supplier.h"

#include "core/exceptions.h"

namespace input {

void KeyJoyControllerSupplier::createControllers(KeyboardKeyMap& config) {
  KeyboardController::CommandCheckFunc checks;
  for (const auto& [key, input] : config.keyboardKeyMap()) {
    if (!input) continue;
    std::function<bool()> pred = input->inputPred(*devices_);
    if (!pred) continue;
    checks.set(key, std::move(pred));
  }
  controllers_.clear();
  controllers_.push_back(std::make_shared<KeyboardController>(this, std::move(checks)));
  // Copied after keyboardKeyMap() has filled any defaults, so the copy holds them too.
  builtFrom_ = config;
}

std::shared_ptr<Controller> KeyJoyControllerSupplier::provideController(KeyboardKeyMap& config,
                                                                        int keymapId) {
  // The list is replaced before the index is checked, so a bad keymapId throws with the new list
  // in place.
  createControllers(config);
  if (keymapId < 0 || static_cast<std::size_t>(keymapId) >= controllers_.size()) {
    throw core::ArgumentOutOfRangeException("keymapId");
  }
  return controllers_[static_cast<std::size_t>(keymapId)];
}

bool KeyJoyControllerSupplier::prepared(const ControlledFight* /*fight*/) {
  KeyboardKeyMap* config = currentUser_ ? currentUser_->currentKeyMap() : nullptr;
  if (!config) return true;
  // Fills an empty map with its defaults before the comparison, so a cleared map matches a list
  // built from those defaults.
  config->keyboardKeyMap();
  if (controllers_.empty() || !builtFrom_.matches(*config)) createControllers(*config);
  return true;
}

}  // namespace input
