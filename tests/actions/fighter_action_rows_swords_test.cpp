// The swords and whips, and the blasts and aerial attacks: what each carries,
// the rush launched on one action frame, the somersault kick's rise at its pose
// and the landing that waits for the press's landing pose.
#include <gtest/gtest.h>

#include "fight/stats/status.h"
#include "later_rows_fixture.h"

namespace {

using namespace laterrows;

TEST(SwordRows, WhatEachRowCarries) {
  struct Case {
    const K* key;
    std::vector<std::string> flags;
    const XyFrictionType* friction;  // null: no move
    bool steers;
    bool landsToLand;
    std::size_t spots;
  };
  const auto* weak = &XyFrictionType::WEAK;
  const auto* none = &XyFrictionType::INFINITE;  // a move without friction of its own
  const Case cases[] = {
      {&K::DARK_SWORD, {"WEAPON_L_DRAW:DARK_SWORD", "NO_LAND"}, weak, true, false, 2},
      {&K::FLAME_SWORD, {"WEAPON_L_DRAW:FLAME_SWORD", "NO_LAND"}, weak, true, false, 2},
      // The rapier stands its ground.
      {&K::THUNDER_RAPIER,
       {"WEAPON_L_DRAW:THUNDER_SWORD", "NO_LAND"},
       &XyFrictionType::STANDARD,
       false,
       false,
       2},
      {&K::HOLY_SWORD, {"WEAPON_L_DRAW:HOLY_SWORD", "NO_LAND"}, &XyFrictionType::VERY_WEAK, true, false, 2},
      {&K::LAND_WHIP, {"WEAPON_L_DRAW:SMALL_WHIP", "NO_LAND"}, nullptr, false, false, 2},
      {&K::LANDJUMP_WHIP, {"WEAPON_L_DRAW:SMALL_WHIP", "NO_LAND"}, none, false, true, 2},
      {&K::GALE, {"NO_LAND"}, none, false, false, 1},
      {&K::GREEN_FLASH, {"NO_LAND"}, weak, false, false, 1},
      {&K::MOON_EXPROSION, {"NO_LAND"}, weak, false, false, 0},
      {&K::MAGMA_DORODORO, {"NO_LAND"}, weak, false, false, 1},
      {&K::LAND_MAGMA_DORODORO, {"NO_LAND"}, none, false, false, 2},
      {&K::MOONSAULT_KICK, {}, none, false, false, 3},
      {&K::LAND_MOONSAULT_KICK, {}, none, false, true, 3},
      {&K::GLIDE_PRESS, {}, nullptr, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key->name());
    const FighterActionArgs& a = row(*c.key);
    EXPECT_EQ(flagsOf(*c.key), c.flags);
    ASSERT_EQ(a.move != nullptr, c.friction != nullptr);
    if (a.move) {
      EXPECT_EQ(a.move->xyFriction, c.friction->get());
      EXPECT_EQ(a.move->ggetControls().size() > 0, c.steers);
    }
    EXPECT_EQ(a.trans != nullptr, c.landsToLand);
    if (a.trans) {
      EXPECT_EQ(a.trans->transByStates.size(), 1u);
      EXPECT_NE(a.trans->transByStates.get("LAND"), nullptr);
    }
    EXPECT_EQ(a.spots.size(), c.spots);
    EXPECT_EQ(a.killer, nullptr);
  }
}

TEST(SwordRows, SpotsWithTheirLabelsPowersKnockbacksAndDeaths) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    std::size_t spot;
    const char* label;
    double punch, kick, magic;
    const fight::AwayLevel* level;
    Dim3 speed;  // in units of the move speed
    std::int32_t firstDead;
  };
  const auto* BB = &fight::AwayLevel::BEND_BACK;
  const auto* BO = &fight::AwayLevel::BLOW_OFF;
  const auto* FA = &fight::AwayLevel::FINISH_AWAY;
  const Case cases[] = {
      {&K::DARK_SWORD, 0, "HIT2", 0, 0, 0, BO, Dim3(2, 0, 1), 2},
      {&K::DARK_SWORD, 1, "HIT", 37, 10, 20, BO, Dim3(4, 0, 4), 6},
      {&K::FLAME_SWORD, 1, "HIT", 38, 0, 24, BO, Dim3(4, 0, 2), 6},
      {&K::THUNDER_RAPIER, 1, "HIT", 20, 5, 40, FA, Dim3(4, 0, 2), 6},
      // The holy sword's catch is the one with the shorter push.
      {&K::HOLY_SWORD, 0, "HIT2", 0, 0, 0, BO, Dim3(1, 0, 1), 2},
      {&K::HOLY_SWORD, 1, "HIT", 40, 10, 29, FA, Dim3(4, 0, 3), 6},
      {&K::LAND_WHIP, 1, "HIT", 24, 12, 12, FA, Dim3(4, 0, 3), 6},
      {&K::LANDJUMP_WHIP, 0, "HIT2", 0, 0, 0, BO, Dim3(2, 0, 1), 2},
      {&K::LANDJUMP_WHIP, 1, "HIT", 24, 12, 12, FA, Dim3(4, 0, 3), 6},
      // The compact form dies once its frame reaches its dead frame.
      {&K::GALE, 0, "HIT", 0, 65, 10, BO, Dim3(5.6, 0, 3.2), 10},
      {&K::GREEN_FLASH, 0, "HIT", 0, 5, 5, BO, Dim3(5.5, 0, 4), 20},
      {&K::MAGMA_DORODORO, 0, "HIT", 0, 2, 2, BO, Dim3(5.5, 0, 4), 20},
      {&K::LAND_MAGMA_DORODORO, 0, "HIT2", 3, 3, 3, BO, Dim3(4, 0, 2.5), 10},
      {&K::LAND_MAGMA_DORODORO, 1, "HIT", 0, 2, 2, BO, Dim3(5.5, 0, 4), 20},
      {&K::MOONSAULT_KICK, 0, "HIT", 0, 10, 3, BO, Dim3(0.5, 0, 2), 8},
      {&K::MOONSAULT_KICK, 1, "HIT2", 0, 27, 8, FA, Dim3(0, 0, 3), 8},
      {&K::MOONSAULT_KICK, 2, "HIT3", 0, 27, 8, FA, Dim3(-4.5, 0, 1), 8},
      {&K::LAND_MOONSAULT_KICK, 2, "HIT3", 0, 27, 8, FA, Dim3(-4.5, 0, 1), 8},
      {&K::GLIDE_PRESS, 0, "HIT", 30, 6, 6, BB, Dim3(1, 0, 1), 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key->name()) + " spot " + std::to_string(c.spot));
    const auto& spots = spotsOf(*c.key);
    ASSERT_GT(spots.size(), c.spot);
    const FighterActionSpot& s = spots[c.spot];
    EXPECT_FALSE(s.judge);
    EXPECT_EQ(s.hitLabel, c.label);
    const fight::Power& p = s.hit->power;
    EXPECT_EQ(p.powerUnits(&fight::Status::PP)->value, c.punch);
    EXPECT_EQ(p.powerUnits(&fight::Status::KP)->value, c.kick);
    EXPECT_EQ(p.powerUnits(&fight::Status::EP)->value, c.magic);
    ASSERT_NE(s.hit->away->asStaticAway(), nullptr);
    EXPECT_EQ(s.hit->away->level, c.level);
    const Dim3 v = s.hit->away->asStaticAway()->speed.xyz();
    EXPECT_NEAR(v.x(), c.speed.x() * 56, 1e-9);
    EXPECT_NEAR(v.z(), c.speed.z() * 56, 1e-9);
    EXPECT_EQ(firstDeadFrame(s, o), c.firstDead);
  }
  // The kicks' first spot gives no after-hit window; the others do.
  for (const K* key : {&K::MOONSAULT_KICK, &K::LAND_MOONSAULT_KICK}) {
    EXPECT_TRUE(spotsOf(*key)[0].hit->afterHitSkillOff) << key->name();
    EXPECT_FALSE(spotsOf(*key)[1].hit->afterHitSkillOff) << key->name();
  }
  // The ground magma and the press bounce the attacker back off a landed hit.
  for (const FighterActionSpot* s : {&spotsOf(K::LAND_MAGMA_DORODORO)[0], &spotsOf(K::LAND_MAGMA_DORODORO)[1],
                                     &spotsOf(K::GLIDE_PRESS)[0]}) {
    ASSERT_NE(s->hit->speedAfterHit, nullptr);
    EXPECT_EQ(s->hit->speedAfterHit->timing, &fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);
    EXPECT_EQ(s->hit->speedAfterHit->xyz(), Dim3(56, 0, 168));
  }
  EXPECT_EQ(spotsOf(K::DARK_SWORD)[1].hit->speedAfterHit, fight::SpeedAfterHit::EMPTY());
}

