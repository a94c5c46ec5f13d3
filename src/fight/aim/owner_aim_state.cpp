#include "fight/aim/owner_aim_state.h"

#include "fight/aim/owner_aim.h"

namespace fight {

OwnerAimState::OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner,
                             std::vector<const AimOwner*> targets)
    : AimState(std::move(aim), owner, std::move(targets), owner ? owner->aimFrameProceeder() : nullptr) {}

const OwnerAim& OwnerAimState::ownerAim() const {
  return static_cast<const OwnerAim&>(*aim);
}

void OwnerAimState::run() {
  if (aim->aimWhen && aim->aimWhen(*this, *me)) updateTarget();
  updateMoveState();
}

void OwnerAimState::updateTarget() {
  target = aim->selection(*this);
}

void OwnerAimState::updateMoveState() {
  if (!target) return;
  me->aimReserveVelocity(v());
}

bool OwnerAimState::deadCheck() {
  if (AimState::deadCheck()) return true;
  const AimOwnerPred& ownerEnds = ownerAim().EndPredicatesOfOwner;
  return ownerEnds && ownerEnds(*me);
}

}  // namespace fight
