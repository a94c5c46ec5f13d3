#pragma once
// OwnerAimState: the running homing of an owner. Each frame it may choose its
// target again, then reserves the homing velocity for the owner's next
// movement step (all axes set). The owner's list removes it before running it
// once its death check holds, so a state made without a target never steers.
#include <memory>
#include <vector>

#include "fight/aim/aim_state.h"

namespace fight {

class OwnerAim;

class OwnerAimState final : public AimState {
 public:
  OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner, std::vector<const AimOwner*> targets);

  void run() override;
  void updateTarget();
  // Reserves nothing when the re-chosen target is gone: the state then ends
  // at its next death check.
  void updateMoveState();
  // The aim's end predicates, or else its end condition on the owner.
  bool deadCheck() override;

 private:
  const OwnerAim& ownerAim() const;
};

}  // namespace fight
