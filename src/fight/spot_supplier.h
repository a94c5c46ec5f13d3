#pragma once
// SpotSupplier: anything that creates a live spot for an attacker: a hit
// definition, a pick-up area, a finish-skill reach area. Markers pair one with
// the judge that says in which frame to create it (actions/markinger.h); the
// hits subsystem implements it.
#include "fight/attacker.h"
#include "fight/cuboid_area.h"

namespace sys {
class KelvaneSoundFP;
}

namespace Spot {

class SpotSupplier {
 public:
  virtual ~SpotSupplier() = default;
  // The supplier's current box, relative to its reference point.
  virtual fight::CuboidArea ggetCuboidArea() const = 0;
  // A new live spot for the attacker, with its hit sound (null: none).
  virtual void createSpot(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const = 0;
};

}  // namespace Spot