TEST(BlastRows, TheGaleSetsOffOnItsThirdActionFrameOnly) {
  RowRig rig;
  Mover& o = rig.playing(K::GALE);
  std::vector<int> launched;
  for (int i = 0; i < 8; ++i) {
    o.ss().p = Dim3(1000, 100, 1500);
    setV(o, 0, 0, 0);
    rig.step();
    const bool set = o.ss().v.xyz_x != 0;
    launched.push_back(set ? 1 : 0);
    if (set) {
      EXPECT_NEAR(o.ss().v.xyz_x, 5.4 * kV, 1e-9);
      EXPECT_NEAR(o.ss().v.xyz_y, 0, 1e-9);
      EXPECT_NEAR(o.ss().v.xyz_z, 2.6 * kV, 1e-9);
    }
  }
  EXPECT_EQ(launched, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(BlastRows, TheSomersaultRisesAtItsPoseInTheAirAndLeapsInsteadFromTheGround) {
  struct Case {
    const K* key;
    const char* pose;
    double vx, vz;  // after the first step, from rest high up
  };
  const Case cases[] = {
      {&K::MOONSAULT_KICK, "moonsault_001", 0, 2 * kV},
      {&K::MOONSAULT_KICK, "", 0, -kGravity},
      // The ground form takes its leap and ignores the pose.
      {&K::LAND_MOONSAULT_KICK, "", 4 * kV, 2 * kV},
      {&K::LAND_MOONSAULT_KICK, "moonsault_001", 4 * kV, 2 * kV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key->name()) + " " + c.pose);
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    o.ss().p = Dim3(1000, 100, 1500);
    o.poseReached = c.pose;
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, c.vx, 1e-9);
    EXPECT_NEAR(o.ss().v.xyz_z, c.vz, 1e-9);
  }
  // Past its first frames the ground form does not rise at the pose either.
  RowRig rig;
  Mover& o = rig.playing(K::LAND_MOONSAULT_KICK);
  rig.step(3);
  o.ss().p = Dim3(1000, 100, 1500);
  setV(o, 0, 0, 0);
  o.poseReached = "moonsault_001";
  rig.step();
  EXPECT_NEAR(o.ss().v.xyz_z, -kGravity, 1e-9);
}

TEST(BlastRows, ThePressLandsOnlyFromItsLandingPose) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  const auto* land = row(K::GLIDE_PRESS).transOrEmpty().transByStates.get("LAND");
  ASSERT_NE(land, nullptr);
  o.poseNow = "ju001";
  EXPECT_FALSE((*land)(o));
  o.poseNow = "ju000";
  EXPECT_TRUE((*land)(o));
  // The ground whip and the somersault from the ground land whatever the pose.
  o.poseNow = "ju001";
  EXPECT_TRUE((*row(K::LANDJUMP_WHIP).transOrEmpty().transByStates.get("LAND"))(o));
  EXPECT_TRUE((*row(K::LAND_MOONSAULT_KICK).transOrEmpty().transByStates.get("LAND"))(o));
}

}  // namespace
