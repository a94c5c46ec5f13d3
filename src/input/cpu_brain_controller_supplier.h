#pragma once
// CpuBrainControllerSupplier: makes the CPU brain controllers of AUTO fighters. Each one is
// registered in the supplier's list when made and dropped from it when the key state that reads
// it goes (its fighter's fight has ended, or the fighter was given another controller), so the
// list never holds a controller whose fighter is gone. Nothing reads the list back.
#include <memory>

#include "input/controller_supplier.h"
#include "input/cpu_brain_controller.h"

namespace input {

class CpuBrainControllerSupplier final : public ControllerSupplier {
 public:
  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }
  bool prepared(const ControlledFight*) override { return true; }
  void released(Controller& controller) override;

  // A new controller, registered, not yet bound to a fighter (the AUTO kind binds it next).
  std::shared_ptr<CpuBrainController> provideController();

 private:
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
};

}  // namespace input
