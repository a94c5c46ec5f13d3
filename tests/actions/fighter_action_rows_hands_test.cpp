// The slaps, uppercuts and thrusts, and the aimed knockbacks: the uppercut's
// press and lift, spots that follow their own labels, healing, where the aims
// carry the victim and what they fall back to, and the swing's weapon fixed in
// the language of the moment the rows are built.
#include <gtest/gtest.h>

#include "fight/hits/away.h"
#include "fight/stats/status.h"
#include "later_rows_fixture.h"
#include "system/lstring.h"

namespace {

using namespace laterrows;

TEST(UppercutRow, PressedDownAtFiveAndAHalfTimesGravityUpToFrameEightThenLiftedOnlyAtItsPose) {
  RowRig rig;
  Mover& o = rig.playing(K::UPPERCUT);
  std::vector<double> falls;
  for (int i = 0; i < 11; ++i) {
    // Kept high above the ground (the stage's ceiling is lower than that), falling from rest.
    o.ss().p = Dim3(1000, 100, 1500);
    setV(o, 0, 0, 0);
    const double before = o.ss().v.xyz_z;
    rig.step();
    falls.push_back(before - o.ss().v.xyz_z);
  }
  // Action frames 0 to 8 at 5.5 times gravity (93.5), then the plain 17.
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(falls[i], i <= 8 ? 5.5 * kGravity : kGravity, 1e-9) << i;
  // The lift is set in the frame the motion reaches "uppercut_002", and only then.
  o.ss().p = Dim3(1000, 100, 1500);
  o.poseReached = "uppercut_002";
  rig.step();
  EXPECT_NEAR(o.ss().v.xyz_z, 8 * kV, 1e-9);
  o.poseReached = "uppercut_001";
  rig.step();
  EXPECT_NEAR(o.ss().v.xyz_z, 8 * kV - kGravity, 1e-9);
}

TEST(HandRows, FlagsAndMoves) {
  struct Case {
    const K* key;
    std::vector<std::string> flags;
    const XyFrictionType* friction;  // null: no move
    bool steers;
  };
  const Case cases[] = {
      {&K::MACH_SLAPPING, {"NO_LAND"}, &XyFrictionType::STANDARD, true},
      {&K::DARK_MACH_SLAPPING, {"NO_LAND"}, &XyFrictionType::VERY_WEAK, true},
      {&K::UPPERCUT, {"NO_LAND"}, &XyFrictionType::INFINITE, false},
      {&K::BETRAY_BINTA, {"NO_LAND"}, &XyFrictionType::WEAK, false},
      {&K::JIGOKU_TSUKI, {"NO_LAND"}, nullptr, false},
      {&K::HARD_BRANCH, {"NO_LAND"}, nullptr, false},
      {&K::MILKY_METEOR_STREAM, {"NO_LAND"}, &XyFrictionType::WEAK, false},
      {&K::SPIKE, {"NO_LAND"}, &XyFrictionType::INFINITE, false},
      {&K::LAND_SPIKE, {"NO_LAND"}, &XyFrictionType::INFINITE, false},
      {&K::SWING, {"WEAPON_L_DRAW:TRIDENT", "NO_LAND"}, &XyFrictionType::WEAK, true},
  };
  for (const Case& c : cases) {
    const FighterActionArgs& a = row(*c.key);
    // The rows of the running boot were built in English (the locale unset).
    EXPECT_EQ(flagsOf(*c.key), c.flags) << c.key->name();
    EXPECT_EQ(a.trans, nullptr) << c.key->name();
    EXPECT_EQ(a.killer, nullptr) << c.key->name();
    ASSERT_EQ(a.move != nullptr, c.friction != nullptr) << c.key->name();
    if (!a.move) continue;
    EXPECT_EQ(a.move->xyFriction, c.friction->get()) << c.key->name();
    EXPECT_EQ(a.move->ggetControls().size() > 0, c.steers) << c.key->name();
  }
}

TEST(HandRows, TheSpikesLeapOnTheirFirstFrames) {
  struct Case {
    const K* key;
    double vx, vz;  // in units; vx 0: the x speed is left as it was
  };
  for (const Case& c : {Case{&K::SPIKE, 0, 2.4}, Case{&K::LAND_SPIKE, 1.5, 4}}) {
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    setV(o, 7, 0, -300);
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, c.vx != 0 ? c.vx * kV : 7, 1e-9) << c.key->name();
    EXPECT_NEAR(o.ss().v.xyz_z, c.vz * kV, 1e-9) << c.key->name();
  }
}

