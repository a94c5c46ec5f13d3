// The kicks, slides and weapon strikes, and the shots and kick skills: dives
// steered by the owner's own frame and their poses, leaping kicks killed at a
// fixed frame, whirlwind kicks at half gravity, repeating spots by action frame.
#include <gtest/gtest.h>

#include "fight/stats/status.h"
#include "later_rows_fixture.h"

namespace {

using namespace laterrows;

TEST(DiveRows, PerFrameAdditionsFollowTheOwnersOwnFrameNotTheActionFrame) {
  struct Case {
    const K* key;
    std::int32_t ownerFrame;  // frames the owner has run before the dive starts
    std::vector<int> pushedSteps;
  };
  // A fresh owner is pushed once its own frame exceeds 3; one that has been on
  // stage a while is pushed from the dive's first frame.
  const Case cases[] = {{&K::WATER_SLIDER, 0, {0, 0, 0, 0, 1, 1}},
                        {&K::DIVING_KICK, 0, {0, 0, 0, 0, 1, 1}},
                        {&K::WATER_SLIDER, 10, {1, 1, 1, 1, 1, 1}},
                        {&K::DIVING_KICK, 10, {1, 1, 1, 1, 1, 1}}};
  for (const Case& c : cases) {
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    o.frame = c.ownerFrame;
    std::vector<int> pushed;
    for (int i = 0; i < 6; ++i) {
      setV(o, 0, 0, 0);
      rig.step();
      // A tenth of gravity in every frame, and the push forward and down when it applies.
      const bool push = o.ss().v.xyz_x != 0;
      pushed.push_back(push ? 1 : 0);
      EXPECT_NEAR(o.ss().v.xyz_x, push ? 0.5 * kV : 0, 1e-9) << c.key->name() << " " << i;
      EXPECT_NEAR(o.ss().v.xyz_z, (push ? -0.5 * kV : 0) - 0.1 * kGravity, 1e-9) << c.key->name() << " " << i;
    }
    EXPECT_EQ(pushed, c.pushedSteps) << c.key->name() << " from owner frame " << c.ownerFrame;
  }
}

TEST(DiveRows, PoseSpeedsApplyOnlyInTheFrameTheMotionReachesThePose) {
  struct Case {
    const K* key;
    const char* pose;
    bool setsX;
    double vx, vz;  // in units, when set
  };
  const Case cases[] = {
      {&K::WATER_SLIDER, "slider_000", true, 2.7, -2},
      {&K::WATER_SLIDER, "weapon_000", false, 0, 3},
      {&K::DIVING_KICK, "ru007", true, 2.2, -1.6},
      // The dive never rises: the slider's rising pose means nothing to it.
      {&K::DIVING_KICK, "weapon_000", false, 0, 0},
      {&K::DIVING_KICK, "slider_000", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key->name()) + " " + c.pose);
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    setV(o, 10, 0, -20);
    o.poseReached = c.pose;
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, c.setsX ? c.vx * kV : 10, 1e-9);
    // A set speed is the frame's speed: gravity falls before it.
    EXPECT_NEAR(o.ss().v.xyz_z, c.vz != 0 ? c.vz * kV : -20 - 0.1 * kGravity, 1e-9);
    // The frame after, with the pose held but not newly reached, sets nothing.
    o.poseReached.clear();
    setV(o, 10, 0, -20);
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, 10, 1e-9);
    EXPECT_NEAR(o.ss().v.xyz_z, -20 - 0.1 * kGravity, 1e-9);
  }
}

TEST(KickRows, LeapingKicksStartWithTheirLeapAndAreKilledFromAFixedActionFrame) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    std::int32_t firstKilled;
  };
  for (const Case& c : {Case{&K::BLAST_KICK, 8}, Case{&K::SACRED_KICK, 5}}) {
    const std::vector<std::int32_t> killed = killedFrames(*c.key, o);
    ASSERT_FALSE(killed.empty()) << c.key->name();
    EXPECT_EQ(killed.front(), c.firstKilled) << c.key->name();
    EXPECT_EQ(killed.size(), static_cast<std::size_t>(13 - c.firstKilled)) << c.key->name();
    // The landing transition can end them earlier.
    EXPECT_NE(row(*c.key).transOrEmpty().transByStates.get("LAND"), nullptr) << c.key->name();

    RowRig leap;
    Mover& l = leap.playing(*c.key, "STAND", Dim3(1000, 100, 0));
    leap.step();
    EXPECT_NEAR(l.ss().v.xyz_x, 4.5 * kV, 1e-9) << c.key->name();
    EXPECT_NEAR(l.ss().v.xyz_z, 2 * kV, 1e-9) << c.key->name();
  }
}

