/*
 * Checks the vector type Dim3 and the operations of Dim3Ext: plain arithmetic, rotation, signed
 * angles, normals and symmetric points. Results free of rounding are compared exactly, those that
 * pass through trigonometry within 1e-12. Many rows are there for degenerate input, such as zero
 * vectors, parallel directions and empty lists, where the operations return a defined fall-back or
 * NaN. The helpers at the top print both sides of a mismatch, or the value found, in full
 * precision.
 */
#include "core/dim3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/angle.h"
#include "core/dim3_ext.h"
#include "core/map.h"

namespace {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;
using body::Angle;
constexpr double pi = std::numbers::pi;

// Seventeen significant digits tell any two different doubles apart, so a difference in the last
// bit still shows in a failure message.
std::string show(const Dim3& d) {
  std::ostringstream s;
  s.precision(17);
  s << "(" << d.x() << ", " << d.y() << ", " << d.z() << ")";
  return s.str();
}

void expectNear(const Dim3& actual, const Dim3& expected, double tol, const std::string& where) {
  EXPECT_NEAR(actual.x(), expected.x(), tol) << where << " got " << show(actual);
  EXPECT_NEAR(actual.y(), expected.y(), tol) << where << " got " << show(actual);
  EXPECT_NEAR(actual.z(), expected.z(), tol) << where << " got " << show(actual);
}

// For results that must match without tolerance. A NaN cannot be tested this way, because it is
// unequal even to itself; allNaN is there for that.
void expectExact(const Dim3& actual, const Dim3& expected, const std::string& where) {
  EXPECT_TRUE(actual == expected) << where << ": got " << show(actual) << ", want " << show(expected);
}

bool allNaN(const Dim3& d) {
  return std::isnan(d.x()) && std::isnan(d.y()) && std::isnan(d.z());
}

TEST(Dim3, ConstantsDefaultsAndKeys) {
  EXPECT_TRUE(Dim3::DUMMY == Dim3(-9999, -9999, -9999));
  // Equality has no tolerance: a difference of one millionth on one axis is enough to make a point
  // no longer DUMMY.
  EXPECT_FALSE(Dim3::DUMMY == Dim3(-9999, -9999, -9998.999999));
  EXPECT_TRUE(Dim3() == Dim3::ZERO);
  // The form with two arguments sets x and z and leaves y at 0.
  EXPECT_TRUE(Dim3(3, 4) == Dim3(3, 0, 4));

  core::Map<int, Dim3> positions;
  positions.set(1, Dim3(1, 2, 3));
  // Reading a key that was not stored gives the zero vector and does not throw.
  expectExact(positions[7], Dim3::ZERO, "absent key");
  expectExact(positions[1], Dim3(1, 2, 3), "stored key");

  // As a key: equal values find each other, -0 and 0 included.
  core::Map<Dim3, int> byPos;
  // 0.0 and -0.0 compare equal but differ in their bits, so the hash has to give both the same
  // value or the lookup below would miss.
  byPos.set(Dim3(0.0, 1.5, -2.0), 5);
  EXPECT_EQ(byPos[Dim3(-0.0, 1.5, -2.0)], 5);
  EXPECT_EQ(byPos[Dim3(0.0, 1.5, 2.0)], 0);

  EXPECT_EQ(Dim3(1, 2, 3).toString(), "Arithmetic.Dim3");
}

// Some rows traced: setLength scales (3, 0, 4), whose length is 5, by 10 / 5 to (6, 0, 8). xrev
// mirrors x about the given line, 2 * 10 - 5 = 15. gget2D folds height into depth as y - z, so 100
// and 40 give 60. midOf with 2:7 goes 2/9 of the way to the second point, so 9, 18 and -9 give 2,
// 4 and -2.
TEST(Dim3Ext, PlainOperations) {
  struct Case {
    const char* what;
    Dim3 got;
    Dim3 want;
  };
  // closeToZero moves each axis toward 0 by its delta and stops there; a negative delta changes
  // nothing. Coercion acts as if the upper bound came first: 5 is cut to 3 and then raised to the
  // minimum 10. The sheet scale divides by 8 and drops the fraction, 100 to 12 and -7 to 0, so
  // scaling back gives 96 and not 100.
  const Case cases[] = {
      {"setLength of zero", Dim3Ext::setLength(Dim3(0, 0, 0), 5), Dim3(0, 0, 0)},
      {"setLength", Dim3Ext::setLength(Dim3(3, 0, 4), 10), Dim3(6, 0, 8)},
      {"setLength negative reverses", Dim3Ext::setLength(Dim3(3, 0, 4), -5), Dim3(-3, 0, -4)},
      {"div by 0", Dim3Ext::div(Dim3(1, 2, 3), 0), Dim3(1, 2, 3)},
      {"div", Dim3Ext::div(Dim3(2, 4, 6), 2), Dim3(1, 2, 3)},
      {"xrev about x=10", Dim3Ext::xrev(Dim3(5, 1, 2), 10), Dim3(15, 1, 2)},
      {"xrev", Dim3Ext::xrev(Dim3(5, 1, 2)), Dim3(-5, 1, 2)},
      {"xSwap", Dim3Ext::xSwap(Dim3(5, 1, 2)), Dim3(-5, 1, 2)},
      {"gget2D", Dim3Ext::gget2D(Dim3(3, 100, 40)), Dim3(3, 0, 60)},
      {"tto", Dim3Ext::tto(Dim3(1, 2, 3), Dim3(4, 6, 3)), Dim3(3, 4, 0)},
      {"from", Dim3Ext::from(Dim3(1, 2, 3), Dim3(4, 6, 3)), Dim3(-3, -4, 0)},
      {"trans2DNew", Dim3Ext::trans2DNew(Dim3(1, 2, 3), 10, 20), Dim3(11, 2, 23)},
      {"xy", Dim3Ext::xy(Dim3(1, 2, 3)), Dim3(1, 2, 0)},
      {"ycut", Dim3Ext::ycut(Dim3(1, 2, 3)), Dim3(1, 0, 3)},
      {"closeToZero partial", Dim3Ext::closeToZeroNew(Dim3(5, -5, 2), Dim3(3, 3, 0)), Dim3(2, -2, 2)},
      {"closeToZero stops at 0", Dim3Ext::closeToZeroNew(Dim3(1, -1, 0), Dim3(3, 3, 3)), Dim3(0, 0, 0)},
      {"closeToZero negative delta", Dim3Ext::closeToZeroNew(Dim3(1, -1, 4), Dim3(-3, -1, 0)),
       Dim3(1, -1, 4)},
      {"coerce, min above max wins", Dim3Ext::areaCoerceInNew(Dim3(5, 5, 5), Dim3(0, 10, 0), Dim3(3, 3, 3)),
       Dim3(3, 10, 3)},
      {"coerce below min", Dim3Ext::areaCoerceInNew(Dim3(-5, 1, 9), Dim3(0, 0, 0), Dim3(3, 3, 3)),
       Dim3(0, 1, 3)},
      {"midOf 2:7", Dim3Ext::midOf(Dim3(0, 0, 0), Dim3(9, 18, -9), 2, 7), Dim3(2, 4, -2)},
      {"midOf n=0", Dim3Ext::midOf(Dim3(1, 2, 3), Dim3(9, 18, -9), 0, 1), Dim3(1, 2, 3)},
      {"average", Dim3Ext::average({Dim3(0, 0, 0), Dim3(2, 4, 6)}), Dim3(1, 2, 3)},
      {"sheet scale", Dim3Ext::azieleMinimize(Dim3(100, -7, 9)), Dim3(12, 0, 1)},
      {"full scale", Dim3Ext::azieleMaximize(Dim3(12, 0, 1)), Dim3(96, 0, 8)},
  };
  for (const Case& c : cases) expectExact(c.got, c.want, c.what);

  EXPECT_EQ(Dim3Ext::wy(Dim3(3, 100, 40)), 60);
  EXPECT_EQ(Dim3Ext::calcDrawSize(Dim3(0, 60, 0)), 0);
  EXPECT_EQ(Dim3Ext::calcDrawSize(Dim3(0, 10.7, 0)), 39);
  // An empty list and a zero vector give NaN and no exception, so a caller that may hold either
  // has to check before using the result.
  EXPECT_TRUE(allNaN(Dim3Ext::average(std::vector<Dim3>{})));
  EXPECT_TRUE(std::isnan(Dim3Ext::angleCos(Dim3(0, 0, 0), Dim3(1, 0, 0))));
  EXPECT_TRUE(std::isnan(Dim3Ext::angleWith(Dim3(1, 0, 0), Dim3(0, 0, 0))));
}

// Only the part of the vector across the axis turns, and the part along it stays: (1, 0, 7) turned
// by 180 degrees about z becomes (-1, 0, 7). The length of the axis has no effect. A positive
// angle about z carries x toward y.
TEST(Dim3Ext, CalcRotTurnsAcrossTheAxisOnly) {
  struct Case {
    const char* what;
    Dim3 self, core;
    int deg;
    Dim3 want;
  };
  const Case cases[] = {
      {"quarter turn about z", {1, 0, 0}, {0, 0, 1}, 90, {0, 1, 0}},
      {"quarter turn the other way", {1, 0, 0}, {0, 0, 1}, -90, {0, -1, 0}},
      {"no turn", {1, 0, 0}, {0, 0, 1}, 0, {1, 0, 0}},
      {"half turn keeps the axis part", {1, 0, 7}, {0, 0, 2}, 180, {-1, 0, 7}},
      {"quarter turn about x", {0, 1, 0}, {3, 0, 0}, 90, {0, 0, 1}},
      // Just past the tolerance: |self| - |proj| = 0.00505 > 0.005, so it turns.
      {"just beyond tolerance", {1, 0, 99}, {0, 0, 1}, 90, {0, 1, 99}},
  };
  for (const Case& c : cases)
    expectNear(Dim3Ext::calcRot(c.self, c.core, Angle(c.deg)), c.want, 1e-12, c.what);

  // Along the axis, within the tolerance, or with a zero operand: the very value.
  struct Same {
    const char* what;
    Dim3 self, core;
  };
  // The tolerance is on the difference between the vector's length and its part along the axis, so
  // it depends on size. A sideways part of 1 is turned when the axis part is 99 but left alone
  // when it is 100.
  const Same same[] = {
      {"along the axis", {0, 0, 5}, {0, 0, 1}},
      {"within tolerance: 0.0049999 <= 0.005", {1, 0, 100}, {0, 0, 1}},
      {"zero vector", {0, 0, 0}, {0, 0, 1}},
      {"zero axis", {1, 2, 3}, {0, 0, 0}},
  };
  for (const Same& c : same) expectExact(Dim3Ext::calcRot(c.self, c.core, Angle(90)), c.self, c.what);

  // A general turn keeps the component along the axis and the length.
  const Dim3 v(1, 2, 3), axis(1, 1, 0);
  const Dim3 r = Dim3Ext::calcRot(v, axis, Angle(37));
  EXPECT_NEAR(Dim3Ext::innerProduct(r, axis), Dim3Ext::innerProduct(v, axis), 1e-12);
  EXPECT_NEAR(Dim3Ext::ggetLength(r), Dim3Ext::ggetLength(v), 1e-12);
  // The projection of (1, 2, 3) on (1, 1, 0) is 3 / 2 times the axis, (1.5, 1.5, 0). It has to be
  // taken off both vectors first, because only the remaining parts enclose the full 37 degrees.
  EXPECT_NEAR(
      Dim3Ext::interiorAngleWith(Dim3Ext::sub(r, Dim3(1.5, 1.5, 0)), Dim3Ext::sub(v, Dim3(1.5, 1.5, 0))),
      37 * pi / 180, 1e-12);

  // The second argument is the centre: the offset (1, 0, 0) turns to (0, 1, 0), and adding the
  // centre back gives (1, 1, 0).
  expectNear(Dim3Ext::calcRotNew(Dim3(2, 0, 0), Dim3(1, 0, 0), Dim3(0, 0, 1), Angle(90)), Dim3(1, 1, 0),
             1e-12, "calcRotNew about (1,0,0)");
  // Here the third argument is a second point on the axis and not a direction; the axis is (1, 0,
  // 4) minus (1, 0, 0), straight up z.
  expectNear(Dim3Ext::rotNew(Dim3(2, 0, 0), Dim3(1, 0, 0), Dim3(1, 0, 4), Angle(90)), Dim3(1, 1, 0), 1e-12,
             "rotNew about the line up from (1,0,0)");
  // rot2D works in the x-z plane, takes radians and returns y as 0 whatever the inputs hold. A
  // positive angle carries x toward negative z.
  expectNear(Dim3Ext::rot2D(Dim3(1, 5, 0), pi / 2, Dim3(0, 9, 0)), Dim3(0, 0, -1), 1e-12, "rot2D");
  expectNear(Dim3Ext::rot2D(Dim3(3, 5, 1), pi, Dim3(2, 0, 1)), Dim3(1, 0, 1), 1e-12, "rot2D about a point");
}

// The size is the angle between the two vectors and the sign tells their order, so swapping them
// negates a quarter turn. The sign comes from x and y, or from x and z when both y are 0. Opposite
// vectors give a sign test of 0, which counts as positive, so the result is pi and not -pi.
TEST(Dim3Ext, AngleWithSign) {
  struct Case {
    const char* what;
    Dim3 self, core;
    double want;
  };
  const Case cases[] = {
      {"x from y: positive", {1, 0, 0}, {0, 1, 0}, pi / 2},
      {"y from x: negative", {0, 1, 0}, {1, 0, 0}, -pi / 2},
      {"both y 0: the x-z test decides", {1, 0, 0}, {0, 0, 1}, -pi / 2},
      {"both y 0, mirrored", {0, 0, 1}, {1, 0, 0}, pi / 2},
      {"same direction", {0, 2, 0}, {0, 5, 0}, 0},
      {"opposite, sign test 0 counts positive", {1, 0, 0}, {-1, 0, 0}, pi},
  };
  for (const Case& c : cases) EXPECT_NEAR(Dim3Ext::angleWith(c.self, c.core), c.want, 1e-12) << c.what;
}

// The normal is the unit vector across self on the reference's side: taking the part along (1, 0,
// 0) from (1, 0, -3) leaves (0, 0, -3), which becomes (0, 0, -1). A reference parallel to self
// leaves nothing, so fixed directions step in, first negative y, and negative z when self itself
// lies along y.
TEST(Dim3Ext, CalcNormalAndItsFallBacks) {
  struct Case {
    const char* what;
    Dim3 self, ref, want;
  };
  const Case cases[] = {
      {"toward the reference's side", {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
      {"reference below", {1, 0, 0}, {1, 0, -3}, {0, 0, -1}},
      {"reference along self: first fall-back", {0, 0, 1}, {0, 0, 2}, {0, -1, 0}},
      {"along y: second fall-back", {0, 1, 0}, {0, 2, 0}, {0, 0, -1}},
      {"zero self", {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},
  };
  for (const Case& c : cases) expectNear(Dim3Ext::calcNormal(c.self, c.ref), c.want, 1e-12, c.what);
}

// The two points lie at the given distance on either side of mid, along the cross product of core
// and dir. (0, 0, 1) x (0, -1, 0) is (1, 0, 0), which gives x = 10 and -10. The length of core
// does not matter, as the second row shows with 3. When the product is zero there is no direction,
// and both points are mid itself.
TEST(Dim3, CalcSynmetricCoords) {
  struct Case {
    const char* what;
    Dim3 core, dir, mid;
    int dist;
    Dim3 first, second;
  };
  const Case cases[] = {
      {"across the plane", {0, 0, 1}, {0, -1, 0}, {0, 0, 0}, 10, {10, 0, 0}, {-10, 0, 0}},
      {"around a midpoint", {0, 0, 3}, {0, -1, 0}, {1, 2, 3}, 5, {6, 2, 3}, {-4, 2, 3}},
      {"parallel", {0, 0, 1}, {0, 0, 2}, {0, 0, 0}, 10, {0, 0, 0}, {0, 0, 0}},
      {"zero dir", {0, 0, 1}, {0, 0, 0}, {4, 5, 6}, 10, {4, 5, 6}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    const auto pair = Dim3::calcSynmetricCoords(c.core, c.dir, c.mid, c.dist);
    expectExact(pair[0], c.first, std::string(c.what) + " first");
    expectExact(pair[1], c.second, std::string(c.what) + " second");
  }
}

}  // namespace
