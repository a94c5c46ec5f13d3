#pragma once
// The blending protocol of poses, joints, parts, angles, pose names, render
// parameters and chain units: a.midOf(b, n, m) is a new value between a and b
// where m weighs a and n weighs b (n = 0 gives a, m = 0 gives b).
//
// A concept rather than a base class: the blended values are small value types
// (an Angle is one double) that must not pay for a vtable or a heap copy. A
// class hierarchy whose midOf is virtual satisfies it just as well.

#include "core/exceptions.h"

namespace body {

template <class G>
concept Gradatable = requires(const G& a, const G& b, double n, double m) {
  a.midOf(b, n, m);
};

class GradatableExt {
 public:
  static constexpr const char* WEIGHT_MESSAGE = "n の値は 0 - 1 でないといけません。";

  // Blends me toward o by the share n of o (0 <= n <= 1, both ends allowed).
  template <Gradatable G>
  static auto midOf(const G& me, const G& o, double n) {
    checkWeight(n);
    return me.midOf(o, n, 1 - n);
  }

  // Throws InvalidOperationException with WEIGHT_MESSAGE for n outside 0..1.
  static void checkWeight(double n) {
    if (n < 0 || n > 1) throw core::InvalidOperationException(WEIGHT_MESSAGE);
  }
};

}  // namespace body
