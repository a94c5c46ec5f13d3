// The cartwheels' depth speeds: the key held on the first frames picks the way.
#include <gtest/gtest.h>

#include "later_rows_fixture.h"

namespace {

using namespace laterrows;

TEST(CartwheelRows, TheKeyHeldOnTheFirstFramesSetsTheDepthSpeed) {
  struct Case {
    std::vector<KeyIndex> held;
    int fromStep;            // the first step the keys are held in
    std::vector<double> vy;  // after each of four steps, in units
  };
  const Case cases[] = {
      {{}, 0, {0, 0, 0, 0}},
      {{KeyIndex::UP}, 0, {-3, -3, -3, -3}},
      {{KeyIndex::DOWN}, 0, {3, 3, 3, 3}},
      // Set again on the second frame when the key comes then.
      {{KeyIndex::DOWN}, 1, {0, 3, 3, 3}},
      // From action frame 2 on, the keys change nothing.
      {{KeyIndex::UP}, 2, {0, 0, 0, 0}},
      {{KeyIndex::DOWN}, 3, {0, 0, 0, 0}},
  };
  for (const K* key : {&K::CARTWHEEL_LAND, &K::CARTWHEEL_AIR}) {
    for (const Case& c : cases) {
      RowRig rig;
      Mover& o = rig.playing(*key);
      std::vector<double> vy;
      for (int i = 0; i < 4; ++i) {
        rig.stepHolding(o, i >= c.fromStep ? c.held : std::vector<KeyIndex>{});
        vy.push_back(o.ss().v.xyz_y / kV);
      }
      ASSERT_EQ(vy.size(), c.vy.size());
      for (std::size_t i = 0; i < vy.size(); ++i)
        EXPECT_NEAR(vy[i], c.vy[i], 1e-9) << key->name() << " from step " << c.fromStep << " at " << i;
    }
  }
}

TEST(CartwheelRows, WithBothKeysHeldDownWins) {
  RowRig rig;
  Mover& o = rig.playing(K::CARTWHEEL_LAND);
  rig.stepHolding(o, {KeyIndex::UP, KeyIndex::DOWN});
  EXPECT_NEAR(o.ss().v.xyz_y, 3 * kV, 1e-9);
}

}  // namespace
