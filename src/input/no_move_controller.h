#pragma once
// NoMoveController: a controller that never reports a key as down, laid over a fighter while a
// scripted fight event locks its movement; and its supplier, which is always prepared and
// keeps no list of what it made.
#include <memory>

#include "input/controller.h"
#include "input/controller_supplier.h"
#include "input/key_owner.h"

namespace input {

class NoMoveController final : public Controller {
 public:
  NoMoveController(ControllerSupplier* controllerSupplier, const KeyOwner* owner)
      : Controller(controllerSupplier), owner(owner) {}

  void routineUpdate() override {}
  bool push(const Key&) override { return false; }
  std::uint32_t pushedBits() override { return 0; }

  // The fighter it was made for; kept, never read.
  const KeyOwner* owner;
};

class NoMoveControllerSupplier final : public ControllerSupplier {
 public:
  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }
  bool prepared(const ControlledFight*) override { return true; }

  // A new controller bound to this supplier and the owner; not added to controllers().
  std::shared_ptr<NoMoveController> provideController(const KeyOwner* owner) {
    return std::make_shared<NoMoveController>(this, owner);
  }

 private:
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
};

}  // namespace input
