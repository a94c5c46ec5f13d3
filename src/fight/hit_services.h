#pragma once
// HitServices: what the hit, damage and fight-effect rules ask of the layers
// that draw the fight and of the live hit spots: a damage figure over an
// owner, a flash on an owner or on the screen, and a new hit spot. The fight
// holds one (Fight::hitServices), set by whoever builds the fight with its
// screen; without one these requests are simply not carried out, which is
// what a fight run only for its rules (tests, benchmarks) wants.
#include <cstdint>

namespace Hits {
struct HitSpotRequest;
}

namespace fight {

class FlashEffectorPack;
class Owner;

class HitServices {
 public:
  virtual ~HitServices() = default;
  // A damage (negative) or heal figure popping up over the owner.
  virtual void popFigure(Owner& over, double value, std::int32_t lifespan, double popSpeed) = 0;
  // Runs the pack's effectors: those aimed at ME on `me`, those aimed at
  // WINDOW on the fight's screen.
  virtual void applyEffectorTo(const FlashEffectorPack& pack, Owner* me) = 0;
  // Makes the live spot of a hit; the spot enters its provider's list itself.
  virtual void createHitSpot(const Hits::HitSpotRequest& request) = 0;
};

// The services of the owner's fight, or null.
HitServices* hitServicesOf(const Owner& owner);

}  // namespace fight