TEST(HandRows, SpotsFollowTheirOwnLabelsWithTheirPowersSizesAndDeaths) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    std::size_t spot;
    const char* label;
    double punch, kick, magic;
    const fight::AwayLevel* level;
    std::int32_t size;
    std::int32_t firstDead;
    double heals;  // 0: no healing
  };
  const auto* BB = &fight::AwayLevel::BEND_BACK;
  const auto* BO = &fight::AwayLevel::BLOW_OFF;
  const auto* FA = &fight::AwayLevel::FINISH_AWAY;
  const Case cases[] = {
      {&K::MACH_SLAPPING, 0, "HIT", 4, 2.8, 2.8, BB, 600, 2, 0},
      {&K::DARK_MACH_SLAPPING, 0, "HIT", 4, 4, 4, BB, 1000, 2, 0},
      {&K::DARK_MACH_SLAPPING, 1, "HIT2", 8, 8, 8, BO, 1000, 2, 0},
      // The "HIT2" spot stands first, yet is made only on "HIT2".
      {&K::UPPERCUT, 0, "HIT2", 5, 0, 0, BO, 1000, 2, 0},
      {&K::UPPERCUT, 1, "HIT", 50, 0, 10, BO, 1000, 10, 0},
      {&K::BETRAY_BINTA, 0, "HIT", 30, 17, 17, BO, 1000, 3, 0},
      {&K::JIGOKU_TSUKI, 0, "HIT2", 0, 0, 0, BO, 800, 2, 0},
      {&K::JIGOKU_TSUKI, 1, "HIT", 50, 0, 20, BO, 800, 10, 0},
      {&K::HARD_BRANCH, 0, "HIT2", 0, 0, 0, BO, 800, 2, 0},
      {&K::HARD_BRANCH, 1, "HIT", 40, 0, 21, BO, 800, 10, 25},
      {&K::MILKY_METEOR_STREAM, 0, "HIT", 10, 0, 0, BO, 1200, 8, 0},
      {&K::SPIKE, 0, "HIT2", 7, 0, 3, BO, 1200, 8, 0},
      {&K::SPIKE, 1, "HIT", 40, 5, 25, FA, 1000, 6, 0},
      {&K::LAND_SPIKE, 0, "HIT2", 7, 0, 3, BO, 1200, 8, 0},
      {&K::LAND_SPIKE, 1, "HIT", 40, 5, 25, FA, 1000, 6, 0},
      {&K::SWING, 0, "HIT2", 0, 0, 0, BB, 1000, 2, 0},
      {&K::SWING, 1, "HIT", 20, 0, 44, BO, 1000, 6, 0},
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
    EXPECT_EQ(s.hit->away->level, c.level);
    EXPECT_EQ(firstDeadFrame(s, o), c.firstDead);
    EXPECT_EQ(s.hit->healing ? s.hit->healing->healingRatePercent : 0, c.heals);
  }
  EXPECT_EQ(spotsOf(K::MACH_SLAPPING).size(), 1u);
  EXPECT_EQ(spotsOf(K::MILKY_METEOR_STREAM).size(), 1u);
  // Only the spikes' catch switches the after-hit window off.
  for (const K* key : {&K::SPIKE, &K::LAND_SPIKE}) {
    EXPECT_TRUE(spotsOf(*key)[0].hit->afterHitSkillOff) << key->name();
    EXPECT_FALSE(spotsOf(*key)[1].hit->afterHitSkillOff) << key->name();
  }
  EXPECT_FALSE(spotsOf(K::SWING)[0].hit->afterHitSkillOff);
  EXPECT_FALSE(spotsOf(K::MILKY_METEOR_STREAM)[0].hit->afterHitSkillOff);
}

TEST(HandRows, TheSpikesThrowTheVictimDownward) {
  for (const K* key : {&K::SPIKE, &K::LAND_SPIKE}) {
    const auto* away = spotsOf(*key)[1].hit->away->asStaticAway();
    ASSERT_NE(away, nullptr) << key->name();
    EXPECT_EQ(away->speed.xyz(), Dim3(5.5 * 56, 0, -5 * 56)) << key->name();
  }
}