TEST(KickRows, WeaponStrikesDrawTheirWeaponAndNeverLand) {
  struct Case {
    const K* key;
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {&K::AQUA_RING_STRIKE, {"WEAPON_L_DRAW:AQUARING_STICK", "NO_LAND"}},
      {&K::WHIP, {"WEAPON_L_DRAW:LARGE_WHIP", "NO_LAND"}},
      {&K::TURNING_KICK, {"NO_LAND"}},
      {&K::HADOHKEN, {"NO_LAND"}},
      {&K::FIRE_BALL, {"NO_LAND"}},
      {&K::THUNDERBOLT, {"NO_LAND"}},
      {&K::STAND_NITRO_ATTACK, {"NO_LAND"}},
      {&K::NITRO_ATTACK, {"NO_LAND"}},
      // The dives, the leaps and the whirlwind kicks land.
      {&K::WATER_SLIDER, {}},
      {&K::DIVING_KICK, {}},
      {&K::BLAST_KICK, {}},
      {&K::SACRED_KICK, {}},
      {&K::MOTOR_SENPUKYAKU, {}},
      {&K::EXPLOSION_TORNADO, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(flagsOf(*c.key), c.flags) << c.key->name();
}

TEST(KickRows, SpotsByLabelOrFrameWithTheirPowersAndDeaths) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    std::size_t spot;
    const char* label;  // empty: judged by action frame
    double punch, kick, magic;
    const fight::AwayLevel* level;
    std::int32_t firstDead;
  };
  const auto* BB = &fight::AwayLevel::BEND_BACK;
  const auto* BO = &fight::AwayLevel::BLOW_OFF;
  const auto* FA = &fight::AwayLevel::FINISH_AWAY;
  const Case cases[] = {
      {&K::TURNING_KICK, 0, "HIT", 0, 50, 23, BO, 2},
      {&K::WATER_SLIDER, 0, "HIT", 20, 20, 30, BO, 300},
      {&K::DIVING_KICK, 0, "HIT", 0, 51, 0, BO, 300},
      // The weapons' first spot has no power and still blows the victim off.
      {&K::AQUA_RING_STRIKE, 0, "HIT2", 0, 0, 0, BO, 2},
      {&K::AQUA_RING_STRIKE, 1, "HIT", 15, 0, 63, BO, 2},
      {&K::WHIP, 0, "HIT2", 0, 0, 0, BO, 2},
      {&K::WHIP, 1, "HIT", 40, 7, 30, BO, 2},
      {&K::BLAST_KICK, 0, "HIT", 0, 30, 10, BO, 10},
      {&K::SACRED_KICK, 0, "HIT", 0, 35, 35, BO, 10},
      {&K::HADOHKEN, 0, "HIT", 3, 3, 3, BO, 2},
      {&K::FIRE_BALL, 0, "HIT", 5, 5, 5, BO, 2},
      {&K::THUNDERBOLT, 0, "HIT", 2, 0, 1, BO, 3},
      {&K::THUNDERBOLT, 1, "HIT2", 2, 0, 1, BO, 3},
      {&K::MOTOR_SENPUKYAKU, 0, "", 0, 8, 2.6, BB, 2},
      // Strict: alive at 19, dead at 20.
      {&K::EXPLOSION_TORNADO, 0, "HIT", 0, 40, 17, FA, 20},
      {&K::STAND_NITRO_ATTACK, 0, "", 0, 3, 1, BB, 3},
      {&K::STAND_NITRO_ATTACK, 1, "HIT", 0, 32, 10, BO, 15},
      {&K::NITRO_ATTACK, 0, "", 0, 3, 1, BB, 3},
      {&K::NITRO_ATTACK, 1, "HIT", 0, 32, 10, BO, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key->name()) + " spot " + std::to_string(c.spot));
    const auto& spots = spotsOf(*c.key);
    ASSERT_GT(spots.size(), c.spot);
    const FighterActionSpot& s = spots[c.spot];
    EXPECT_EQ(static_cast<bool>(s.judge), std::string(c.label).empty());
    if (!s.judge) {
      EXPECT_EQ(s.hitLabel, c.label);
    }
    const fight::Power& p = s.hit->power;
    EXPECT_EQ(p.powerUnits(&fight::Status::PP)->value, c.punch);
    EXPECT_EQ(p.powerUnits(&fight::Status::KP)->value, c.kick);
    EXPECT_EQ(p.powerUnits(&fight::Status::EP)->value, c.magic);
    EXPECT_EQ(s.hit->away->level, c.level);
    EXPECT_EQ(firstDeadFrame(s, o), c.firstDead);
  }
  // Exactly the spots listed.
  for (const K* key : {&K::TURNING_KICK, &K::WATER_SLIDER, &K::DIVING_KICK, &K::BLAST_KICK, &K::SACRED_KICK,
                       &K::HADOHKEN, &K::FIRE_BALL, &K::MOTOR_SENPUKYAKU, &K::EXPLOSION_TORNADO})
    EXPECT_EQ(spotsOf(*key).size(), 1u) << key->name();
  // The strike of the aqua ring bounces the striker back; the whip's does not.
  ASSERT_NE(spotsOf(K::AQUA_RING_STRIKE)[1].hit->speedAfterHit, nullptr);
  EXPECT_EQ(spotsOf(K::AQUA_RING_STRIKE)[1].hit->speedAfterHit->xyz(), Dim3(56, 0, 56 * 3.2));
  EXPECT_EQ(spotsOf(K::WHIP)[1].hit->speedAfterHit, fight::SpeedAfterHit::EMPTY());
}

