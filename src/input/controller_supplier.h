#pragma once
// ControllerSupplier: the source of the controllers of one kind. The system object makes one
// supplier per kind at start and keeps it for the whole run; every frame, before a key state
// reads any key, it asks its controller's supplier whether the controllers may be read in the
// fighter's fight now.
//
// ControlledFight (controlled_fight_type.h) is the fight as a supplier sees it.
#include <memory>

#include "core/map.h"
#include "input/controlled_fight_type.h"
#include "input/controller.h"

namespace input {

class ControllerSupplier {
 public:
  virtual ~ControllerSupplier() = default;

  // The controllers the supplier has registered.
  virtual core::ConcurrentList<std::shared_ptr<Controller>>& controllers() = 0;
  // Whether the supplier's controllers may be read in that fight now (nullptr: no fight).
  virtual bool prepared(const ControlledFight* fight) = 0;
  // A controller that this supplier keeps is no longer read by anyone: suppliers that keep
  // what they made drop it here.
  virtual void released(Controller& /*controller*/) {}
};

struct ControllerSupplierExt {
  // Appends the controller to the supplier's list and makes the supplier its own.
  static void regist(ControllerSupplier& me, const std::shared_ptr<Controller>& controller) {
    me.controllers().push_back(controller);
    controller->controllerSupplier = &me;
  }
};

}  // namespace input
