/*
 * Marks an owner's current action as killed once one of the gathered conditions holds. reflesh()
 * starts the list anew for an action, merge() appends further conditions, and run() tests them in
 * that order.
 */
#include "fight/transitions/killer.h"

#include "fight/owner/owner.h"

namespace fight {

std::shared_ptr<const Killer> Killer::killer(std::initializer_list<OwnerPred> killWhens) {
  return std::make_shared<const Killer>(std::vector<OwnerPred>(killWhens));
}

const Killer& Killer::EMPTY() {
  static const Killer empty;
  return empty;
}

KillerState::KillerState(Owner* owner, const Killer* killer) : OwnerStateNode(owner) {
  reflesh(owner, killer);
}

void KillerState::reflesh(Owner* o, const Killer* k) {
  owner = o;
  killWhens.clear();
  if (k) merge(*k);
}

KillerState& KillerState::merge(const Killer& k) {
  for (const OwnerPred& p : k.killWhens) killWhens.push_back(&p);
  return *this;
}

void KillerState::run() {
  if (owner == nullptr || !owner->actionState) return;
  for (const OwnerPred* p : killWhens) {
    if (*p && (*p)(*owner)) {
      // The flag is only set here, never cleared, and one condition is enough, so the walk ends.
      owner->actionState->isKilled = true;
      return;
    }
  }
}

}  // namespace fight
