// The physics step of an owner and the world's clamp and wall rules, frame by
// frame over a small fight.
#include <gtest/gtest.h>

#include <vector>

#include "fight/owner/flag_manager.h"
#include "fight/owner/owner_conds.h"
#include "fight/owner/owner_coords.h"
#include "movement_fixture.h"

namespace {

using namespace movetest;
using arithmetic::Dim3;
constexpr SpeedType A = SpeedType::ADD;
constexpr SpeedType S = SpeedType::SET;
const OwnerPred kAlways = [](Owner&) { return true; };

// STAND is registered first and is therefore `aliases[0]`, which the walking tests use to attach
// their moves.
struct SpaceRig : MoveRig {
  SpaceRig() {
    alias("STAND");
    alias("AIR", true);
  }
  Mover& one(Dim3 at = Dim3(1000, 100, 0)) {
    Mover& o = add("STAND");
    // The position is set after the owner was added. The landing height is left alone, so a test
    // that wants its owner to stand above the floor must set that too.
    o.ss().p = at;
    return o;
  }
};

TEST(SpaceStateTest, JumpHeightsUnderGravity) {
  SpaceRig rig;
  Mover& o = rig.one();
  o.ss().moveState.vz(S, 2.5);
  std::vector<double> heights;
  for (int i = 0; i < 10; ++i) {
    rig.step();
    heights.push_back(o.ss().p.z());
  }
  // 2.5 turns into 140 units (56 for each 1) in the first frame. Each later gain is 17 smaller:
  // 123, 106, 89 and so on down to 4, so the top is 648 in the ninth frame and the tenth falls by
  // 13.
  EXPECT_EQ(heights, (std::vector<double>{140, 263, 369, 458, 530, 585, 623, 644, 648, 635}));
}

TEST(SpaceStateTest, StayAirBobCycle) {
  SpaceRig rig;
  Mover& o = rig.one(Dim3(1000, 100, 500));
  // With the landing height at its own z the owner stands in mid-air instead of falling, which is
  // what starts the bob.
  o.ss().landingZ = 500;
  std::vector<double> bob;
  for (int i = 0; i < 17; ++i) {
    rig.step();
    bob.push_back(o.ss().addDrawZforStayAir_P);
  }
  // The drop grows by 17 a frame (17, 34, 51, 68) and is stopped at -200. From there it springs up
  // by 39, then 22, then 5, and sinks again by 12 and 29 until it meets -200, so the last six
  // values repeat.
  EXPECT_EQ(bob, (std::vector<double>{-17, -51, -102, -170, -200, -161, -139, -134, -146, -175, -200, -161,
                                      -139, -134, -146, -175, -200}));
}

TEST(SpaceStateTest, GroundFrictionOnlyNearTheFloor) {
  for (const auto& [z, expected] : {std::pair{1.0, 86.0}, std::pair{1.5, 100.0}}) {
    SpaceRig rig;
    auto m = Move::move();
    m->fric(XyFrictionType::STANDARD);
    rig.actOf("STAND").move = m.get();
    Mover& o = rig.one(Dim3(1000, 100, z));
    // The landing height follows z, so the owner stands in both cases and only the height above
    // the floor differs. At 1.0 friction takes 14 off the 100, at 1.5 nothing.
    o.ss().landingZ = z;
    o.ss().v = Speed(TypeEx::aaa(), 100, 0, 0);
    rig.step();
    EXPECT_EQ(o.ss().v.xyz_x, expected) << z;
  }
}

TEST(SpaceStateTest, WalkingQueuesARelativeSpeed) {
  // 1.5 gives 84 units a frame. Infinite friction clears the old speed first, so it stays at 84;
  // standard friction takes 14 off and the walk adds 84 again: 84 - 14 + 84 = 154, then 224.
  for (const auto& [fric, expected] :
       {std::pair{&XyFrictionType::INFINITE, std::vector<double>{84, 84, 84}},
        std::pair{&XyFrictionType::STANDARD, std::vector<double>{84, 154, 224}}}) {
    SpaceRig rig;
    auto walk = Move::move();
    walk->pressMove(1.5);
    auto f = Move::move();
    f->fric(*fric);
    rig.aliases[0]->moves = {walk.get()};
    rig.actOf("STAND").move = f.get();
    Mover& o = rig.one();
    o.keys().hold(KeyIndex::RIGHT, true);
    std::vector<double> vx;
    for (int i = 0; i < 3; ++i) {
      rig.step();
      vx.push_back(o.ss().v.xyz_x);
    }
    EXPECT_EQ(vx, expected) << fric->name();
  }
}

TEST(SpaceStateTest, BackTurnsOncePerFrameAndWalksTheNewWay) {
  SpaceRig rig;
  auto walk1 = Move::move();
  walk1->pressMove(1.5);
  auto walk2 = Move::move();
  walk2->pressMove(1.5);
  // Two walks in one alias, so a turn made once for each of them would leave the owner facing
  // right again.
  rig.aliases[0]->moves = {walk1.get(), walk2.get()};
  Mover& o = rig.one();
  o.keys().hold(KeyIndex::LEFT, true);
  rig.step();
  EXPECT_TRUE(o.ss().dir.isLeft);
  // Facing right, LEFT is BACK: the owner turns once and both walks push the new way, 2 x 84 = 168
  // to the left. The position moves by that full speed in the same frame.
  EXPECT_EQ(o.ss().v.xyz_x, -168);
  EXPECT_EQ(o.ss().p.x(), 1000 - 168);
  // Holding C steps back without turning (LEFT is now FRONT, so release it
  // and hold RIGHT, which is BACK).
  o.keys().hold(KeyIndex::LEFT, false);
  o.keys().hold(KeyIndex::RIGHT, true);
  o.keys().hold(KeyIndex::C, true);
  rig.step();
  EXPECT_TRUE(o.ss().dir.isLeft);
  // The same 168 now points to the right while the owner still faces left, and nothing of the
  // earlier -168 is carried over.
  EXPECT_EQ(o.ss().v.xyz_x, 168);
}

TEST(SpaceStateTest, SpeedFunctionsInOrderTimesTheMovementFactor) {
  // Setting 2 and then adding 1 gives 3, while adding first is overwritten and leaves 2. With `sp`
  // 100 the factor is 1.05: 3 x 56 x 1.05 = 176.4 and 2 x 56 x 1.05 = 117.6. The factor is 0.9 at
  // `sp` 0 and 1.2 at `sp` 500, and facing left turns the sign.
  struct Case {
    bool setFirst;
    bool left;
    double sp;
    double expected;
  };
  const Case cases[] = {
      {true, false, 100, 176.4},  {false, false, 100, 117.6}, {true, true, 100, -176.4},
      {false, true, 100, -117.6}, {true, false, 0, 151.2},    {true, false, 500, 201.6},
  };
  for (const Case& c : cases) {
    SpaceRig rig;
    auto m = Move::move();
    if (c.setFirst) {
      m->vx(S, 2, kAlways).vx(A, 1, kAlways);
    } else {
      m->vx(A, 1, kAlways).vx(S, 2, kAlways);
    }
    rig.actOf("STAND").move = m.get();
    Mover& o = rig.one();
    o.sp = c.sp;
    o.ss().dir.isLeft = c.left;
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, c.expected, 1e-9) << c.setFirst << c.left << c.sp;
  }
  // ADD x 2 with no friction adds 117.6 every frame.
  SpaceRig rig;
  auto add = Move::move();
  add->fric(XyFrictionType::ALL_FREE).vx(2, kAlways);
  rig.actOf("STAND").move = add.get();
  Mover& o = rig.one();
  rig.step(2);
  EXPECT_NEAR(o.ss().v.xyz_x, 235.2, 1e-9);
}

