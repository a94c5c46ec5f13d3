// The fighter action rows' moves and transitions, run frame by frame on an
// owner of the small test fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/movement_fixture.h"
#include "actions/rows/fighter_action_rows.h"

namespace {

using namespace movetest;
using arithmetic::Dim3;
using K = actions::FighterActionLibraryKey;

const actions::FighterActionArgs& row(const K& key) {
  return *actions::FighterActionRows::current().of(&key);
}

struct RowRig : MoveRig {
  RowRig() {
    for (const char* n : {"STAND", "LAND", "UPPER_SPIN"}) alias(n);
    alias("BLOW_OFF", true);
    alias("AIR", true);
  }
  // An owner in `start` playing the row of key, at `at`.
  Mover& playing(const K& key, const std::string& start, Dim3 at) {
    actOf(start).move = &row(key).moveOrEmpty();
    actOf(start).trans = &row(key).transOrEmpty();
    Mover& o = add(start);
    o.ss().p = at;
    o.actReset(o, book.aliasOf(start));
    return o;
  }
  void stepHolding(Mover& o, std::initializer_list<KeyIndex> held) {
    for (int k = 0; k < input::KEY_COUNT; ++k) o.keys().hold(static_cast<KeyIndex>(k), false);
    for (KeyIndex k : held) o.keys().hold(k, true);
    step();
  }
};

TEST(WingRows, HoverFallsAtEightTenthsOfGravityForItsFirstSixtyFourAirFrames) {
  struct Case {
    int airFrames;  // frames since the fighter left the ground
    double fall;    // the vertical speed lost in that frame
  };
  for (const Case& c : {Case{0, 13.6}, Case{63, 13.6}, Case{64, 13.6}, Case{65, 17}, Case{200, 17}}) {
    RowRig rig;
    Mover& o = rig.playing(K::HOVER_WING, "AIR", Dim3(1000, 100, 1500));
    // The counter of a frame is advanced in the next one; two steps settle it in the air.
    rig.step(2);
    o.ss().landAirFrame = c.airFrames - 1;
    const double before = o.ss().v.xyz_z;
    rig.step();
    EXPECT_NEAR(before - o.ss().v.xyz_z, c.fall, 1e-9) << c.airFrames;
  }
}

TEST(WingRows, AirDashHoldsLevelForTwoFramesThenSinksAtATenthOfGravity) {
  for (const K* key : {&K::AIR_DASH_WING, &K::AIR_DASH_WING_BOY}) {
    RowRig rig;
    Mover& o = rig.playing(*key, "AIR", Dim3(1000, 100, 100000));
    o.ss().v.xyz_z = -200;
    std::vector<double> vz;
    for (int i = 0; i < 4; ++i) {
      rig.step();
      vz.push_back(o.ss().v.xyz_z);
    }
    EXPECT_EQ(vz[0], 0) << key->name();
    EXPECT_EQ(vz[1], 0) << key->name();
    EXPECT_NEAR(vz[2], -1.7, 1e-9) << key->name();
    EXPECT_NEAR(vz[3], -3.4, 1e-9) << key->name();
  }
  // The stop keeps the low gravity but not the level start.
  RowRig rig;
  Mover& o = rig.playing(K::AIR_DASH_STOP_WING, "AIR", Dim3(1000, 100, 100000));
  o.ss().v.xyz_z = -200;
  rig.step();
  EXPECT_NEAR(o.ss().v.xyz_z, -201.7, 1e-9);
}

TEST(ReactionRows, BlownOffFighterSpinsOutOnlyOnceTheMashCountReachesItsThresholdBySpeed) {
  struct Case {
    double sp;
    float threshold;  // 12 x 200 / (SP + 100)
  };
  for (const Case& c : {Case{100, 12.0f}, Case{300, 6.0f}, Case{0, 24.0f}}) {
    RowRig rig;
    Mover& o = rig.playing(K::SPINNABLE_BLOW_OFF, "BLOW_OFF", Dim3(1000, 100, 0));
    o.defaultSp = c.sp;
    // Forward held long enough to charge (6 frames), so only the mash count can stop the spin.
    for (int i = 0; i < 8; ++i) rig.stepHolding(o, {KeyIndex::RIGHT});
    std::vector<TransCandidate> out;
    row(K::SPINNABLE_BLOW_OFF).transOrEmpty().matchProcStreamOfControl(o, out);
    ASSERT_FALSE(out.empty()) << c.sp;
    for (const TransCandidate& cand : out) {
      o.state().rebagachableFrame = c.threshold - 0.5f;
      EXPECT_FALSE(cand.holdsFor(o)) << c.sp;
      o.state().rebagachableFrame = c.threshold;
      EXPECT_TRUE(cand.holdsFor(o)) << c.sp;
    }
  }
}

TEST(ReactionRows, ADoublePushBeforeTheMashThresholdKeepsTheBlowOffAndOneAfterItSpins) {
  RowRig rig;
  Mover& o = rig.playing(K::SPINNABLE_BLOW_OFF, "BLOW_OFF", Dim3(1000, 100, 0));
  auto doublePush = [&] {
    o.state().rebagachableFrame = std::min(o.state().rebagachableFrame, 11.0f);
    rig.stepHolding(o, {KeyIndex::RIGHT});
    rig.stepHolding(o, {});
    rig.stepHolding(o, {KeyIndex::RIGHT});
    rig.stepHolding(o, {});
  };
  o.state().rebagachableFrame = 0;
  doublePush();
  EXPECT_EQ(o.aliasName(), "BLOW_OFF");
  rig.stepHolding(o, {});
  o.state().rebagachableFrame = 12;
  rig.stepHolding(o, {KeyIndex::RIGHT});
  rig.stepHolding(o, {});
  o.state().rebagachableFrame = 12;
  rig.stepHolding(o, {KeyIndex::RIGHT});
  rig.stepHolding(o, {});
  EXPECT_EQ(o.aliasName(), "UPPER_SPIN");
}

TEST(AttackRows, FrictionAndSteeringOfTheRowsThatMove) {
  struct Case {
    const K* key;
    const XyFrictionType* friction;
    bool steers;
  };
  const XyFrictionType* kDefault = &XyFrictionType::INFINITE;
  const Case cases[] = {
      {&K::PUNCH, &XyFrictionType::STANDARD, true},
      {&K::KICK, kDefault, true},
      {&K::BURNING_ARROW, &XyFrictionType::STANDARD, false},
      {&K::SACRED_RUSH, &XyFrictionType::VERY_WEAK, false},
      {&K::BALLERINA_SPIN, &XyFrictionType::X_FREE, true},
      {&K::ABSORPTION, &XyFrictionType::VERY_WEAK, true},
      {&K::CLAW, &XyFrictionType::VERY_WEAK, true},
      {&K::MACH_PUNCH, &XyFrictionType::STANDARD, true},
      {&K::WATER_MACH_PUNCH, &XyFrictionType::WEAK, true},
      {&K::MACH_KICK, kDefault, true},
      {&K::FIRE_MACH_KICK, &XyFrictionType::WEAK, true},
      {&K::BREAK_SHOT, &XyFrictionType::STANDARD, false},
      {&K::FLOST_BITE, &XyFrictionType::WEAK, false},
      {&K::THUNDER_BALL_THROW, &XyFrictionType::STANDARD, false},
      {&K::TORNADO_TRAP, &XyFrictionType::STANDARD, false},
      {&K::SHOOTING_STAR, &XyFrictionType::STANDARD, false},
      {&K::CRYSTAL_SCALL, &XyFrictionType::STANDARD, false},
  };
  for (const Case& c : cases) {
    const actions::FighterActionArgs& a = row(*c.key);
    ASSERT_NE(a.move, nullptr) << c.key->name();
    EXPECT_EQ(a.move->xyFriction, c.friction->get()) << c.key->name();
    EXPECT_EQ(a.move->ggetControls().size() > 0, c.steers) << c.key->name();
  }
  // The bomb throw and the plain rows have no move at all.
  for (const K* key : {&K::BOMB_THROW, &K::STAND, &K::KAGAMI, &K::GUARD, &K::UPPER_SPIN, &K::DEAD_DOWN})
    EXPECT_EQ(row(*key).move, nullptr) << key->name();
}

TEST(AttackRows, SteeredPunchOutpacesTheKickAndKeepsSomeOfItsSpeed) {
  // pressMove speeds are not scaled by the speed status: 0.32 and 0.15 of the unit per frame.
  // The punch's standard friction (14 a frame) leaves some speed to the next frame; the kick's
  // default friction stops it at once.
  struct Case {
    const K* key;
    std::vector<double> vx;
  };
  for (const Case& c : {Case{&K::PUNCH, {17.92, 21.84}}, Case{&K::KICK, {8.4, 8.4}}}) {
    RowRig rig;
    Mover& o = rig.playing(*c.key, "STAND", Dim3(1000, 100, 0));
    std::vector<double> vx;
    for (int i = 0; i < 2; ++i) {
      rig.stepHolding(o, {KeyIndex::RIGHT});
      vx.push_back(o.ss().v.xyz_x);
    }
    ASSERT_EQ(vx.size(), c.vx.size());
    for (std::size_t i = 0; i < vx.size(); ++i)
      EXPECT_NEAR(vx[i], c.vx[i], 1e-9) << c.key->name() << " " << i;
  }
}

TEST(AttackRows, LaunchedRowsStartWithTheirSetSpeeds) {
  struct Case {
    const K* key;
    double vx, vz;  // in units of the move speed, before the speed status' factor
  };
  const Case cases[] = {{&K::SPIN_ATTACK, 3.7, 2},
                        {&K::SPLASH_SPIN, 4.3, 2.2},
                        {&K::DENJIYUDO_SPIN, 4, 2},
                        {&K::LAND_BOMB_THROW, 1, 4.2},
                        {&K::LAND_CRYSTAL_SCALL, 1, 4}};
  for (const Case& c : cases) {
    RowRig rig;
    Mover& o = rig.playing(*c.key, "STAND", Dim3(1000, 100, 0));
    o.ss().v.xyz_z = -500;
    rig.step();
    // SP 100: (100 / 100 + 6) x 0.15 = 1.05.
    EXPECT_NEAR(o.ss().v.xyz_x, c.vx * 56 * 1.05, 1e-9) << c.key->name();
    EXPECT_NEAR(o.ss().v.xyz_z, c.vz * 56 * 1.05, 1e-9) << c.key->name();
  }
}

TEST(AttackRows, WaysBackToStandingAndLanding) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    const char* next;
  };
  for (const Case& c :
       {Case{&K::DASH_PUNCH, "STAND"}, Case{&K::DASH_KICK, "STAND"}, Case{&K::DASH_JUMP_PUNCH, "LAND"},
        Case{&K::DASH_JUMP_KICK, "LAND"}, Case{&K::SPIN_ATTACK, "LAND"}, Case{&K::SPLASH_SPIN, "LAND"},
        Case{&K::DENJIYUDO_SPIN, "LAND"}}) {
    const Trans& t = row(*c.key).transOrEmpty();
    EXPECT_EQ(t.transByStates.size(), 1u) << c.key->name();
    EXPECT_NE(t.transByStates.get(c.next), nullptr) << c.key->name();
  }
  // The crystal throw lands only from its landing pose.
  const Trans& crystal = row(K::CRYSTAL_SCALL).transOrEmpty();
  ASSERT_NE(crystal.transByStates.get("LAND"), nullptr);
  o.poseNow = "other";
  EXPECT_FALSE((*crystal.transByStates.get("LAND"))(o));
  o.poseNow = "ju000";
  EXPECT_TRUE((*crystal.transByStates.get("LAND"))(o));
  // Jump forms, finishers and throws other than the crystal one have no transition.
  for (const K* key :
       {&K::JUMP_PUNCH, &K::JUMP_KICK, &K::FINISH_PUNCH, &K::BOMB_THROW, &K::LAND_CRYSTAL_SCALL})
    EXPECT_EQ(row(*key).trans, nullptr) << key->name();
}

TEST(AttackRows, TheOverheadKickNeverRisesWithoutItsLiftingPoses) {
  RowRig rig;
  Mover& o = rig.playing(K::OVER_HEAD, "AIR", Dim3(1000, 100, 100000));
  for (int i = 0; i < 5; ++i) {
    const double before = o.ss().v.xyz_z;
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_z, before - 17, 1e-9);
  }
}

}  // namespace
