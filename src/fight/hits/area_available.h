#pragma once
// AreaAvailable: anything with a box that overlap tests can meet, owners
// (their body box) and spots (their attack box).
#include <string>

#include "fight/hits/cuboid_area.h"
#include "render/color.h"

namespace Hits {
class HitSpot;
}

namespace fight {

class Owner;
class SpotsProvider;

class AreaAvailable {
 public:
  virtual ~AreaAvailable() = default;
  // Through whom the area reaches its fight.
  virtual SpotsProvider* spotsProvider() const = 0;
  // The current box in world coordinates.
  virtual CuboidArea area() const = 0;
  // The colour and render key of the area's debug drawing.
  virtual render::Color areaColor() const = 0;
  // The owner the area stands for: the owner itself, or a spot's enforcer.
  virtual Owner* owner() const = 0;
  virtual const std::string& srkeyForArea() const = 0;
  // What the area is, asked by a hit spot's walk for every candidate it meets without a cast:
  // an owner answers itself to the first, a hit spot to the second.
  virtual Owner* asOwner() { return nullptr; }
  virtual Hits::HitSpot* asHitSpot() { return nullptr; }
};

// The debug drawing of areas is switched off in the game; nothing sets it.
struct AreaAvailableEx {
  static constexpr bool DRAW_MODE = false;
};

}  // namespace fight
