#pragma once
// SpotsProvider: whatever carries live hit spots, an owner or a sub-owner (a
// particle, an item lying in the field). A hit carried by a sub-owner is
// listed with the sub-owner, not with the owner it acts for; the fight
// collects every staging owner's spots at the start of each step.
#include <span>

namespace Hits {
class HitSpot;
}

namespace fight {

class Owner;

class SpotsProvider {
 public:
  // The live hit spots, in the order they were made.
  virtual std::span<Hits::HitSpot* const> hitSpotList() const = 0;
  // The provider as an owner, which keeps its spots' list itself; null for a sub-owner. Asked
  // when a spot is made, without a cast across the class tree.
  virtual Owner* asOwner() { return nullptr; }

 protected:
  ~SpotsProvider() = default;
};

}  // namespace fight
