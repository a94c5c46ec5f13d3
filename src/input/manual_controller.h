#pragma once
// ManualController: a controller whose keys are answered by functions given when it is made.
// A key without a function reads as up.
#include <functional>

#include "core/map.h"
#include "input/controller.h"

namespace input {

class ManualController final : public Controller {
 public:
  using CommandCheckFunc = core::Map<const Key*, std::function<bool()>>;

  ManualController(ControllerSupplier* controllerSupplier, CommandCheckFunc commandCheckFunc)
      : Controller(controllerSupplier), commandCheckFunc(std::move(commandCheckFunc)) {}

  void routineUpdate() override {}
  bool push(const Key& key) override {
    const auto& check = commandCheckFunc.get(&key);
    return check ? check() : false;
  }

  CommandCheckFunc commandCheckFunc;
};

}  // namespace input
