// Speeds, frictions, gravity and the merging of moves.
#include <gtest/gtest.h>

#include "fight/base/attacker.h"
#include "fight/movement/move.h"
#include "fight/movement/speed.h"
#include "movement_fixture.h"

namespace {

using namespace fight;
constexpr SpeedType A = SpeedType::ADD;
constexpr SpeedType S = SpeedType::SET;

TEST(SpeedTest, AddOrSetWritesOnlyItsSetAxes) {
  struct Case {
    SpeedTypes types;
    double x, y, z;
    double ex, ey, ez;
  };
  const Case cases[] = {
      {TypeEx::onlyX(S), 84, 0, 0, 84, 5, 30},
      {TypeEx::aaa(), 84, 0, 0, 64, 5, 30},
      {TypeEx::sss(), 1, 2, 3, 1, 2, 3},
      {TypeEx::aas(), 1, 2, 3, -19, 7, 3},
  };
  for (const Case& c : cases) {
    Speed v(TypeEx::ssa(), -20, 5, 30);
    v.addOrSet(Speed(c.types, c.x, c.y, c.z));
    EXPECT_EQ(v.xyz(), arithmetic::Dim3(c.ex, c.ey, c.ez));
    // The receiver's own types are left alone.
    EXPECT_EQ(v.types, TypeEx::ssa());
  }
  const Speed vx = Speed::vx(S, 2.5);
  EXPECT_EQ(vx.xyz(), arithmetic::Dim3(140, 0, 0));
  EXPECT_EQ(vx.types, TypeEx::onlyX(S));
  EXPECT_EQ(Speed(TypeEx::aaa(), -3, -4, -5).abs().xyz(), arithmetic::Dim3(3, -4, -5));
  // A copy keeps its types apart from the original's.
  Speed a = vx;
  a.ssetXtype(A);
  EXPECT_EQ(vx.ggetXtype(), S);
}

TEST(SpeedTest, SpeedsWithBasesResolveAgainstTheAttacker) {
  movetest::MoveRig rig;
  rig.alias("STAND");
  movetest::Mover& attacker = rig.add("STAND");
  movetest::Mover& victim = rig.add("STAND", false);
  attacker.ss().v = Speed(TypeEx::aaa(), 30, 5, 0);
  attacker.ss().dir = Direction::left();
  struct AV final : AttackerAndVictim {
    AV(Owner* a, Owner* v) : a(a, nullptr), v(v) {}
    const Attacker& attacker() const override { return a; }
    const Victim& victim() const override { return v; }
    Attacker a;
    Victim v;
  } av(&attacker, &victim);
  const SpeedWithBase knock = SpeedWithBase::speed(SpeedBase::mzz(), 1, 0, 2);
  EXPECT_EQ(knock.xyz(), arithmetic::Dim3(56, 0, 112));
  EXPECT_EQ(SpeedWithBase(SpeedBase::mzz(), 1, 0, 2).xyz(), arithmetic::Dim3(1, 0, 2));
  const Speed resolved = knock.calcSpeed(av);
  EXPECT_EQ(resolved.xyz(), arithmetic::Dim3(-26, 0, 112));
  EXPECT_EQ(resolved.types, TypeEx::sss());
  // By motion: the attacker moves right, so x keeps its sign even facing left;
  // standing still it falls back to the facing; moving left it is negated.
  const Speed s(TypeEx::aaa(), 10, 0, 0);
  EXPECT_EQ(s.xSwapWhenSpeedDirLeftOf(attacker).xyz_x, 10);
  attacker.ss().v.xyz_x = 0;
  EXPECT_EQ(s.xSwapWhenSpeedDirLeftOf(attacker).xyz_x, -10);
  attacker.ss().v.xyz_x = -1;
  attacker.ss().dir = Direction::right();
  EXPECT_EQ(s.xSwapWhenSpeedDirLeftOf(attacker).xyz_x, -10);
}

TEST(FrictionTest, AppliesWithoutCrossingZero) {
  struct Case {
    XyFriction f;
    double vx, vy;
    double ex, ey;
  };
  const Case cases[] = {
      {XyFrictionType::STANDARD.get(), 10, -30, 0, -16},
      {XyFrictionType::X_FREE.get(), 10, -30, 10, 0},
      {XyFrictionType::INFINITE.get(), 10, -30, 0, 0},
      {XyFriction(-5.0, 0.0), 10, -30, 10, -30},
  };
  for (const Case& c : cases) {
    Speed v(TypeEx::aaa(), c.vx, c.vy, 99);
    c.f.applyTo(v);
    EXPECT_EQ(v.xyz(), arithmetic::Dim3(c.ex, c.ey, 99));
  }
}

TEST(FrictionTest, MergeRules) {
  const auto merged = [](const XyFrictionType& a, const XyFrictionType& b) {
    XyFriction f = a.get();
    f.merge(b.get());
    return f;
  };
  EXPECT_EQ(merged(XyFrictionType::STANDARD, XyFrictionType::INFINITE), XyFrictionType::STANDARD.get());
  EXPECT_EQ(merged(XyFrictionType::STANDARD, XyFrictionType::WEAK), XyFrictionType::WEAK.get());
  EXPECT_EQ(merged(XyFrictionType::INFINITE, XyFrictionType::STANDARD), XyFrictionType::STANDARD.get());
  EXPECT_EQ(merged(XyFrictionType::X_FREE, XyFrictionType::INFINITE), XyFrictionType::X_FREE.get());
  for (const auto& [a, b] : {std::pair{&XyFrictionType::WEAK, &XyFrictionType::STANDARD},
                             std::pair{&XyFrictionType::STANDARD, &XyFrictionType::WEAK}}) {
    XyFriction f = a->get();
    f.mergeWholeFric(b->get());
    EXPECT_EQ(f.x, 14.0);
    EXPECT_EQ(f.y, 14.0);
  }
  EXPECT_EQ(Gravity(0).g(), 0.0);
  EXPECT_DOUBLE_EQ(Gravity(0.8).g(), 13.6);
  XyFriction fresh = XyFrictionType::STANDARD.get();
  fresh.mul(3);
  EXPECT_EQ(XyFrictionType::STANDARD.get().x, 14.0);
  EXPECT_EQ(XyFrictionType::STANDARD.getM(2).x, 28.0);
}

TEST(MoveTest, MergingTheFrameMove) {
  auto finite = Move::move();
  finite->fric(XyFrictionType::WEAK).wholeFric(XyFrictionType::STANDARD).setLandingZisOwnerZ(1).aa(1, 2, 3);
  auto empty = Move::move();
  Move frame;
  frame.merge(*finite).merge(*empty);
  // An empty move leaves frictions and the landing rule, but its zero
  // acceleration replaces the earlier one.
  EXPECT_EQ(frame.xyFriction, XyFrictionType::WEAK.get());
  EXPECT_EQ(frame.wholeFriction.x, 14.0);
  EXPECT_EQ(frame.landingZisOwnerZ, 1);
  EXPECT_EQ(frame.a.xyz, arithmetic::Dim3(0, 0, 0));
  auto down = Move::move();
  down->setLandingZisOwnerZ(-1);
  frame.merge(*down);
  EXPECT_EQ(frame.landingZisOwnerZ, 0);

  // A standing alias: landing rule -1, a jump and walking; the action names
  // no friction.
  auto landing = Move::move();
  landing->setLandingZisOwnerZ(-1);
  auto jump = Move::move();
  jump->pushJump(2.5);
  auto walk = Move::move();
  walk->pressMove(1.5);
  auto action = Move::move();
  Move stand;
  stand.merge(*landing).merge(*jump).merge(*walk).merge(*action);
  EXPECT_EQ(stand.xyFriction, XyFrictionType::INFINITE.get());
  EXPECT_EQ(stand.landingZisOwnerZ, -1);
  EXPECT_EQ(stand.controls.list(input::PressPushType::PUSH, input::ControlCommand::A_B).size(), 1u);
  EXPECT_EQ(stand.controls.commandsOf(input::PressPushType::PRESS),
            (std::vector<const input::ControlCommand*>{
                &input::ControlCommand::UP, &input::ControlCommand::DOWN, &input::ControlCommand::FRONT,
                &input::ControlCommand::BACK}));
  // Merging a move twice keeps its speed functions once (keys by identity);
  // equal speeds from two calls are two entries.
  auto twice = Move::move();
  twice->v0x(1).v0x(1);
  Move m;
  m.merge(*twice).merge(*twice);
  EXPECT_EQ(m.vFunctions.size(), 2u);
  // A reset scratch move is a default move again.
  m.reset();
  EXPECT_TRUE(m.vFunctions.empty());
  EXPECT_EQ(m.controls.size(), 0u);
}

}  // namespace
