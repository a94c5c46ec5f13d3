// The hit spots' broad phase over the candidates of a fight step: which of them a walk is handed,
// and in which order, for a crowd spread along the stage or in depth. That a walk through it
// lands exactly where a walk over every pair would is what the fights of the tests prove: in
// builds with assertions each walk also tests every candidate it left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/settlement/hit_broad_phase.h"
#include "fight/settlement/hit_spot.h"
#include "hit_fixture.h"

namespace hittest {
namespace {

using Hits::HitBroadPhase;
using Hits::HitSpot;
using Indices = std::vector<std::uint32_t>;

// A box around (x, y), 100 wide and 100 deep.
CuboidArea boxAt(double x, double y) {
  return CuboidArea(Dim3(x - 50, y - 50, 100), Dim3(x + 50, y + 50, 0));
}

struct Crowd : ::testing::Test {
  HitRig rig;
  std::vector<Owner*> owners;
  std::vector<HitSpot*> spots;
  std::shared_ptr<HitSpot> spot;
  HitBroadPhase broad;

  // Owners at the points, in order, the first with one live spot; the step begins over them.
  void standAt(const std::vector<Dim3>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      Bod& o = rig.add(i % 2 == 0 ? rig.screen.player : rig.screen.enemy, "o" + std::to_string(i));
      o.at(points[i].x(), points[i].y());
      owners.push_back(&o);
    }
    auto hit =
        Hits::Hit::hit(Power::pow(10, 0, 0), JointStickAreaCalculator::areaJ(HitAreaSize::L_800, nullptr),
                       Hits::HitFunction::func([](Owner&, const Hits::HitSpotView&) { return false; }));
    spot = HitSpot::create(hit->spotRequest(owners.front()->ggetAsAttacker(), nullptr));
    spots.push_back(spot.get());
    broad.stepBegins(spots, owners);
  }
  Indices met(const CuboidArea& box, std::size_t from = 0) {
    Indices out;
    broad.candidates(box, from, out);
    return out;
  }
};

TEST_F(Crowd, AlongTheStageOnlyTheCandidatesWithinReachAreHandedOutInTheWalksOrder) {
  // Candidate 0 is o0's spot (around o0), 1 .. 4 the owners.
  standAt({Dim3(0, 0, 0), Dim3(40, 0, 0), Dim3(3000, 0, 0), Dim3(6000, 0, 0)});
  const CuboidArea mine = spot->area();
  ASSERT_LT(mine.RB_x, 3000.0);
  EXPECT_EQ(met(mine), (Indices{0, 1, 2}));
  EXPECT_EQ(met(mine, 2), (Indices{2})) << "from a later place of the walk on";
  EXPECT_EQ(met(boxAt(6000, 0)), (Indices{4}));
  // Touching counts, as the overlap test's comparisons are inclusive.
  EXPECT_EQ(met(CuboidArea(Dim3(6000, -50, 100), Dim3(6100, 50, 0))), (Indices{4}));
  EXPECT_EQ(met(boxAt(1500, 0)), Indices{});
}

TEST_F(Crowd, ARankInDepthIsToldApartFromTheOtherRank) {
  // Two ranks on the same x, far apart in depth: only the near rank is within reach (and o0's
  // spot, 680 deep around o0).
  standAt({Dim3(0, 0, 0), Dim3(0, 2000, 0), Dim3(40, 0, 0), Dim3(40, 2000, 0)});
  EXPECT_EQ(met(CuboidArea(Dim3(-100, -60, 100), Dim3(100, 60, 0))), (Indices{0, 1, 3}));
  EXPECT_EQ(met(CuboidArea(Dim3(-100, 1940, 100), Dim3(100, 2060, 0))), (Indices{2, 4}));
}

TEST_F(Crowd, InAGridOnlyTheCandidatesThatMeetTheBoxInEveryAxisAreHandedOut) {
  // Owners at the corners of a square, o0's spot around o0: a box at one corner shares its
  // row with one candidate and its column with another, whichever axis is swept; a box in the
  // air above a fighter meets nobody.
  standAt({Dim3(0, 0, 0), Dim3(3000, 0, 0), Dim3(0, 2000, 0), Dim3(3000, 2000, 0)});
  EXPECT_EQ(met(boxAt(3000, 2000)), (Indices{4}));
  EXPECT_EQ(met(boxAt(0, 2000)), (Indices{3}));
  EXPECT_EQ(met(CuboidArea(Dim3(2950, 1950, 600), Dim3(3050, 2050, 500))), Indices{});
}

TEST_F(Crowd, TheOwnerSteppingNowIsAlwaysHandedOutAndTakenAgainWhenTheNextBegins) {
  standAt({Dim3(0, 0, 0), Dim3(40, 0, 0), Dim3(3000, 0, 0), Dim3(6000, 0, 0)});
  EXPECT_EQ(met(boxAt(0, 0)), (Indices{0, 1, 2}));
  // o3 steps and moves next to o0: while it steps, its body is a candidate wherever it stood.
  broad.ownerStepBegins(*owners[3]);
  static_cast<Bod*>(owners[3])->at(0, 0);
  EXPECT_EQ(met(boxAt(0, 0)), (Indices{0, 1, 2, 4}));
  EXPECT_EQ(met(boxAt(6000, 0)), (Indices{4}));
  // Once the next owner begins, o3 is known where it went.
  broad.ownerStepBegins(*owners[0]);
  EXPECT_EQ(met(boxAt(6000, 0)), (Indices{0, 1}));
  EXPECT_EQ(met(boxAt(0, 0)), (Indices{0, 1, 2, 4}));
}

TEST_F(Crowd, ABoxWithANaNMeetsOnlyTheSteppingOwner) {
  standAt({Dim3(0, 0, 0), Dim3(40, 0, 0)});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CuboidArea broken(Dim3(nan, -50, 100), Dim3(50, 50, 0));
  EXPECT_EQ(met(broken), Indices{});
  broad.ownerStepBegins(*owners[1]);
  EXPECT_EQ(met(broken), (Indices{2}));
}

}  // namespace
}  // namespace hittest
