#pragma once
// AimOwner: what aiming needs of an owner, the steered one and its candidate
// targets alike. The fight's owner implements it; aiming reads and steers an
// owner only through it. It stands on its own (no base), so that the owner's
// one ggetLandFixedCoord() answers for it and for its other coordinate roles.
#include <cstdint>
#include <vector>

#include "core/dim3.h"
#include "core/random_bits.h"

namespace Tree {
class FrameProceeder;
}

namespace fight {

class Owner;

class AimOwner {
 public:
  virtual ~AimOwner() = default;
  // The owner's land-fixed world position.
  virtual arithmetic::Dim3 ggetLandFixedCoord() const = 0;
  // The fight's owner behind this view, for aim functions and end conditions
  // written against owners; nullptr for anything else.
  virtual const Owner* asOwner() const { return nullptr; }
  // The group number of the owner's team; owners of one group are allies.
  virtual std::int32_t aimTeamGroupNo() const = 0;
  // The fighters of the owner's fight, in the fight's list order.
  virtual std::vector<const AimOwner*> aimFighters() const = 0;
  // The same into a list, emptied first: a fight's owner fills it without the heap once the
  // list has room, as a pooled aim state's list keeps it.
  virtual void aimFightersInto(std::vector<const AimOwner*>& into) const {
    const std::vector<const AimOwner*> all = aimFighters();
    into.assign(all.begin(), all.end());  // not moved in, so the list keeps its own memory
  }
  // Reserves a velocity for the owner's next movement step: all three axes
  // set (not added), not mirrored by the owner's facing.
  virtual void aimReserveVelocity(const arithmetic::Dim3& velocity) = 0;
  // The seeded random source of the owner's fight.
  virtual core::RandomBits aimRandom() const = 0;
  // The frame proceeder of the owner's runners: its fight.
  virtual Tree::FrameProceeder* aimFrameProceeder() = 0;
};

}  // namespace fight
