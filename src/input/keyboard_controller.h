#pragma once
// KeyboardController: the controller of a KEYJOY fighter, reading the physical inputs the
// user's key map bound when the controller was made. A key without an input reads as up.
#include <functional>

#include "core/map.h"
#include "input/controller.h"

namespace input {

class KeyboardController final : public Controller {
 public:
  using CommandCheckFunc = core::Map<const Key*, std::function<bool()>>;

  KeyboardController(ControllerSupplier* supplier, CommandCheckFunc commandCheckFunc)
      : Controller(supplier), commandCheckFunc(std::move(commandCheckFunc)) {}

  void routineUpdate() override {}
  bool push(const Key& key) override {
    const auto& check = commandCheckFunc.get(&key);
    return check ? check() : false;
  }

  // One entry per key that has an input; fixed when the controller is made.
  const CommandCheckFunc commandCheckFunc;
};

}  // namespace input