TEST(SpaceStateTest, FirstFrameSpeedsOnlyInTheActionsFirstFrames) {
  SpaceRig rig;
  auto m = Move::move();
  m->v0x(S, 3);
  rig.actOf("STAND").move = m.get();
  Mover& o = rig.one();
  std::vector<double> vx;
  for (int i = 0; i < 4; ++i) {
    rig.step();
    vx.push_back(o.ss().v.xyz_x);
  }
  // 3 x 56 x 1.05 = 176.4 in the action's first two frames. After that the speed is no longer set
  // and drops to 0.
  EXPECT_NEAR(vx[0], 176.4, 1e-9);
  EXPECT_NEAR(vx[1], 176.4, 1e-9);
  EXPECT_EQ(vx[2], 0);
  EXPECT_EQ(vx[3], 0);
}

TEST(SpaceStateTest, ReservationSkipsThePhysicsAndLeavesQueuesPending) {
  SpaceRig rig;
  Mover& o = rig.one(Dim3(1000, 100, 300));
  o.ss().v = Speed(TypeEx::aaa(), 50, 50, 50);
  // These go into the queues, while the next two lines reserve a place and a direction. The
  // reservation has to win the first step and leave the queues untouched.
  o.ss().moveState.vx(1).dirToggle();
  o.ss().moveState.reserveCoord = Dim3(3000, 400, 0);
  o.ss().moveState.reserveDir = Direction::left();
  rig.step();
  EXPECT_EQ(o.ss().p, Dim3(3000, 400, 0));
  EXPECT_EQ(o.ss().v.xyz(), Dim3(0, 0, 0));
  EXPECT_TRUE(o.ss().dir.isLeft);
  // DUMMY marks that nothing is reserved, so the reservation is used up by one step.
  EXPECT_EQ(o.ss().moveState.reserveCoord, Dim3::DUMMY);
  EXPECT_EQ(o.ss().moveState.vrsv.size(), 1u);
  // The next step turns (back to the right) and applies the queued speed.
  rig.step();
  EXPECT_FALSE(o.ss().dir.isLeft);
  // The queued 1 becomes 56 units, without the movement factor that the speed functions of a move
  // get.
  EXPECT_EQ(o.ss().v.xyz_x, 56);
  EXPECT_TRUE(o.ss().moveState.vrsv.empty());
}

