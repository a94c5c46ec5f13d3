#pragma once
// Dim3: the one geometric value of the game, a position or a vector.
//   x runs along the stage, y is depth (into the screen), z is height (up).
// An immutable value of three doubles, copied, never shared, never on the heap.
// A default-constructed Dim3 is ZERO, so a Map with Dim3 values yields ZERO for
// an absent key. DUMMY marks "no value" and is tested by exact equality.
//
// The operations live in Dim3Ext (core/dim3_ext.h).
#include <array>
#include <cstddef>
#include <string>

namespace arithmetic {

class Dim3 {
 public:
  static const Dim3 DUMMY;  // (-9999, -9999, -9999)
  static const Dim3 ZERO;   // (0, 0, 0)

  constexpr Dim3() = default;
  constexpr Dim3(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  // Depth 0.
  constexpr Dim3(double x, double z) : x_(x), y_(0.0), z_(z) {}

  constexpr double x() const { return x_; }
  constexpr double y() const { return y_; }
  constexpr double z() const { return z_; }

  // A position and a direction: the same value, the names tell the reader.
  static constexpr Dim3 Coo(double x, double y, double z) { return Dim3(x, y, z); }
  static constexpr Dim3 Vec(double x, double y, double z) { return Dim3(x, y, z); }
  static constexpr Dim3 zero() { return Dim3(); }

  // The two points at distance dist from mid, on either side of the plane
  // spanned by core and dir, along its normal; the first lies on the side of
  // core x dir. Parallel (or zero) core and dir give mid twice.
  static std::array<Dim3, 2> calcSynmetricCoords(const Dim3& core, const Dim3& dir, const Dim3& mid,
                                                 int dist);

  constexpr bool operator==(const Dim3& o) const { return x_ == o.x_ && y_ == o.y_ && z_ == o.z_; }
  std::size_t hashCode() const;

  // A Dim3 has no text form of its own: in a log line it shows its type.
  std::string toString() const { return "Arithmetic.Dim3"; }

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
};

inline constexpr Dim3 Dim3::DUMMY{-9999.0, -9999.0, -9999.0};
inline constexpr Dim3 Dim3::ZERO{0.0, 0.0, 0.0};

}  // namespace arithmetic
