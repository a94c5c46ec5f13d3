#pragma once
// ServicesEventControllers: the controllers scripted events lay over a fighter, made by the
// system object's suppliers (input::ControllerServices): the no-move controller of a movement
// lock and the destination controller of a scripted walk, which reads the fight through the
// CPU brain's view of its owners and posts its arrival with the owner's event manager. The
// game around the fight hands one out as its fight context's event controller suppliers.
#include <memory>

#include "fight/seams/event_controller_suppliers.h"
#include "input/cpu_brain_fight.h"

namespace fight {

class ServicesEventControllers final : public EventControllerSuppliers {
 public:
  // The services outlive this object (the system object keeps them for the run).
  explicit ServicesEventControllers(const input::ControllerServices& services) : services_(&services) {}

  // A supplier missing from the services is a misuse (IllegalStateException).
  std::shared_ptr<input::Controller> provideNoMoveController(const Owner& owner) override;
  std::shared_ptr<input::Controller> provideDestinationController(Owner& owner,
                                                                  const arithmetic::Dim3& coord) override;

 private:
  const input::ControllerServices* services_;
};

}  // namespace fight
