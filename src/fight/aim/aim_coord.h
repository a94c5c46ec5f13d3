#pragma once
// AimCoord: a fixed point as a coordinate provider (the editors aim at one).
#include "core/coord_provider.h"

namespace fight {

class AimCoord final : public core::CoordProvider {
 public:
  AimCoord(double x, double y, double z) : xyz(x, y, z) {}
  // Depth 0.
  AimCoord(double x, double z) : xyz(x, 0.0, z) {}
  explicit AimCoord(const arithmetic::Dim3& o) : xyz(o) {}

  arithmetic::Dim3 ggetLandFixedCoord() const override { return xyz; }

  static AimCoord zero() { return AimCoord(0.0, 0.0, 0.0); }
  static arithmetic::Dim3 Coo(double x, double y, double z) { return arithmetic::Dim3(x, y, z); }
  static arithmetic::Dim3 Coo(int x, int y, int z) { return arithmetic::Dim3(x, y, z); }

  arithmetic::Dim3 xyz;
};

}  // namespace fight