TEST(SpaceStateTest, NoLandKeepsAnAirAliasInTheAir) {
  SpaceRig rig;
  Mover& o = rig.one(Dim3(1000, 100, 5));
  o.actReset(o, rig.book.aliasOf("AIR"));
  o.flagManager->noLand = true;
  rig.step();
  // The fall from 5 would reach the floor, but the flag holds the owner one unit above the landing
  // height, which still counts as air.
  EXPECT_EQ(o.ss().p.z(), 1);
  EXPECT_TRUE(o.ss().isAir());
  // Without the flag, landing is on the landing height exactly, which is land.
  o.flagManager->noLand = false;
  rig.step();
  EXPECT_EQ(o.ss().p.z(), 0);
  EXPECT_TRUE(o.ss().isLand());
  EXPECT_EQ(o.ss().v.xyz_z, 0);
}

TEST(SpaceStateTest, LandAirCounterRestartsAtEveryChange) {
  SpaceRig rig;
  Mover& o = rig.one();
  // Three frames on the ground let the counter run up first, so that the 0 read later shows a
  // restart.
  rig.step(3);
  o.ss().moveState.vz(S, 2.5);
  rig.step();  // leaves the ground
  rig.step();  // the counter of that frame is advanced now
  EXPECT_EQ(o.ss().landAirFrame, 0);
  // A jump of 2.5 is still well above the ground after these steps, so no second change restarts
  // the counter.
  rig.step(5);
  EXPECT_EQ(o.ss().landAirFrame, 5);
  EXPECT_EQ(o.ss().frame, 0);
}

TEST(WorldStateTest, StageLimitsAndTheClamp) {
  SpaceRig rig;
  rig.world().xr = {0, 3000};
  rig.world().yr = {-300, 300};
  // The start lies beyond the stage on all three axes, so a single step shows each clamp: x to
  // 3000 - 200 = 2800, y to 300 and z to 1800.
  Mover& o = rig.one(Dim3(5000, 900, 3000));
  EXPECT_EQ(rig.world().leftLimit(), 200);
  EXPECT_EQ(rig.world().rightLimit(), 2800);
  EXPECT_EQ(rig.world().xCenter(), 1400);
  rig.step();
  EXPECT_EQ(o.ss().p.x(), 2800);
  EXPECT_EQ(o.ss().p.y(), 300);
  EXPECT_EQ(o.ss().p.z(), 1800);
  EXPECT_TRUE(rig.world().isRightLimit(o.ss()));
  // Being at the limit means reaching it, and 0.001 short of it is not enough.
  o.ss().p = Dim3(2800 - 0.001, 0, 0);
  EXPECT_FALSE(rig.world().isRightLimit(o.ss()));
  // A stage narrower than its margins: the lower bound wins.
  rig.world().xr = {0, 300};
  // The margins put the left limit at 200 and the right one at 100. No x satisfies both, and 150
  // ends at 200.
  EXPECT_EQ(rig.world().areaCheck(Dim3(150, 0, 0), nullptr, 10000).x(), 200);
}

TEST(WorldStateTest, WallBounceInTheAirUnlessPressingIntoIt) {
  for (const bool pressing : {false, true}) {
    SpaceRig rig;
    // At 205 with a speed of -10 the owner would reach 195, so it is put back on the limit of 200.
    // The speed turns to 10, unless LEFT is held, when it stays -10.
    Mover& o = rig.one(Dim3(205, 100, 500));
    o.ss().v = Speed(TypeEx::aaa(), -10, 0, 0);
    o.keys().hold(KeyIndex::LEFT, pressing);
    rig.step();
    EXPECT_EQ(o.ss().p.x(), 200);
    EXPECT_EQ(o.ss().v.xyz_x, pressing ? -10 : 10) << pressing;
  }
}

