#pragma once
// EventControllerSuppliers: the controllers that scripted fight events lay
// over a fighter through its intercepted key state. The system object keeps
// one supplier of each kind for the whole run (the input and CPU subsystems
// build them); the game around the fight hands them over through its fight
// context.
#include <memory>

#include "core/dim3.h"
#include "input/controller.h"

namespace fight {

class Owner;

class EventControllerSuppliers {
 public:
  virtual ~EventControllerSuppliers() = default;
  // A controller that reports no key as down, made for the owner.
  virtual std::shared_ptr<input::Controller> provideNoMoveController(const Owner& owner) = 0;
  // A controller that presses the direction keys that walk the owner towards
  // the point and, once the owner is near it, posts an OwnerReachToDst
  // response for it with the owner's event manager.
  virtual std::shared_ptr<input::Controller> provideDestinationController(Owner& owner,
                                                                          const arithmetic::Dim3& coord) = 0;
};

}  // namespace fight