TEST(AimedRows, TheVictimIsCarriedAheadOfAndAboveTheAttackerAndTheFallbackTakesOverWithoutATarget) {
  RowRig rig;
  Mover& attacker = rig.add("STAND");
  AimAt target(&attacker, Dim3(1000, 200, 50));
  AimAt victim(nullptr, Dim3(5000, 0, 0));
  struct Case {
    const K* key;
    double relV, d, h;
    const fight::AwayLevel* level;     // of the aimed knockback
    const fight::AwayLevel* fallback;  // when the aim finds no target
    Dim3 fallbackSpeed;
  };
  const auto* BB = &fight::AwayLevel::BEND_BACK;
  const auto* BO = &fight::AwayLevel::BLOW_OFF;
  const auto* FA = &fight::AwayLevel::FINISH_AWAY;
  const Case cases[] = {
      {&K::MILKY_METEOR_STREAM, 5, 1500, 400, BO, FA, Dim3(0.5 * 56, 0, 2 * 56)},
      {&K::SPIKE, 5, 700, 600, BO, BO, Dim3(0.5 * 56, 0, 2 * 56)},
      {&K::LAND_SPIKE, 5, 1000, 400, BO, BO, Dim3(0.5 * 56, 0, 2 * 56)},
      {&K::SWING, 2.5, 800, 400, BB, BB, Dim3(0.25 * 56, 0, 56)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key->name());
    const auto* aimed = spotsOf(*c.key)[0].hit->away->asOwnerAimAway();
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(aimed->level, c.level);
    const fight::OwnerAim& aim = *aimed->aim;
    EXPECT_EQ(aim.targetType, &fight::AimTargetType::HOST);
    EXPECT_EQ(aim.relV, c.relV);
    // The point flips with the attacker's facing.
    attacker.ss().dir.isLeft = false;
    EXPECT_EQ(aim.aimPosFunc(victim, target), Dim3(1000 + c.d, 200, 50 + c.h));
    attacker.ss().dir.isLeft = true;
    EXPECT_EQ(aim.aimPosFunc(victim, target), Dim3(1000 - c.d, 200, 50 + c.h));
    // Re-aimed while the aim's frame is below 3, ended once it exceeds 4.
    for (std::int32_t f = 0; f <= 6; ++f) {
      const AimAtFrame state(aimed->aim, f);
      EXPECT_EQ(aim.aimWhen(state, victim), f < 3) << f;
      // The row's own end comes first; every aim adds its two (no target, arrived) after it.
      ASSERT_EQ(aim.endPredicates.size(), 3u);
      EXPECT_EQ(aim.endPredicates[0](state), f > 4) << f;
    }
    ASSERT_NE(aimed->noTargetAway, nullptr);
    EXPECT_EQ(aimed->noTargetAway->level, c.fallback);
    EXPECT_EQ(aimed->noTargetAway->speed.xyz(), c.fallbackSpeed);
  }
  // The second spots knock back plainly.
  for (const K* key : {&K::SPIKE, &K::LAND_SPIKE, &K::SWING})
    EXPECT_EQ(spotsOf(*key)[1].hit->away->asOwnerAimAway(), nullptr) << key->name();
}

TEST(AimedRows, TheSwingsWeaponIsReadInTheLanguageOfTheMomentTheRowsAreBuilt) {
  const sys::Locale* saved = sys::CurrentLocale::get();
  const auto weaponOf = [](const actions::FighterActionRows& rows) {
    return rows.of(&K::SWING)->optionPack->flags.front()->strArg;
  };
  sys::CurrentLocale::set(&sys::Locale::JA);
  const actions::FighterActionRows japanese;
  EXPECT_EQ(weaponOf(japanese), "CROSS");
  sys::CurrentLocale::set(&sys::Locale::EN);
  const actions::FighterActionRows english;
  EXPECT_EQ(weaponOf(english), "TRIDENT");
  // Rows already built keep theirs.
  EXPECT_EQ(weaponOf(japanese), "CROSS");
  sys::CurrentLocale::set(saved);
}

}  // namespace