TEST(WorldStateTest, RaisedLandingHeightSinks) {
  SpaceRig rig;
  Mover& standing = rig.one(Dim3(1000, 100, 12));
  Mover& above = rig.one(Dim3(1000, 100, 50));
  standing.ss().landingZ = 12;
  above.ss().landingZ = 12;
  std::vector<double> heights;
  for (int i = 0; i < 3; ++i) {
    // The world's check is called without a physics step, so no gravity acts and `above` keeps its
    // 50.
    rig.world().areaCheck(standing);
    rig.world().areaCheck(above);
    heights.push_back(standing.ss().landingZ);
    EXPECT_EQ(standing.ss().p.z(), standing.ss().landingZ);
    EXPECT_EQ(above.ss().p.z(), 50);
  }
  // The height sinks by 5 a call and stops at 0 instead of going to -3. The owner standing on it
  // is carried down with it.
  EXPECT_EQ(heights, (std::vector<double>{7, 2, 0}));
}

TEST(WorldStateTest, CameraOwnerAndCourseStepChanges) {
  SpaceRig rig;
  // 11800 is the right limit of a stage 12000 wide, and with RIGHT held below only the bosses
  // still keep the course from moving on.
  Mover& o = rig.one(Dim3(11800, 100, 0));
  rig.world().draw();
  EXPECT_EQ(rig.world().mainOwner, &o);
  o.keys().hold(KeyIndex::RIGHT, true);
  rig.step();
  EXPECT_EQ(rig.world().nextSteps, 0);  // the bosses are not beaten yet
  rig.world().bossDone = true;
  rig.step();
  EXPECT_EQ(rig.world().nextSteps, 1);
  // With nobody of the player side on stage, the camera's owner stays.
  rig.screen.player.stagings.clear();
  rig.world().draw();
  EXPECT_EQ(rig.world().mainOwner, &o);
}

}  // namespace

namespace {

TEST(WorldStateTest, TeamStatesOfNowAndOnScreenSlots) {
  SpaceRig rig;
  Mover& p0 = rig.one();
  Mover& p1 = rig.one();
  fighttest::TestWorld& w = rig.world();
  EXPECT_EQ(w.playerNowTeamState(), &rig.screen.player);
  EXPECT_EQ(w.zakoNowTeamState(), &rig.screen.enemy);
  EXPECT_EQ(w.bossNowTeamState(), &rig.screen.boss);
  EXPECT_EQ(w.fighterTeamStatesContainsZakoBoss(),
            (std::vector<TeamState*>{&rig.screen.player, &rig.screen.enemy, &rig.screen.boss}));
  using Slots = std::vector<std::pair<std::int32_t, Owner*>>;
  // Slots count from 0 in the order in which the fighters were added.
  EXPECT_EQ(w.playerMap(), (Slots{{0, &p0}, {1, &p1}}));
  // The boss team exists, but none of its fighters is on stage, so it fills no slot.
  EXPECT_TRUE(w.bossMap().empty());
  // Both fighters are still there; the slots go empty because there is no longer a player team to
  // read them from.
  w.players.clear();
  EXPECT_EQ(w.playerNowTeamState(), nullptr);
  EXPECT_TRUE(w.playerMap().empty());
}

TEST(OwnerCoordsTest, WithoutAPoseTheOwnersGroundPlusTheMirroredOffset) {
  SpaceRig rig;
  Mover& o = rig.one(Dim3(1000, 100, 0));
  // What comes back is a function of the owner. It reads position and direction when called, so
  // the same `at` gives 1000 + 10 = 1010 facing right and 1000 - 10 = 990 after the turn.
  const auto at = OwnerCoords::COORD_OF(nullptr, Dim3(10, 2, 3));
  const auto rel = OwnerCoords::RELATIVR_XABS_COORD_OF(nullptr, Dim3(10, 2, 3));
  EXPECT_EQ(at(o), Dim3(1010, 102, 3));
  o.ss().dir = Direction::left();
  EXPECT_EQ(at(o), Dim3(990, 102, 3));
  // The relative form leaves the owner's position out and keeps only the offset, with x mirrored.
  EXPECT_EQ(rel(o), Dim3(-10, 2, 3));
  // A DUMMY offset adds nothing and gives the owner's own ground point.
  EXPECT_EQ(OwnerCoords::COORD_OF(nullptr, Dim3::DUMMY)(o), Dim3(1000, 100, 0));
}

}  // namespace
