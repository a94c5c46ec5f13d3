#pragma once
// Dim3Ext: the operations on Dim3. Every operation returns a new value; none
// fails. Division by zero is guarded where noted (div, setLength give back the
// receiver); elsewhere the floating-point result passes through, so angles of a
// zero vector and the mean of nothing are NaN.
//
// Sections: makers and arithmetic; axis edits and projections; lengths and
// products; angles; rotations and normals; clamping and approach; image scale.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/angle.h"
#include "core/dim3.h"

namespace arithmetic {

class Dim3Ext {
 public:
  // -- makers and arithmetic
  static constexpr Dim3 zero() { return Dim3(); }
  static constexpr Dim3 Vec(double x, double y, double z) { return Dim3(x, y, z); }
  static constexpr Dim3 Vec(int x, int y, int z) { return Dim3(x, y, z); }
  static constexpr Dim3 clone(const Dim3& self) { return self; }
  static constexpr Dim3 add(const Dim3& self, const Dim3& b) {
    return Dim3(self.x() + b.x(), self.y() + b.y(), self.z() + b.z());
  }
  static constexpr Dim3 add(const Dim3& self, double x, double y, double z) {
    return Dim3(self.x() + x, self.y() + y, self.z() + z);
  }
  static constexpr Dim3 sub(const Dim3& self, const Dim3& b) {
    return Dim3(self.x() - b.x(), self.y() - b.y(), self.z() - b.z());
  }
  // The receiver as seen from a: self - a.
  static constexpr Dim3 from(const Dim3& self, const Dim3& a) { return sub(self, a); }
  // The vector from the receiver to b: b - self.
  static constexpr Dim3 tto(const Dim3& self, const Dim3& b) { return sub(b, self); }
  static constexpr Dim3 multiple(const Dim3& self, double a) {
    return Dim3(self.x() * a, self.y() * a, self.z() * a);
  }
  // A divisor of exactly 0 gives back the receiver.
  static constexpr Dim3 div(const Dim3& self, double a) {
    return a == 0.0 ? self : Dim3(self.x() / a, self.y() / a, self.z() / a);
  }
  // Component-wise mean, (1 / count) * sum, reading the sequence once in order;
  // nothing gives NaN in all three components.
  template <class Range>
  static Dim3 average(const Range& dim3s) {
    double sx = 0.0, sy = 0.0, sz = 0.0;
    int count = 0;
    for (const Dim3& d : dim3s) {
      sx += d.x();
      sy += d.y();
      sz += d.z();
      ++count;
    }
    const double k = 1.0 / count;
    return Dim3(k * sx, k * sy, k * sz);
  }
  static Dim3 average(std::initializer_list<Dim3> dim3s) {
    return average<std::initializer_list<Dim3>>(dim3s);
  }
  // Per component (self * m + o * n) / (n + m): the point dividing the way from
  // self to o in the ratio n to m.
  static Dim3 midOf(const Dim3& self, const Dim3& o, double n, double m);

  // -- axis edits and projections
  static constexpr Dim3 xAdd(const Dim3& self, double d) { return Dim3(self.x() + d, self.y(), self.z()); }
  static constexpr Dim3 yAdd(const Dim3& self, double d) { return Dim3(self.x(), self.y() + d, self.z()); }
  static constexpr Dim3 zAdd(const Dim3& self, double d) { return Dim3(self.x(), self.y(), self.z() + d); }
  static constexpr Dim3 xSetNew(const Dim3& self, double v) { return Dim3(v, self.y(), self.z()); }
  static constexpr Dim3 ySetNew(const Dim3& self, double v) { return Dim3(self.x(), v, self.z()); }
  static constexpr Dim3 zSetNew(const Dim3& self, double v) { return Dim3(self.x(), self.y(), v); }
  static constexpr Dim3 trans2DNew(const Dim3& self, double x, double z) {
    return Dim3(self.x() + x, self.y(), self.z() + z);
  }
  static constexpr Dim3 xy(const Dim3& self) { return Dim3(self.x(), self.y(), 0.0); }
  static constexpr Dim3 xz(const Dim3& self) { return Dim3(self.x(), 0.0, self.z()); }
  static constexpr Dim3 ycut(const Dim3& self) { return xz(self); }
  static constexpr Dim3 xrev(const Dim3& self) { return Dim3(-self.x(), self.y(), self.z()); }
  static constexpr Dim3 xSwap(const Dim3& self) { return xrev(self); }
  // Mirrored about the plane x = mirrorX.
  static constexpr Dim3 xrev(const Dim3& self, double mirrorX) {
    return Dim3(mirrorX - (self.x() - mirrorX), self.y(), self.z());
  }
  // Screen-plane projection: (x, 0, y - z); depth minus height is the screen's vertical.
  static constexpr Dim3 gget2D(const Dim3& self) { return Dim3(self.x(), 0.0, self.y() - self.z()); }
  static constexpr double wy(const Dim3& self) { return self.y() - self.z(); }
  // max(0, 50 - y), truncated toward zero.
  static std::int32_t calcDrawSize(const Dim3& self);

