#pragma once
// DestinationController: walks a fighter to a point of the stage (x and y only) and reports its
// arrival. The tutorial's enemies walk with one for good (the TUTORIAL controller kind), and a
// scripted walk lays one over a fighter through its intercepted key state until the arrival
// has been reported.
//
// Each frame (routineUpdate) the key set is built afresh:
//   within 300 of the point   report the arrival (every such frame); a running fighter presses
//                             the key against its facing to stop, any other presses nothing
//   otherwise                 RIGHT / LEFT while the point is 100 or more to that side, DOWN /
//                             UP likewise along the depth lane; each axis lets go within 100
//                             while the other still closes in
//
// DestinationControllerSupplier makes them on demand and keeps none: a controller lives as long
// as the key state that holds it.
#include <memory>

#include "core/dim3.h"
#include "input/controller.h"
#include "input/controller_key_set.h"
#include "input/controller_supplier.h"
#include "input/cpu_brain_fight.h"

namespace input {

class DestinationController final : public Controller {
 public:
  static constexpr double ARRIVAL_DISTANCE = 300;
  static constexpr double AXIS_DEAD_BAND = 100;

  // owner and fight outlive the controller (the owner's key state holds it).
  DestinationController(ControllerSupplier* controllerSupplier, const KeyOwner& owner,
                        arithmetic::Dim3 targetCoord, const CpuBrainFight& fight)
      : Controller(controllerSupplier), owner(&owner), targetCoord(targetCoord), fight(&fight) {}

  // The walk step.
  void routineUpdate() override { brain(*this); }
  bool push(const Key& key) override { return inputs.contains(key); }
  std::uint32_t pushedBits() override { return inputs.bits(); }

  // The walk step as the class's one brain: changes the controller's keys in place.
  static ControllerKeySet& brain(DestinationController& me);

  const KeyOwner* owner;
  arithmetic::Dim3 targetCoord;
  const CpuBrainFight* fight;
  ControllerKeySet inputs;
};

class DestinationControllerSupplier final : public ControllerSupplier {
 public:
  core::ConcurrentList<std::shared_ptr<Controller>>& controllers() override { return controllers_; }
  bool prepared(const ControlledFight*) override { return true; }

  // A new controller walking owner to coord; not registered.
  std::shared_ptr<DestinationController> provideController(const KeyOwner& owner, arithmetic::Dim3 coord,
                                                           const CpuBrainFight& fight) {
    return std::make_shared<DestinationController>(this, owner, coord, fight);
  }

 private:
  core::ConcurrentList<std::shared_ptr<Controller>> controllers_;
};

}  // namespace input