TEST(KickRows, RepeatingSpotsComeByActionFrameWhateverTheLabels) {
  RowRig rig;
  Mover& o = rig.add("STAND");
  struct Case {
    const K* key;
    std::vector<std::int32_t> frames;
    bool ownSound;
  };
  const Case cases[] = {{&K::MOTOR_SENPUKYAKU, {1, 4, 7, 10}, true},
                        {&K::STAND_NITRO_ATTACK, {1, 5, 9}, false},
                        {&K::NITRO_ATTACK, {1, 5, 9}, false}};
  for (const Case& c : cases) {
    const FighterActionSpot& s = spotsOf(*c.key)[0];
    ASSERT_TRUE(s.judge) << c.key->name();
    EXPECT_EQ(judgedFrames(s, o), c.frames) << c.key->name();
    EXPECT_EQ(s.hitSeName.empty(), !c.ownSound) << c.key->name();
  }
  EXPECT_EQ(spotsOf(K::MOTOR_SENPUKYAKU)[0].hitSeName, "se_hit_motor_senpukyaku");
}

TEST(KickRows, WhirlwindKicksFallAtHalfGravityAndRiseOnlyAtTheirWhirlingPose) {
  for (const K* key : {&K::MOTOR_SENPUKYAKU, &K::EXPLOSION_TORNADO}) {
    RowRig rig;
    Mover& o = rig.playing(*key);
    std::vector<double> vz;
    for (int i = 0; i < 4; ++i) {
      o.poseReached = i == 2 ? "rampukyaku" : "";
      rig.step();
      vz.push_back(o.ss().v.xyz_z);
    }
    const double half = 0.5 * kGravity;
    EXPECT_NEAR(vz[0], -half, 1e-9) << key->name();
    EXPECT_NEAR(vz[1], -2 * half, 1e-9) << key->name();
    // The lift is set: gravity of that frame falls before it.
    EXPECT_NEAR(vz[2], kV, 1e-9) << key->name();
    EXPECT_NEAR(vz[3], kV - half, 1e-9) << key->name();
    EXPECT_NE(row(*key).transOrEmpty().transByStates.get("LAND"), nullptr) << key->name();
    EXPECT_EQ(row(*key).killer, nullptr) << key->name();
  }
}

TEST(KickRows, SteeringAndStartSpeedsOfTheShotsAndNitroKicks) {
  struct Case {
    const K* key;
    double steerX;  // the speed one frame of forward held gives, from rest in the air
  };
  // pressMove speeds are not scaled by the speed status.
  for (const Case& c : {Case{&K::MOTOR_SENPUKYAKU, 0.15 * 56}, Case{&K::EXPLOSION_TORNADO, 0.05 * 56}}) {
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    rig.stepHolding(o, {KeyIndex::RIGHT});
    EXPECT_NEAR(o.ss().v.xyz_x, c.steerX, 1e-9) << c.key->name();
  }
  struct Start {
    const K* key;
    double vx;
  };
  for (const Start& c : {Start{&K::STAND_NITRO_ATTACK, 3}, Start{&K::NITRO_ATTACK, 4.5}}) {
    RowRig rig;
    Mover& o = rig.playing(*c.key);
    setV(o, -500, 0, 0);
    rig.step();
    EXPECT_NEAR(o.ss().v.xyz_x, c.vx * kV, 1e-9) << c.key->name();
    EXPECT_EQ(row(*c.key).move->xyFriction, XyFrictionType::STANDARD.get()) << c.key->name();
  }
  EXPECT_EQ(row(K::THUNDERBOLT).move->xyFriction, XyFrictionType::WEAK.get());
  EXPECT_EQ(row(K::TURNING_KICK).move->xyFriction, XyFrictionType::STANDARD.get());
  // The hand shots have no move at all.
  EXPECT_EQ(row(K::HADOHKEN).move, nullptr);
  EXPECT_EQ(row(K::FIRE_BALL).move, nullptr);
}

}  // namespace
