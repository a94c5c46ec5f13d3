/*
 * Steers an owner toward its target frame by frame. A life starts with a candidate list, searched
 * or given, and a first target; run may then choose again before it reserves velocity, and
 * deadCheck tells when to stop. A pooled state passes through poolReturn and reuse between lives.
 */
#include "fight/aim/owner_aim_state.h"

#include "fight/aim/owner_aim.h"

namespace fight {

OwnerAimState::OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner,
                             std::vector<const AimOwner*> targets)
    : AimState(std::move(aim), owner, std::move(targets), owner ? owner->aimFrameProceeder() : nullptr) {}

OwnerAimState::OwnerAimState(std::shared_ptr<const OwnerAim> aim, AimOwner* owner,
                             const AimAwayStockholder& stockholder)
    : AimState(std::move(aim), owner, owner ? owner->aimFrameProceeder() : nullptr) {
  // Sized once for the fighters of a crowded fight, as the state lives on in its pool.
  targets.reserve(16);
  // Has to wait for the body: the list belongs to the base, and ownerAim reads the member aim,
  // which must not be null.
  searchAndChoose(stockholder);
}

OwnerAimState::OwnerAimState(core::PoolSpare) : AimState(nullptr, nullptr, nullptr) {
  targets.reserve(16);
}

void OwnerAimState::reuse(std::shared_ptr<const OwnerAim> newAim, AimOwner* owner,
                          const AimAwayStockholder& stockholder) {
  aim = std::move(newAim);
  me = owner;
  proceeder = owner ? owner->aimFrameProceeder() : nullptr;
  searchAndChoose(stockholder);
}

void OwnerAimState::poolReturn() {
  endPooledLife();
  aim.reset();
  me = nullptr;
  targets.clear();
  proceeder = nullptr;
  target = nullptr;
}

// The search comes first, as the choice is made among the targets it fills in.
void OwnerAimState::searchAndChoose(const AimAwayStockholder& stockholder) {
  ownerAim().searchTargets(stockholder, targets);
  chooseFirstTarget();
}

// The cast holds because the constructors and reuse accept only an OwnerAim; a spare has no aim
// until reuse.
const OwnerAim& OwnerAimState::ownerAim() const {
  return static_cast<const OwnerAim&>(*aim);
}

void OwnerAimState::run() {
  // With an empty aimWhen, run keeps the first target.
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
  // Asked only when none of the aim's end predicates holds; an empty condition never ends the
  // state.
  const AimOwnerPred& ownerEnds = ownerAim().EndPredicatesOfOwner;
  return ownerEnds && ownerEnds(*me);
}

}  // namespace fight