  // -- lengths and products
  // The solve measures dozens of vectors per pose: the length, the resize and
  // the cosine are defined here so that they inline (the arithmetic is the
  // same wherever they are compiled: no contraction, no fast maths).
  static double ggetLength(const Dim3& self) {
    return std::sqrt(self.x() * self.x() + self.y() * self.y() + self.z() * self.z());
  }
  static double distFrom(const Dim3& self, const Dim3& p) { return ggetLength(sub(self, p)); }
  // A receiver of length exactly 0 comes back unchanged; a negative target
  // length reverses the vector.
  static Dim3 setLength(const Dim3& self, double targetLen) {
    const double len = ggetLength(self);
    if (len == 0.0) return self;
    return multiple(self, targetLen / len);
  }
  static constexpr bool isZero(const Dim3& self) {
    return self.x() == 0.0 && self.y() == 0.0 && self.z() == 0.0;
  }
  static constexpr double innerProduct(const Dim3& v1, const Dim3& v2) {
    return v1.x() * v2.x() + v1.y() * v2.y() + v1.z() * v2.z();
  }
  static constexpr double innerProductWith(const Dim3& self, const Dim3& vec) {
    return innerProduct(self, vec);
  }
  static constexpr Dim3 outerProduct(const Dim3& v1, const Dim3& v2) {
    return Dim3(v1.y() * v2.z() - v1.z() * v2.y(), v1.z() * v2.x() - v1.x() * v2.z(),
                v1.x() * v2.y() - v1.y() * v2.x());
  }

  // -- angles (radians)
  // Not clamped to -1..1; NaN when either vector is zero.
  static double angleCos(const Dim3& v1, const Dim3& v2) {
    return innerProduct(v1, v2) / (ggetLength(v1) * ggetLength(v2));
  }
  static double angleCosWith(const Dim3& self, const Dim3& vec) { return angleCos(self, vec); }
  static double interiorAngleWith(const Dim3& self, const Dim3& core);
  // The interior angle, signed by the turn from core to self seen from above
  // (or, for two vectors in the x-z plane, seen along y).
  static double angleWith(const Dim3& self, const Dim3& core);

  // -- rotations and normals
  // self turned about the axis direction core by angle; a vector within 0.005
  // (in length, not in angle) of lying along the axis is returned unchanged.
  static Dim3 calcRot(const Dim3& self, const Dim3& core, const body::Angle& angle);
  // The point self turned about the axis through baseCoord with direction coreDim3.
  static Dim3 calcRotNew(const Dim3& self, const Dim3& baseCoord, const Dim3& coreDim3,
                         const body::Angle& ang);
  // The point self turned about the line from `from` to `to`.
  static Dim3 rotNew(const Dim3& self, const Dim3& from, const Dim3& to, const body::Angle& ang);
  // The point self turned in the x-z plane about coreCoord; y of the result is 0.
  static Dim3 rot2D(const Dim3& self, double radian, const Dim3& coreCoord);
  // The unit vector across self, in the plane of self and refVec, on refVec's
  // side; for a refVec along self a fixed perpendicular; zero for a zero self.
  static Dim3 calcNormal(const Dim3& self, const Dim3& refVec);

  // -- clamping and approach
  // Each component bounded to min..max; a min above its max wins.
  static Dim3 areaCoerceInNew(const Dim3& self, const Dim3& minPos, const Dim3& maxPos);
  // Each component moved toward 0 by delta's component without crossing 0; a
  // delta component <= 0 leaves the component alone.
  static Dim3 closeToZeroNew(const Dim3& self, const Dim3& delta);
  static constexpr double subButMinZero(double a, double sub) { return a - sub < 0.0 ? 0.0 : a - sub; }
  static constexpr double addButMaxZero(double a, double add) { return a + add > 0.0 ? 0.0 : a + add; }
  static constexpr bool isPlus(double a) { return a >= 0.0; }

  // -- image scale: each component to sheet scale and back, in whole numbers
  static Dim3 azieleMinimize(const Dim3& self);
  static Dim3 azieleMaximize(const Dim3& self);
};

}  // namespace arithmetic
