/*
 * Puts each new brain controller in the supplier's list and takes it out again on release.
 */
#include "input/cpu_brain_controller_supplier.h"

#include <algorithm>

namespace input {

std::shared_ptr<CpuBrainController> CpuBrainControllerSupplier::provideController() {
  auto controller = std::make_shared<CpuBrainController>(this);
  ControllerSupplierExt::regist(*this, controller);
  return controller;
}

void CpuBrainControllerSupplier::released(Controller& controller) {
  // Compares addresses, so a controller that is not in the list changes nothing.
  std::erase_if(controllers_, [&](const std::shared_ptr<Controller>& c) { return c.get() == &controller; });
}

}  // namespace input
