// Kicks, slides and weapon strikes; shots and kick skills.
#include "actions/rows/fighter_action_rows_kit.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "fight/hits/power.h"
#include "fight/movement/speed_after_hit.h"

namespace actions::rows {

namespace {

using namespace kit;

// The rows' conditions: small stateless functions, one per use.
// The owner's own frame count, which an action start does not reset: an
// owner that has been on stage a while gets the additions from the action's
// first frame on.
bool ownerPastItsThirdFrame(Owner& o) {
  return o.frame > 3;
}
bool reachedSliderPose(Owner& o) {
  return o.motionChangedAndMatchPose("slider_000");
}
bool reachedSliderRisePose(Owner& o) {
  return o.motionChangedAndMatchPose("weapon_000");
}
bool reachedDivePose(Owner& o) {
  return o.motionChangedAndMatchPose("ru007");
}
bool reachedWhirlPose(Owner& o) {
  return o.motionChangedAndMatchPose("rampukyaku");
}
bool blastKickOver(Owner& o) {
  return o.isActFrameAfter(8);
}
bool sacredKickOver(Owner& o) {
  return o.isActFrameAfter(5);
}
bool everyFourthFrame(Owner& o) {
  return o.actionFrame() % 4 == 1;
}

// The whirlwind kick's own hit sound: a tiny shock.
constexpr const char* kSeMotorSenpukyaku = "se_hit_motor_senpukyaku";

// A dive: a tenth of gravity throughout, a forward and downward speed set
// when the motion reaches its diving pose, and a steady push once the owner
// has run more than three frames.
std::unique_ptr<Move> dive(double x, double z, bool (*reached)(Owner&)) {
  auto m = Move::move();
  m->gravityRate(0.1, &always)
      .addVwhen(Speed::vx(SpeedType::SET, x), reached)
      .addVwhen(Speed::vz(SpeedType::SET, z), reached)
      .addVwhen(Speed::vx(SpeedType::ADD, 0.5), &ownerPastItsThirdFrame)
      .addVwhen(Speed::vz(SpeedType::ADD, -0.5), &ownerPastItsThirdFrame);
  return m;
}

// A whirlwind kick: half gravity, lifted once at its whirling pose, steered by the keys.
std::unique_ptr<Move> whirl(double relativeV) {
  auto m = Move::move();
  m->pressMove(relativeV).gravityRate(0.5, &always).addVwhen(Speed::vz(SpeedType::SET, 1), &reachedWhirlPose);
  return m;
}

}  // namespace

void kicksSlidesAndWeapons(Rows& rows) {
  const auto& BO = AwayLevel::BLOW_OFF;
  {
    FighterActionArgs& a = row(rows, K::TURNING_KICK);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = fricOnly(XyFrictionType::STANDARD);
    a.spots = {onLabel(
        "HIT", strike(0, 50, 23, BO, SpeedBase::mzz(), 4, 0, 1.5, &J::ELBOW_L, HitAreaSize::L_800, 1))};
  }
  {
    FighterActionArgs& a = row(rows, K::WATER_SLIDER);
    a.trans = landTo(kLand);
    auto m = dive(2.7, -2, &reachedSliderPose);
    // The slide ends in a rise.
    m->addVwhen(Speed::vz(SpeedType::SET, 3), &reachedSliderRisePose);
    a.move = std::move(m);
    a.spots = {onLabel(
        "HIT", strike(20, 20, 30, BO, SpeedBase::mzz(), 2, 0, 2, &J::KNEE_L, HitAreaSize::LL_1000, 299))};
  }
  {
    FighterActionArgs& a = row(rows, K::DIVING_KICK);
    a.trans = landTo(kLand);
    a.move = dive(2.2, -1.6, &reachedDivePose);
    a.spots = {
        onLabel("HIT", strike(0, 51, 0, BO, SpeedBase::mzz(), 1, 0, 2, &J::KNEE_L, HitAreaSize::L_800, 299))};
  }
  {
    FighterActionArgs& a = row(rows, K::AQUA_RING_STRIKE);
    a.move = fricOnly(XyFrictionType::STANDARD);
    a.optionPack = fight::OptionPack::options({weaponLeft("AQUARING_STICK"), noLand()});
    const auto& LL = HitAreaSize::LL_1000;
    a.spots = {
        onLabel("HIT2", strike(0, 0, 0, BO, SpeedBase::mzz(), 1, 0, 1, &J::ELBOW_L, LL, 1)),
        onLabel("HIT", Hits::Hit::hit(fight::Power::pow(15, 0, 63), away(BO, SpeedBase::mzz(), 4, 0, 1.5),
                                      fight::JointStickAreaCalculator::areaJ(LL, &J::ELBOW_L),
                                      bounceBack(1, 0, 3.2), diesAfter(1)))};
  }
  {
    FighterActionArgs& a = row(rows, K::WHIP);
    a.move = fricOnly(XyFrictionType::STANDARD);
    a.optionPack = fight::OptionPack::options({weaponLeft("LARGE_WHIP"), noLand()});
    const auto& XL = HitAreaSize::XL_1200;
    a.spots = {onLabel("HIT2", strike(0, 0, 0, BO, SpeedBase::mzz(), 1, 0, 1, &J::ELBOW_L, XL, 1)),
               onLabel("HIT", strike(40, 7, 30, BO, SpeedBase::mzz(), 5, 0, 2, &J::ELBOW_L, XL, 1))};
  }
  // The leaping kicks: killed from a fixed action frame on, landed or not.
  struct Leap {
    const K* key;
    double kick, magic;
    bool (*over)(Owner&);
  };
  for (const Leap& l :
       {Leap{&K::BLAST_KICK, 30, 10, &blastKickOver}, Leap{&K::SACRED_KICK, 35, 35, &sacredKickOver}}) {
    FighterActionArgs& a = row(rows, *l.key);
    auto m = Move::move();
    m->v0xz(4.5, 2, SpeedType::SET, SpeedType::SET);
    a.move = std::move(m);
    a.trans = landTo(kLand);
    a.spots = {onLabel(
        "HIT", strike(0, l.kick, l.magic, BO, SpeedBase::mmm(), 2, 0, 1, &J::KNEE_R, HitAreaSize::M_600, 9))};
    a.killer = fight::Killer::killer({l.over});
  }
}

void shotsAndKickSkills(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& M = HitAreaSize::M_600;
  const auto& L = HitAreaSize::L_800;
  const auto& LL = HitAreaSize::LL_1000;
  // The two hand shots differ only in power.
  for (const auto& [key, power] : {std::pair{&K::HADOHKEN, 3.0}, std::pair{&K::FIRE_BALL, 5.0}}) {
    FighterActionArgs& a = row(rows, *key);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.spots = {onLabel("HIT", strike(power, power, power, BO, SpeedBase::mmm(), 3, 0, 2, &J::ELBOW_R, M, 1))};
  }
  {
    FighterActionArgs& a = row(rows, K::THUNDERBOLT);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = fricOnly(XyFrictionType::WEAK);
    a.spots = {onLabel("HIT", strike(2, 0, 1, BO, SpeedBase::mmz(), 1, 0, 1, &J::ELBOW_L, M, 2)),
               onLabel("HIT2", strike(2, 0, 1, BO, SpeedBase::mmz(), 3, 0, 1, &J::ELBOW_L, M, 2))};
  }
  {
    FighterActionArgs& a = row(rows, K::MOTOR_SENPUKYAKU);
    a.move = whirl(0.15);
    a.trans = landTo(kLand);
    a.spots = {onJudge(&everyThirdFrame, kSeMotorSenpukyaku,
                       strike(0, 8, 2.6, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, LL, 1))};
  }
  {
    FighterActionArgs& a = row(rows, K::EXPLOSION_TORNADO);
    a.move = whirl(0.05);
    a.trans = landTo(kLand);
    a.spots = {onLabel(
        "HIT", strike(0, 40, 17, AwayLevel::FINISH_AWAY, SpeedBase::mmz(), 4, 0, 1.5, &J::LUMBAR, LL, 19))};
  }
  // The standing and dashing nitro kicks share their motion and differ only in the start speed.
  for (const auto& [key, start] :
       {std::pair{&K::STAND_NITRO_ATTACK, 3.0}, std::pair{&K::NITRO_ATTACK, 4.5}}) {
    FighterActionArgs& a = row(rows, *key);
    a.optionPack = fight::OptionPack::options({noLand()});
    auto m = Move::move();
    m->v0x(SpeedType::SET, start).fric(XyFrictionType::STANDARD);
    a.move = std::move(m);
    a.spots = {
        onJudge(&everyFourthFrame, "", strike(0, 3, 1, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, L, 2)),
        onLabel("HIT", strike(0, 32, 10, BO, SpeedBase::mmm(), 1, 0, 2, &J::LUMBAR, LL, 14))};
  }
}

}  // namespace actions::rows
