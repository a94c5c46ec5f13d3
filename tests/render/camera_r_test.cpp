/*
 * Checks the camera's arithmetic: where the view's upper left corner goes, how it gets there and
 * where world points land on the screen. A fixed screen supplies the sizes and Fighter the
 * followed points. Each run() moves roiLT toward a target built from catchOwners and clamped to
 * limitCoord, and the drawing methods then measure from roiLT. A test therefore sets roiLT first
 * and runs or asks afterwards.
 */
#include "render/camera_r.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/coord_provider.h"

namespace {

using arithmetic::Dim3;
using render::CameraR;

// The fight's screen: 900 x 500 at the sheet rate 0.125, 7200 x 4000 world units.
class FightScreen : public render::CameraScreen {
 public:
  std::int32_t azieleMaximizedWidth() override { return 7200; }
  std::int32_t azieleMaximizedHeight() override { return 4000; }
  // Half the width and half the height: the target is the followed point minus this, which puts
  // that point in the middle of the view.
  Dim3 azieleMaximizeCenter() override { return Dim3(3600, 0, 2000); }
  render::ScrManagerFP* scrManager() override { return nullptr; }
};

class Fighter : public core::CoordAndDirProvider {
 public:
  Fighter(Dim3 at, bool left) : at(at), left(left) {}
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
  Dim3 at;
  bool left;
};

void expectDim3(const Dim3& got, double x, double y, double z) {
  EXPECT_DOUBLE_EQ(got.x(), x);
  EXPECT_DOUBLE_EQ(got.y(), y);
  EXPECT_DOUBLE_EQ(got.z(), z);
}

class CameraRTest : public ::testing::Test {
 protected:
  // The screen stands before the camera because the camera is built with its address; members are
  // made in this order and destroyed in reverse.
  FightScreen screen;
  CameraR camera{&screen};

