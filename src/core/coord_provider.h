#pragma once
// Anything in a fight with a world position (fighters, sub-objects, movement
// and motion states, particles, aim points) is a CoordProvider; with a facing
// as well it is a CoordAndDirProvider. CoordProviderExt answers the common
// questions between two of them: in the air, the vector and distances from one
// to the other, and whether the other is within reach.
#include <functional>

#include "core/dim3.h"

namespace fight {
class Owner;
}

namespace core {

using arithmetic::Dim3;

class CoordProvider {
 public:
  virtual ~CoordProvider() = default;
  // World position: x along the stage, y depth, z height above the ground (0 on it).
  virtual Dim3 ggetLandFixedCoord() const = 0;
  // The fighter behind this provider, or nullptr when it is none: an aimed
  // point is computed from fighters only.
  virtual const fight::Owner* asOwner() const { return nullptr; }
};

class DirectionProvider {
 public:
  virtual ~DirectionProvider() = default;
  // True when the object faces left (toward -x).
  virtual bool isLeft() const = 0;
};

class CoordAndDirProvider : public CoordProvider, public DirectionProvider {};

// The aimed point of an attack from me toward target; each side is passed as
// its fighter, or nullptr when it is not one.
using AimPosFunc = std::function<Dim3(const fight::Owner* me, const fight::Owner* target)>;

class CoordProviderExt {
 public:
  static bool isAir(const CoordProvider& me);

  static Dim3 vecTo(const CoordProvider& me, const CoordProvider& target);
  static Dim3 vecTo(const Dim3& me, const Dim3& target);
  // The aimed point minus me's position. An empty aimPosFunc throws ArgumentNullException.
  static Dim3 vecTo(const CoordProvider& me, const CoordProvider& target, const AimPosFunc& aimPosFunc);

  static double distanceTo(const CoordProvider& me, const CoordProvider& target);
  static double distanceTo(const Dim3& me, const Dim3& target);
  static double distanceTo(const CoordProvider& me, const CoordProvider& target,
                           const AimPosFunc& aimPosFunc);

  static double xDistanceTo(const Dim3& me, const Dim3& target);
  static double yDistanceTo(const Dim3& me, const Dim3& target);
  static double zDistanceTo(const Dim3& me, const Dim3& target);

  // Within reach: strictly inside range along x, and strictly inside the depth
  // and height allowances (1.2 times the standard depth, 1.5 times the standard
  // height) along y and z.
  static bool hittableTo(const Dim3& me, const Dim3& target, double range);
};

}  // namespace core
