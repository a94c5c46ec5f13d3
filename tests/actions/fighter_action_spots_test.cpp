// The hit spots of the fighter action rows: when they are made, when they
// die, where aimed knockbacks carry the victim, and what the throws add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/movement_fixture.h"
#include "actions/rows/fighter_action_rows.h"
#include "fight/hits/away.h"
#include "fight/aim/owner_aim.h"
#include "fight/movement/speed_after_hit.h"
#include "fight/stats/status.h"

namespace {

using namespace movetest;
using actions::FighterActionSpot;
using arithmetic::Dim3;
using K = actions::FighterActionLibraryKey;

const std::vector<FighterActionSpot>& spotsOf(const K& key) {
  return actions::FighterActionRows::current().of(&key)->spots;
}

// A live spot as a hit function sees it: its frame.
struct SpotAt final : Tree::TreeRunnerWithFrame {
  explicit SpotAt(std::int32_t f) { frame = f; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
  void run() override {}
};

struct SpotRig : MoveRig {
  SpotRig() { alias("STAND"); }
  Mover& owner() { return owners.empty() ? add("STAND") : *owners[0]; }
};

bool diesAt(const FighterActionSpot& spot, Owner& o, std::int32_t frame) {
  return spot.hit->function->deadPredicate(o, SpotAt(frame));
}
// The first frame at which the spot is dead.
std::int32_t firstDeadFrame(const FighterActionSpot& spot, Owner& o) {
  for (std::int32_t f = 0; f < 100; ++f)
    if (diesAt(spot, o, f)) return f;
  return -1;
}
// The action frames (0 to 20) at which the judge holds.
std::vector<std::int32_t> judgedFrames(const FighterActionSpot& spot, Mover& o) {
  std::vector<std::int32_t> frames;
  for (std::int32_t f = 0; f <= 20; ++f) {
    o.state().frame = f;
    if (spot.judge(o)) frames.push_back(f);
  }
  return frames;
}

TEST(WingSpots, OneSpotEveryThirdFrameLivingThreeFrames) {
  SpotRig rig;
  Mover& o = rig.owner();
  for (const K* key : {&K::HOVER_WING, &K::AIR_DASH_WING, &K::AIR_DASH_WING_BOY, &K::AIR_DASH_STOP_WING,
                       &K::SCREW_TO_HOVER_WING}) {
    const auto& spots = spotsOf(*key);
    ASSERT_EQ(spots.size(), 1u) << key->name();
    ASSERT_TRUE(spots[0].judge) << key->name();
    EXPECT_EQ(judgedFrames(spots[0], o), (std::vector<std::int32_t>{1, 4, 7, 10, 13, 16, 19})) << key->name();
    EXPECT_EQ(firstDeadFrame(spots[0], o), 3) << key->name();
    EXPECT_TRUE(spots[0].hitSeName.empty()) << key->name();
    EXPECT_EQ(spots[0].hit->away->level, &fight::AwayLevel::BEND_BACK);
  }
}

TEST(SpotDeaths, TheCompactFormDiesAtItsDeadFrameTheJudgedFormAfterItsLimit) {
  SpotRig rig;
  Mover& o = rig.owner();
  struct Case {
    const K* key;
    std::size_t spot;
    std::int32_t firstDead;
  };
  const Case cases[] = {
      {&K::PUNCH, 0, 2},
      {&K::DASH_PUNCH, 0, 32},
      {&K::KICK, 0, 32},
      {&K::FINISH_PUNCH, 0, 4},
      {&K::FINISH_KICK, 0, 4},
      {&K::OVER_HEAD, 1, 8},
      {&K::SPIN_ATTACK, 0, 3},
      {&K::DENJIYUDO_SPIN, 0, 2},
      {&K::MACH_PUNCH, 0, 2},
      {&K::WATER_MACH_PUNCH, 1, 2},
      {&K::FIRE_MACH_KICK, 1, 4},
      {&K::FLOST_BITE, 2, 8},
      {&K::WATER_BALL_THROW, 0, 3},
      {&K::SHOOTING_STAR, 0, 4},
      {&K::BOMB_THROW, 0, 10},
  };
  for (const Case& c : cases) {
    const auto& spots = spotsOf(*c.key);
    ASSERT_GT(spots.size(), c.spot) << c.key->name();
    EXPECT_EQ(firstDeadFrame(spots[c.spot], o), c.firstDead) << c.key->name();
  }
  // "Exceeds 1" is strict: alive at frame 1.
  EXPECT_FALSE(diesAt(spotsOf(K::MACH_PUNCH)[0], o, 1));
  // Only the compact form is judged on "HIT" by its form alone; PUNCH is the one that uses it.
  EXPECT_EQ(spotsOf(K::PUNCH)[0].hitLabel, "HIT");
}

TEST(SkillSpots, RepeatingSpotsByActionFrameAndTheirOwnSounds) {
  SpotRig rig;
  Mover& o = rig.owner();
  struct Case {
    const K* key;
    std::vector<std::int32_t> frames;
    bool ownSound;
  };
  const std::vector<std::int32_t> thirds = {1, 4, 7, 10, 13, 16, 19};
  const std::vector<std::int32_t> seconds = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
  const Case cases[] = {{&K::SPIN_ATTACK, thirds, true},     {&K::SPLASH_SPIN, seconds, true},
                        {&K::DENJIYUDO_SPIN, seconds, true}, {&K::DARK_RUSH, thirds, false},
                        {&K::BALLERINA_SPIN, thirds, true},  {&K::ABSORPTION, {1, 4, 7}, true},
                        {&K::SCREW, thirds, false}};
  for (const Case& c : cases) {
    const FighterActionSpot& spot = spotsOf(*c.key)[0];
    ASSERT_TRUE(spot.judge) << c.key->name();
    EXPECT_EQ(judgedFrames(spot, o), c.frames) << c.key->name();
    EXPECT_EQ(!spot.hitSeName.empty(), c.ownSound) << c.key->name();
  }
}

TEST(SkillSpots, LabelledSpotsFollowTheirLabelsInListOrder) {
  struct Case {
    const K* key;
    std::vector<std::string> labels;
  };
  const Case cases[] = {{&K::OVER_HEAD, {"HIT", "HIT2"}},
                        {&K::SACRED_RUSH, {"HIT", "HIT2", "HIT3"}},
                        {&K::CLAW, {"HIT2", "HIT"}},
                        {&K::FLOST_BITE, {"HIT2", "HIT", "HIT3"}},
                        {&K::THUNDER_BALL_THROW, {"HIT", "HIT2"}},
                        {&K::LAND_BOMB_THROW, {"HIT2", "HIT"}},
                        {&K::LAND_CRYSTAL_SCALL, {"HIT2", "HIT"}}};
  for (const Case& c : cases) {
    std::vector<std::string> labels;
    for (const FighterActionSpot& s : spotsOf(*c.key)) {
      EXPECT_FALSE(s.judge) << c.key->name();
      labels.push_back(s.hitLabel);
    }
    EXPECT_EQ(labels, c.labels) << c.key->name();
  }
  // Only the second and third frost-bite spots freeze.
  const auto& frost = spotsOf(K::FLOST_BITE);
  EXPECT_TRUE(frost[0].hit->effectCreatorPack->effectCreators.empty());
  ASSERT_NE(frost[1].hit->effectCreatorPack, nullptr);
  ASSERT_EQ(frost[1].hit->effectCreatorPack->effectCreators.size(), 1u);
  ASSERT_NE(frost[2].hit->effectCreatorPack, nullptr);
  // The overhead kick's first spot gives no after-hit window; its second does.
  EXPECT_TRUE(spotsOf(K::OVER_HEAD)[0].hit->afterHitSkillOff);
  EXPECT_FALSE(spotsOf(K::OVER_HEAD)[1].hit->afterHitSkillOff);
}

// An aim owner standing for an owner, at a fixed landing position.
struct AimAt final : fight::AimOwner {
  AimAt(const Owner* owner, Dim3 at) : owner(owner), at(at) {}
  Dim3 ggetLandFixedCoord() const override { return at; }
  const Owner* asOwner() const override { return owner; }
  std::int32_t aimTeamGroupNo() const override { return 0; }
  std::vector<const AimOwner*> aimFighters() const override { return {}; }
  void aimReserveVelocity(const Dim3&) override {}
  core::RandomBits aimRandom() const override { return {}; }
  Tree::FrameProceeder* aimFrameProceeder() override { return nullptr; }
  const Owner* owner;
  Dim3 at;
};

TEST(SkillSpots, AimedKnockbacksCarryTheVictimAheadOfAndAboveTheAttacker) {
  SpotRig rig;
  Mover& attacker = rig.owner();
  AimAt target(&attacker, Dim3(1000, 200, 0));
  AimAt victim(nullptr, Dim3(5000, 0, 0));
  struct Case {
    const K* key;
    std::size_t spot;
    double d;
    double relV;
    bool heals;
  };
  for (const Case& c : {Case{&K::OVER_HEAD, 0, 300, 4, false}, Case{&K::ABSORPTION, 0, 800, 2.5, true},
                        Case{&K::ABSORPTION, 1, 800, 2.5, true}, Case{&K::CLAW, 0, 800, 2.5, false}}) {
    const auto* aimed = spotsOf(*c.key)[c.spot].hit->away->asOwnerAimAway();
    ASSERT_NE(aimed, nullptr) << c.key->name();
    const fight::OwnerAim& aim = *aimed->aim;
    EXPECT_EQ(aim.targetType, &fight::AimTargetType::HOST);
    EXPECT_EQ(aim.relV, c.relV) << c.key->name();
    attacker.ss().dir.isLeft = false;
    EXPECT_EQ(aim.aimPosFunc(victim, target), Dim3(1000 + c.d, 200, 400)) << c.key->name();
    attacker.ss().dir.isLeft = true;
    EXPECT_EQ(aim.aimPosFunc(victim, target), Dim3(1000 - c.d, 200, 400)) << c.key->name();
    ASSERT_NE(aimed->noTargetAway, nullptr);
    EXPECT_EQ(spotsOf(*c.key)[c.spot].hit->healing != nullptr, c.heals) << c.key->name();
    if (c.heals) {
      EXPECT_EQ(spotsOf(*c.key)[c.spot].hit->healing->healingRatePercent, 40);
    }
  }
}

TEST(ThrowSpots, OnlyTheBombAndCrystalRowsBounceTheThrowerBack) {
  for (const K* key : {&K::BOMB_THROW, &K::LAND_BOMB_THROW, &K::CRYSTAL_SCALL, &K::LAND_CRYSTAL_SCALL}) {
    for (const FighterActionSpot& s : spotsOf(*key)) {
      ASSERT_NE(s.hit->speedAfterHit, nullptr) << key->name();
      EXPECT_EQ(s.hit->speedAfterHit->timing, &fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);
      EXPECT_EQ(s.hit->speedAfterHit->xyz(), Dim3(56, 0, 168)) << key->name();
    }
  }
  for (const K* key : {&K::THUNDER_BALL_THROW, &K::WATER_BALL_THROW, &K::SAKURA_LEAF_BLOW, &K::TORNADO_TRAP,
                       &K::TEMPTATION_THROW, &K::SHOOTING_STAR})
    for (const FighterActionSpot& s : spotsOf(*key))
      EXPECT_EQ(s.hit->speedAfterHit, fight::SpeedAfterHit::EMPTY()) << key->name();
  // The bomb throw is its flag pack and its spots only: no move, no transition.
  const auto& bomb = *actions::FighterActionRows::current().of(&K::BOMB_THROW);
  EXPECT_EQ(bomb.move, nullptr);
  EXPECT_EQ(bomb.trans, nullptr);
  EXPECT_EQ(bomb.spots.size(), 1u);
}

TEST(SpotPowers, PowersAreRealNumbersPerPunchKickAndMagic) {
  struct Case {
    const K* key;
    std::size_t spot;
    double punch, kick, magic;
  };
  const Case cases[] = {
      {&K::PUNCH, 0, 30, 0, 0},           {&K::FINISH_KICK, 0, 0, 60, 0}, {&K::MACH_KICK, 0, 0, 20.3, 0},
      {&K::BALLERINA_SPIN, 0, 0, 8.5, 2}, {&K::SCREW, 0, 0.3, 0.3, 0.3},  {&K::ABSORPTION, 0, 3.5, 0, 1.5},
      {&K::FLOST_BITE, 0, 0, 0, 0},       {&K::FLOST_BITE, 1, 5, 5, 29},  {&K::SACRED_RUSH, 0, 0, 0, 0},
      {&K::TEMPTATION_THROW, 0, 3, 1, 1}, {&K::HOVER_WING, 0, 1, 1, 1}};
  for (const Case& c : cases) {
    const fight::Power& p = spotsOf(*c.key)[c.spot].hit->power;
    EXPECT_EQ(p.powerUnits(&fight::Status::PP)->value, c.punch) << c.key->name();
    EXPECT_EQ(p.powerUnits(&fight::Status::KP)->value, c.kick) << c.key->name();
    EXPECT_EQ(p.powerUnits(&fight::Status::EP)->value, c.magic) << c.key->name();
  }
  // Zero power still knocks back.
  EXPECT_EQ(spotsOf(K::FLOST_BITE)[0].hit->away->level, &fight::AwayLevel::BLOW_OFF);
  EXPECT_EQ(spotsOf(K::SACRED_RUSH)[0].hit->away->level, &fight::AwayLevel::BLOW_OFF);
  EXPECT_EQ(spotsOf(K::FINISH_PUNCH)[0].hit->away->level, &fight::AwayLevel::FINISH_AWAY);
  EXPECT_EQ(spotsOf(K::FINISH_KICK)[0].hit->away->level, &fight::AwayLevel::BLOW_OFF);
}

}  // namespace
