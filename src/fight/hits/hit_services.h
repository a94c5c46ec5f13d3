#pragma once
// HitServices: what the hit rules ask of the live hit spots, which are made
// elsewhere: a new spot for a hit. The fight holds one (Fight::hitServices);
// without one a hit makes no spot, which is what a fight run only for its
// rules (tests, benchmarks) wants.

namespace Hits {
struct HitSpotRequest;
}

namespace fight {

class Owner;

class HitServices {
 public:
  virtual ~HitServices() = default;
  // Makes the live spot of a hit; the spot enters its provider's list itself.
  virtual void createHitSpot(const Hits::HitSpotRequest& request) = 0;
};

// The services of the owner's fight, or null.
HitServices* hitServicesOf(const Owner& owner);

}  // namespace fight
