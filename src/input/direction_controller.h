#pragma once
// DirectionController: turns a standing fighter to the left or the right, and stops it when it
// runs. A scripted fight event lays one over a fighter through its intercepted key state.
//
// Each frame (routineUpdate): a fighter standing and already facing the wanted side keeps the
// keys of the frame before; otherwise the set is emptied, then a running fighter presses the key
// against its facing and a standing one the key of the wanted side. Any other action: no key.
#include <memory>

#include "input/controller.h"
#include "input/controller_key_set.h"
#include "input/controller_supplier.h"
#include "input/cpu_brain_fight.h"

namespace input {

class DirectionController final : public Controller {
 public:
  // owner and fight outlive the controller (the owner's key state holds it).
  DirectionController(ControllerSupplier* controllerSupplier, const KeyOwner& owner, bool toLeft,
                      const CpuBrainFight& fight)
      : Controller(controllerSupplier), owner(&owner), toLeft(toLeft), fight(&fight) {}

  void routineUpdate() override { brain(*this); }
  bool push(const Key& key) override { return inputs.contains(key); }
  std::uint32_t pushedBits() override { return inputs.bits(); }

  // The turn step as the class's one brain: changes the controller's keys in place.
  static ControllerKeySet& brain(DirectionController& me);

  const KeyOwner* owner;
  bool toLeft;
  const CpuBrainFight* fight;
  ControllerKeySet inputs;
};

class DirectionControllerSupplier final : public ControllerSupplier {
 public:
  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }
  bool prepared(const ControlledFight*) override { return true; }

  // A new controller turning owner; not registered.
  std::shared_ptr<DirectionController> provideController(const KeyOwner& owner, bool toLeft,
                                                         const CpuBrainFight& fight) {
    return std::make_shared<DirectionController>(this, owner, toLeft, fight);
  }

 private:
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
};

}  // namespace input
