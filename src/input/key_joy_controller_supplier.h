#pragma once
// KeyJoyControllerSupplier: turns the user's key map into keyboard controllers over the
// platform's keyboard and joysticks. Every provideController makes a new controller holding
// the inputs bound at that moment, so a change of the key map reaches a fighter when its
// controller kind is set again. The supplier's own list holds one controller, built from the
// current user's key map.
#include <memory>

#include "input/controller_supplier.h"
#include "input/keyboard_controller.h"
#include "input/keyboard_key_map.h"
#include "platform/input_devices.h"

namespace input {

// The current user's key map, as the system object knows it; nullptr while there is no user.
class CurrentKeyMap {
 public:
  virtual KeyboardKeyMap* currentKeyMap() = 0;

 protected:
  ~CurrentKeyMap() = default;
};

class KeyJoyControllerSupplier final : public ControllerSupplier {
 public:
  // Both must outlive the supplier; currentUser may be null (then prepared() rebuilds nothing).
  KeyJoyControllerSupplier(const plat::InputDevices& devices, CurrentKeyMap* currentUser)
      : devices_(&devices), currentUser_(currentUser) {}

  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }

  // Replaces the list with one new controller made from the key map (defaults filled in when
  // it is empty).
  void createControllers(KeyboardKeyMap& config);
  // createControllers, then element keymapId of the list; any index but 0 throws
  // core::ArgumentOutOfRangeException.
  std::shared_ptr<Controller> provideController(KeyboardKeyMap& config, int keymapId);
  // Keeps the list in step with the current user's key map; always true.
  bool prepared(const ControlledFight* fight) override;

 private:
  const plat::InputDevices* devices_;
  CurrentKeyMap* currentUser_;
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
  // The bindings the list was last built from: an unchanged map is not rebuilt each frame.
  KeyboardKeyMap builtFrom_;
};

}  // namespace input
