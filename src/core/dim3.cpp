/*
 * Builds a pair of points mirrored about mid from two opposite cross products, and a hash that
 * agrees with Dim3's equality.
 */
#include "core/dim3.h"

#include <functional>

#include "core/dim3_ext.h"

namespace arithmetic {

std::array<Dim3, 2> Dim3::calcSynmetricCoords(const Dim3& core, const Dim3& dir, const Dim3& mid, int dist) {
  const Dim3 a = Dim3Ext::setLength(Dim3Ext::outerProduct(core, dir), dist);
  const Dim3 b = Dim3Ext::setLength(Dim3Ext::outerProduct(dir, core), dist);
  return {Dim3Ext::add(mid, a), Dim3Ext::add(mid, b)};
}

std::size_t Dim3::hashCode() const {
  // -0.0 equals 0.0, so both must hash alike.
  const auto h = [](double v) { return std::hash<double>{}(v == 0.0 ? 0.0 : v); };
  // The multiply before each XOR makes field order matter, so swapped coordinates usually hash
  // apart.
  std::size_t seed = h(x_);
  seed = seed * 1000003u ^ h(y_);
  seed = seed * 1000003u ^ h(z_);
  return seed;
}

}  // namespace arithmetic