  // Settled: the view jumps from (0, 0, 0) to its target.
  Dim3 settle() {
    // A view at exactly zero jumps instead of easing, so one run is enough to read the target.
    camera.roiLT = Dim3::ZERO;
    camera.run();
    return camera.roiLT;
  }
};

TEST_F(CameraRTest, StartsAboveTheStageAndGlidesToItsFirstTarget) {
  expectDim3(camera.roiLT, 0, 0, 3000);
  expectDim3(camera.limitCoord, 10000, 0, 100000);
  // Nothing to follow: (0, 0, 3000) - (3600, 0, 2000), clamped at x 0.
  camera.run();
  expectDim3(camera.roiLT, 0, 0, 3000 + (1000 - 3000) * 0.25);
  expectDim3(settle(), 0, 0, 1000);
}

// The followed point lies 100 ahead of the fighter, so x is 5000 + 100 - 3600 = 1500 facing right
// and 5000 - 100 - 3600 = 1300 facing left. The vertical is the depth lane minus 2450: 300 - 2450
// = -2150. With two fighters the points 5100 and 6900 average to 6000, which gives 2400, and the
// lanes average to 500, which gives -1950.
TEST_F(CameraRTest, TargetsTheFollowedPointAheadOfTheFighter) {
  struct Case {
    std::vector<Fighter> fighters;
    double x, z;
  };
  const Case cases[] = {
      {{Fighter(Dim3(5000, 300, 0), false)}, 1500, -2150},
      {{Fighter(Dim3(5000, 300, 0), true)}, 1300, -2150},
      // Height does not count: the vertical follows the depth lane only.
      {{Fighter(Dim3(5000, 300, 900), false)}, 1500, -2150},
      // Two fighters: the mean of their followed points.
      {{Fighter(Dim3(5000, 300, 0), false), Fighter(Dim3(7000, 700, 0), true)}, 2400, -1950},
      // Clamped: not beyond 10000 - 7200 on the right, nor below -9990 upward.
      {{Fighter(Dim3(9900, 0, 0), false)}, 2800, -2450},
      {{Fighter(Dim3(100, -9000, 0), true)}, 0, -9990},
  };
  for (const Case& c : cases) {
    camera.catchOwners.clear();
    for (const Fighter& f : c.fighters) camera.catchOwners.push_back(&f);
    const Dim3 at = settle();
    expectDim3(at, c.x, 0, c.z);
    // Once there, the view stays still.
    camera.run();
    expectDim3(camera.roiLT, c.x, 0, c.z);
  }
}

TEST_F(CameraRTest, AStageNarrowerThanTheScreenKeepsTheLeftEdgeAtZero) {
  camera.bindLimitCoord(Dim3(6000, 0, 3000));
  const Fighter f(Dim3(5900, 0, 0), false);
  camera.catchOwners.push_back(&f);
  // hi.x = 6000 - 7200 lies below the lower limit 0, which wins; hi.z = -1000 holds.
  expectDim3(settle(), 0, 0, -2450);
  // Its lane asks for 3000 - 2450 = 550, which the upper limit of -1000 cuts off.
  const Fighter deep(Dim3(5900, 3000, 0), false);
  camera.catchOwners = {&deep};
  expectDim3(settle(), 0, 0, -1000);
}

TEST_F(CameraRTest, EasesAQuarterOfTheRemainingWayEachFrame) {
  const Fighter f(Dim3(3900, 2450, 0), false);  // target (400, 0, 0)
  camera.catchOwners.push_back(&f);
  // Not zero, so the view eases from here; from (0, 0, 0) it would jump straight to the target.
  camera.roiLT = Dim3(0, 0, 64);
  const double xs[] = {100, 175, 231.25, 273.4375};
  const double zs[] = {48, 36, 27, 20.25};
  // In x the way left shrinks from 400 to 300, 225 and so on: 0 + 400 / 4 = 100, then 100 + 300 /
  // 4 = 175. The view nears the target without snapping to it in these frames.
  for (int i = 0; i < 4; ++i) {
    camera.run();
    expectDim3(camera.roiLT, xs[i], 0, zs[i]);
  }
}

TEST_F(CameraRTest, DrawPositionsAreTruncatedTowardZero) {
  camera.roiLT = Dim3::ZERO;
  // World units are divided by 8, and the vertical is depth minus height: 300 / 8 = 37.5 becomes
  // 37, and (300 - 800) / 8 = -62.5 becomes -62.
  expectDim3(camera.getDrawPos(Dim3(3600, 300, 0)), 450, 0, 37);
  expectDim3(camera.getDrawPos(Dim3(3600, 300, 800)), 450, 0, -62);
  expectDim3(camera.getDrawPos(Dim3(-7, 0, 0)), 0, 0, 0);
  camera.roiLT = Dim3(1000, 0, -500);
  expectDim3(camera.getDrawPos(Dim3(1000, 0, 0)), 0, 0, 62);
  // The 2D form takes z as a vertical position already, so it is not negated: (-508 + 500) / 8 =
  // -1.
  expectDim3(camera.getDrawPosFrom2D(Dim3(1004, 0, -508)), 0, 0, -1);
  // The lower right corner is the last unit inside the view, hence 7199 and 3999 rather than the
  // full sizes.
  expectDim3(camera.roiRB(), 1000 + 7199, 0, -500 + 3999);
}

TEST_F(CameraRTest, PlaneDestinationsStandAtTheProvidersPoint) {
  camera.roiLT = Dim3(1000, 0, -2000);
  const Fighter f(Dim3(2000, 300, 100), true);
  // The offset of 80 is added as given although the fighter faces left; mirrored, it would give
  // (1920 - 1000) / 8 = 115. Facing left shows in xrev alone.
  const auto [toInfo, key] = camera.createRenderToInfoPlane(f, "owner7", Dim3(80, 0, 0));
  EXPECT_EQ(key, "owner7");
  EXPECT_DOUBLE_EQ(toInfo.posX, 135);  // (2080 - 1000) / 8
  EXPECT_DOUBLE_EQ(toInfo.posY, 275);  // (300 - 100 + 2000) / 8
  EXPECT_DOUBLE_EQ(toInfo.depth, 300);
  EXPECT_TRUE(toInfo.xrev);
  EXPECT_DOUBLE_EQ(toInfo.rot, 0);
  EXPECT_DOUBLE_EQ(toInfo.alpha.value(), 1);
  EXPECT_DOUBLE_EQ(toInfo.zoomX, 1);
  EXPECT_DOUBLE_EQ(toInfo.zoomY, 1);
}

// The counter is shared by all cameras and other tests advance it too, so keys are reckoned from
// its value at the start. Eleven cameras show the wrap: the last one takes the first one's key
// again. Each camera here is gone at once, yet the count does not go down.
TEST(CameraRKeys, CamerasTakeTheTenKeysInTurn) {
  FightScreen screen;
  const int first = CameraR::count();
  std::vector<std::string> keys;
  for (int i = 0; i < 11; ++i) keys.push_back(CameraR(&screen).uniqueKey());
  for (int i = 0; i < 11; ++i) EXPECT_EQ(keys[i], "camera" + std::to_string((first + i) % 10));
  EXPECT_EQ(CameraR::count(), first + 11);
}

}  // namespace
