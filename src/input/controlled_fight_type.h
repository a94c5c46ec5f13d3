#pragma once
// ControlledFight: the fight as a controller supplier sees it (controller_supplier.h). The fight
// lives above the input subsystem and implements it; suppliers that need something of the fight
// (the on-screen buttons need the fight page) ask for it through this interface.
#include <memory>

namespace input {

class VirtualButtonPage;

class ControlledFight {
 public:
  virtual ~ControlledFight() = default;
  // Whether the fight has its facilitator yet.
  virtual bool hasFacilitator() const { return false; }
  // The fight screen of the facilitator, whose touch buttons the on-screen controller reads;
  // empty without a facilitator or a screen.
  virtual std::weak_ptr<VirtualButtonPage> facilitatorFightPage() const { return {}; }
};

}  // namespace input
