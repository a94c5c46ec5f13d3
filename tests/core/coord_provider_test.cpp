/*
 * Checks the geometry helpers of CoordProviderExt on points whose results are easy to work out by
 * hand. The helpers take either providers or bare Dim3 values, and both ways must agree. An
 * optional aim function can replace the target's own position, and the last test fixes the limits
 * of the hit box.
 */
#include "core/coord_provider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/exceptions.h"

namespace {

using arithmetic::Dim3;
using core::CoordProviderExt;

// A provider that stands still at one point. It does not derive from fight::Owner, which the aim
// test depends on.
struct At : core::CoordProvider {
  explicit At(Dim3 p) : p(p) {}
  Dim3 ggetLandFixedCoord() const override { return p; }
  Dim3 p;
};

TEST(CoordProviderExt, AirVectorsAndDistances) {
  // In the air means z strictly above 0, so ground level itself does not count.
  EXPECT_FALSE(CoordProviderExt::isAir(At({5, 5, 0})));
  EXPECT_TRUE(CoordProviderExt::isAir(At({5, 5, 0.5})));
  EXPECT_FALSE(CoordProviderExt::isAir(At({5, 5, -1})));

  const At me({1, 2, 3}), target({4, 6, 3});
  EXPECT_TRUE(CoordProviderExt::vecTo(me, target) == Dim3(3, 4, 0));
  EXPECT_TRUE(CoordProviderExt::vecTo(Dim3(1, 2, 3), Dim3(4, 6, 3)) == Dim3(3, 4, 0));
  // The offset (3, 4, 0) has length 5 exactly, so no tolerance is needed.
  EXPECT_EQ(CoordProviderExt::distanceTo(me, target), 5);
  EXPECT_EQ(CoordProviderExt::distanceTo(Dim3(1, 2, 3), Dim3(1, 2, 3)), 0);
  EXPECT_EQ(CoordProviderExt::xDistanceTo(Dim3(5, 0, 0), Dim3(-3, 0, 0)), 8);
  EXPECT_EQ(CoordProviderExt::yDistanceTo(Dim3(0, -2, 0), Dim3(0, 5, 0)), 7);
  EXPECT_EQ(CoordProviderExt::zDistanceTo(Dim3(0, 0, 9), Dim3(0, 0, 4)), 5);
}

TEST(CoordProviderExt, AimedVectorUsesTheAimFunction) {
  const At me({1, 2, 3}), target({4, 6, 3});
  int calls = 0;
  const core::AimPosFunc aim = [&](const fight::Owner* a, const fight::Owner* b) {
    ++calls;
    // Neither provider is a fighter.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    return Dim3(1, 2, 15);
  };
  // The aimed point takes the place of the target's position: (1, 2, 15) minus (1, 2, 3) is (0, 0,
  // 12), and the target's (4, 6, 3) plays no part.
  EXPECT_TRUE(CoordProviderExt::vecTo(me, target, aim) == Dim3(0, 0, 12));
  EXPECT_EQ(CoordProviderExt::distanceTo(me, target, aim), 12);
  EXPECT_EQ(calls, 2);
  EXPECT_THROW(CoordProviderExt::vecTo(me, target, core::AimPosFunc{}), core::ArgumentNullException);
}

TEST(CoordProviderExt, HittableToHasStrictBounds) {
  struct Case {
    Dim3 target;
    double range;
    bool hittable;
  };
  // The largest doubles below the limits. Only the x limit comes from the range argument; y and z
  // have the fixed limits 360 and 1500, and reaching a limit exactly is already a miss.
  const double justBelow360 = std::nextafter(360.0, 0.0);
  const double justBelow1500 = std::nextafter(1500.0, 0.0);
  const Case cases[] = {
      {{99, 359, 1499}, 100, true},
      {{-99, -359, -1499}, 100, true},
      {{99.999, justBelow360, justBelow1500}, 100, true},
      {{100, 0, 0}, 100, false},
      {{-100, 0, 0}, 100, false},
      {{0, 360, 0}, 100, false},
      {{0, -360, 0}, 100, false},
      {{0, 0, 1500}, 100, false},
      {{0, 0, -1500}, 100, false},
      {{0, 0, 0}, 0, false},  // no reach at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoordProviderExt::hittableTo(Dim3(0, 0, 0), c.target, c.range), c.hittable)
        << c.target.x() << "," << c.target.y() << "," << c.target.z() << " range " << c.range;
  }
  // Only differences count, not where the two stand.
  EXPECT_TRUE(CoordProviderExt::hittableTo(Dim3(1000, 500, 200), Dim3(1099, 859, 1699), 100));
}

}  // namespace
