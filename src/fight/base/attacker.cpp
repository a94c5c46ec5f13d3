#include "fight/base/attacker.h"

#include "fight/owner/owner.h"
#include "fight/owner/sub_owner.h"

namespace fight {

Attacker::Attacker(const fight::SubOwner* subOwner)
    : enforcer(subOwner ? subOwner->attacker().enforcer : nullptr), SubOwner(subOwner) {}

Owner* Attacker::host() const {
  if (otherHost) return otherHost;
  return enforcer ? enforcer->host : nullptr;
}

const core::CoordAndDirProvider* Attacker::cdProvider() const {
  if (SubOwner) return SubOwner;
  return enforcer;
}

const SpeedAndDirProvider* Attacker::sdProvider() const {
  if (SubOwner) return SubOwner;
  return enforcer;
}

SpotsProvider* Attacker::hitSpotProvider() const {
  // A sub-owner's spots list is its own; the attacker only refers to it.
  if (SubOwner) return const_cast<fight::SubOwner*>(SubOwner);
  return enforcer;
}

}  // namespace fight
