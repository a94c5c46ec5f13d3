/*
 * Checks the geometry of axis-aligned boxes: overlap, mirroring, moving, widening and scaling. A
 * box is held as two corners, the first with the upper z and the second with the lower, and the
 * helper box() hides that order from the tests. Misses come back as Dim3::DUMMY, so results are
 * compared against that marker and not against a flag.
 */
#include "fight/hits/cuboid_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fight/hits/area_available.h"

namespace fight {
namespace {

// A box from its extents: x from..to, y from..to, z bottom..top.
CuboidArea box(double x0, double x1, double y0, double y1, double zBottom, double zTop) {
  // The top z goes into the first corner and the bottom into the second, which is why height() is
  // negative further down.
  return CuboidArea(x0, y0, zTop, x1, y1, zBottom);
}

TEST(CuboidArea, OverlapCases) {
  const CuboidArea a = box(0, 100, -50, 50, 0, 200);
  struct Case {
    const char* what;
    CuboidArea o;
    bool hit;
    Dim3 center;
  };
  // The centre is the middle of the shared region. For the partly overlapping box x shares
  // 80..100, y 0..50 and z 150..200, giving (90, 25, 175). Limits are inclusive: boxes that merely
  // touch share a region of no thickness and still hit. One separated axis is enough for a miss.
  const std::vector<Case> cases{
      {"inside", box(10, 20, -10, 10, 50, 60), true, Dim3(15, 0, 55)},
      {"itself", a, true, a.gravityPoint()},
      {"partly, right and up", box(80, 150, 0, 80, 150, 300), true, Dim3(90, 25, 175)},
      {"touching on x", box(100, 120, -50, 50, 0, 200), true, Dim3(100, 0, 100)},
      {"touching on y", box(0, 100, 50, 60, 0, 200), true, Dim3(50, 50, 100)},
      {"touching on z", box(0, 100, -50, 50, 200, 300), true, Dim3(50, 0, 200)},
      {"apart on x only", box(100.5, 120, -50, 50, 0, 200), false, Dim3::DUMMY},
      {"apart on x, left", box(-30, -0.5, -50, 50, 0, 200), false, Dim3::DUMMY},
      {"apart on y only", box(0, 100, 51, 60, 0, 200), false, Dim3::DUMMY},
      {"apart on z only", box(0, 100, -50, 50, 201, 300), false, Dim3::DUMMY},
      {"apart on z, below", box(0, 100, -50, 50, -100, -1), false, Dim3::DUMMY},
      {"no area", CuboidArea::DUMMY, false, Dim3::DUMMY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(a.overlap(c.o, true), c.center);
    // Without the exact centre a hit returns a fixed marker, so that result tells whether the
    // boxes met but not where.
    EXPECT_EQ(a.overlap(c.o, false), c.hit ? CuboidArea::HIT_DUMMY : Dim3::DUMMY);
    EXPECT_EQ(c.o.overlap(a, false), a.overlap(c.o, false));  // symmetric
  }
  EXPECT_EQ(CuboidArea::HIT_DUMMY, Dim3(1, 1, 1));
}

TEST(CuboidArea, NaNFailsTheTest) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CuboidArea a = box(0, 100, -50, 50, 0, 200);
  CuboidArea b = a;
  // Comparisons with NaN are false, so the overlap must be phrased as conditions that have to
  // hold; a test for being apart would let this box through as a hit.
  b.RB_z = nan;
  EXPECT_EQ(a.overlap(b, true), Dim3::DUMMY);
  EXPECT_EQ(b.overlap(a, false), Dim3::DUMMY);
}

TEST(CuboidArea, MirrorTwiceIsTheIdentity) {
  const std::vector<CuboidArea> boxes{box(10, 30, -5, 5, 0, 40), box(-200, -100, -340, 340, -600, 600),
                                      box(-7.5, 12.25, 0, 0, 1, 2), CuboidArea::DUMMY};
  for (const CuboidArea& b : boxes) {
    EXPECT_EQ(b.xSwapIf(true).xSwapIf(true), b);
    EXPECT_EQ(b.xSwapIf(false), b);
  }
  const CuboidArea m = box(10, 30, -5, 5, 0, 40).xSwapIf(true);
  // Mirroring negates x and also swaps the two ends, so 10..30 becomes -30..-10 and stays in
  // ascending order.
  EXPECT_EQ(m, box(-30, -10, -5, 5, 0, 40));
}

TEST(CuboidArea, ShapeAndMoves) {
  const CuboidArea b = box(10, 30, -5, 5, 0, 40);
  EXPECT_EQ(b.width(), 20);
  EXPECT_EQ(b.height(), -40);
  EXPECT_EQ(b.diagonal(), Dim3(20, 10, -40));
  EXPECT_EQ(b.gravityPoint(), Dim3(20, 0, 20));
  EXPECT_EQ(b.translateNew(5, 7), box(15, 35, -5, 5, 7, 47));  // never in depth
  EXPECT_EQ(b.offset(Dim3(1, 2, 3)), box(11, 31, -3, 7, 3, 43));
  EXPECT_EQ(b.translateGet(Dim3(1, 2, 3)), b.translateNew(Dim3(1, 2, 3)));
  EXPECT_EQ(CuboidArea(b, Dim3(1, 2, 3)), b.offset(Dim3(1, 2, 3)));
  // Widening keeps the left edge: 20 * 1.5 = 30 makes 10..40, not 5..35 around the centre.
  EXPECT_EQ(b.mulNewWidth(1.5), box(10, 40, -5, 5, 0, 40));
  EXPECT_EQ(CuboidArea(1.0, 2.0, 3.0, 4.0), CuboidArea(Dim3(1, 0, 2), Dim3(3, 0, 4)));
  EXPECT_EQ(CuboidArea::DUMMY.LT(), Dim3::DUMMY);
  EXPECT_EQ(CuboidArea::DUMMY.RB(), Dim3::DUMMY);
  EXPECT_FALSE(AreaAvailableEx::DRAW_MODE);
}

TEST(CuboidArea, SheetScaleToFullScale) {
  // At the game's sheet rate 0.125, each unit is 8, truncated toward zero.
  const CuboidArea sheet(-1.99, 0, 2.5, 3, 1, -0.5);
  // -1.99 * 8 is -15.92, which becomes -15; rounding down would give -16.
  EXPECT_EQ(sheet.azieleMaximizeNew(), CuboidArea(-15, 0, 20, 24, 8, -4));
}

}  // namespace
}  // namespace fight
