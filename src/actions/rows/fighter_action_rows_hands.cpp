// Slaps, uppercuts and thrusts; the aimed knockbacks.
#include "actions/rows/fighter_action_rows_kit.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "fight/hits/power.h"
#include "system/lstring.h"

namespace actions::rows {

namespace {

using namespace kit;

// The press is timed by action frames while the rise waits for a pose, so the two are independent:
// changing the motion's timing moves the rise but not the end of the heavy gravity.
bool withinUppercutPress(Owner& o) {
  return o.isActFrameBefore(8);
}
bool reachedUppercutRise(Owner& o) {
  return o.motionChangedAndMatchPose("uppercut_002");
}

// Each call builds a new pack, so no two rows share one. A row holds a single pack, so a row
// needing a further flag builds its own list with noLand() in it, as SWING does.
std::shared_ptr<const fight::OptionPack> noLandOnly() {
  return fight::OptionPack::options({noLand()});
}

}  // namespace

void slapsUppercutsAndThrusts(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& L = HitAreaSize::L_800;
  const auto& LL = HitAreaSize::LL_1000;
  {
    FighterActionArgs& a = row(rows, K::MACH_SLAPPING);
    a.optionPack = noLandOnly();
    a.move = pressMoveFric(0.2, XyFrictionType::STANDARD);
    // With a last argument of 1 the spot still stands at its frame 1 and dies at frame 2.
    a.spots = {onLabel(
        "HIT", strike(4, 2.8, 2.8, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, HitAreaSize::M_600, 1))};
  }
  {
    FighterActionArgs& a = row(rows, K::DARK_MACH_SLAPPING);
    a.optionPack = noLandOnly();
    a.move = pressMoveFric(0.2, XyFrictionType::VERY_WEAK);
    // The motion's labels decide when each spot is made, not the list order: HIT gives the light
    // blows of 4 that bend the victim back, HIT2 the blow of 8 that knocks it off.
    a.spots = {onLabel("HIT", strike(4, 4, 4, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, LL, 1)),
               onLabel("HIT2", strike(8, 8, 8, BO, SpeedBase::mmm(), 1, 0, 2, &J::ELBOW_L, LL, 1))};
  }
  {
    FighterActionArgs& a = row(rows, K::UPPERCUT);
    a.optionPack = noLandOnly();
    // Pressed to the ground while winding up, then thrown up at the rising pose.
    auto m = Move::move();
    // SET replaces the vertical speed instead of adding to it, so the rise starts at 8 whatever
    // downward speed the 5.5-fold gravity has built up.
    m->gravityRate(5.5, &withinUppercutPress).addVwhen(Speed::vz(SpeedType::SET, 8), &reachedUppercutRise);
    a.move = std::move(m);
    a.spots = {onLabel("HIT2", strike(5, 0, 0, BO, SpeedBase::mmz(), 1, 0, 2, &J::ELBOW_R, LL, 1)),
               onLabel("HIT", strike(50, 0, 10, BO, SpeedBase::mmz(), 1, 0, 4, &J::ELBOW_R, LL, 9))};
  }
  {
    FighterActionArgs& a = row(rows, K::BETRAY_BINTA);
    a.optionPack = noLandOnly();
    a.move = fricOnly(XyFrictionType::WEAK);
    a.spots = {onLabel("HIT", strike(30, 17, 17, BO, SpeedBase::mmz(), 3, 0, 3, &J::ELBOW_L, LL, 2))};
  }
  // The thrusts: a powerless catch at the waist, then the thrust itself.
  auto thrustCatch = [&] {
    // Every call makes a new hit, so the two thrust rows own separate catches with equal values.
    return onLabel("HIT2", strike(0, 0, 0, BO, SpeedBase::mzz(), 1, 0, 1, &J::LUMBAR, L, 1));
  };
  {
    FighterActionArgs& a = row(rows, K::JIGOKU_TSUKI);
    a.optionPack = noLandOnly();
    a.spots = {thrustCatch(),
               onLabel("HIT", strike(50, 0, 20, BO, SpeedBase::zzz(), 5, 0, 2, &J::ELBOW_L, L, 9))};
  }
  {
    FighterActionArgs& a = row(rows, K::HARD_BRANCH);
    a.optionPack = noLandOnly();
    // The second hit is put together by hand because strike() has no parameter for a further
    // piece, here the healing of 25. The rest follows strike()'s own order: power, knockback,
    // area, death.
    a.spots = {thrustCatch(),
               onLabel("HIT", Hit::hit(fight::Power::pow(40, 0, 21), away(BO, SpeedBase::zzz(), 5, 0, 2),
                                       fight::JointStickAreaCalculator::areaJ(L, &J::ELBOW_L),
                                       Hits::HitHealing(25), diesAfter(9)))};
  }
}

void aimedKnockbacks(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& FA = AwayLevel::FINISH_AWAY;
  const auto& LL = HitAreaSize::LL_1000;
  const auto& XL = HitAreaSize::XL_1200;
  auto area = [](const HitAreaSize& size, const J* joint) {
    return fight::JointStickAreaCalculator::areaJ(size, joint);
  };
  {
    FighterActionArgs& a = row(rows, K::MILKY_METEOR_STREAM);
    a.optionPack = noLandOnly();
    a.move = fricOnly(XyFrictionType::WEAK);
    // The inner away() is the fallback for when the aim has no target; it carries its own level,
    // FINISH_AWAY, where the aimed knockback uses BLOW_OFF.
    a.spots = {onLabel("HIT", Hit::hit(fight::Power::pow(10, 0, 0),
                                       aimedAhead(BO, 5, 1500, 400, away(FA, SpeedBase::Mmm(), 0.5, 0, 2)),
                                       area(XL, &J::LUMBAR), diesAfter(7)))};
  }
  // The spikes catch the victim up ahead, then throw it down.
  struct Spike {
    // d and h go to aimedAhead: the distance in front of the attacker and the height above its
    // landing position.
    const K* key;
    double d, h;
    const J* catchJoint;
  };
  for (const Spike& s :
       {Spike{&K::SPIKE, 700, 600, &J::KNEE_R}, Spike{&K::LAND_SPIKE, 1000, 400, &J::TOE_L}}) {
    FighterActionArgs& a = row(rows, *s.key);
    a.optionPack = noLandOnly();
    auto m = Move::move();
    // Keys are compared by address, which works because the table above stores the addresses of
    // these same static keys. SPIKE sets the vertical speed alone and leaves the forward speed as
    // it was; LAND_SPIKE sets both.
    if (s.key == &K::SPIKE)
      m->v0z(SpeedType::SET, 2.4);
    else
      m->v0xz(1.5, 4, SpeedType::SET, SpeedType::SET);
    a.move = std::move(m);
    auto caught = Hit::hit(fight::Power::pow(7, 0, 3),
                           aimedAhead(BO, 5, s.d, s.h, away(BO, SpeedBase::Mmm(), 0.5, 0, 2)),
                           area(XL, s.catchJoint), diesAfter(7));
    // This has to come before the move below: the spot keeps the hit as const, and caught is null
    // once moved from.
    caught->afterHitOff();
    // The second hit's vertical speed of -5 is what drives the victim down after the catch has
    // lifted it.
    a.spots = {onLabel("HIT2", std::move(caught)),
               onLabel("HIT", strike(40, 5, 25, FA, SpeedBase::zzz(), 5.5, 0, -5, &J::ELBOW_R, LL, 5))};
  }
  {
    FighterActionArgs& a = row(rows, K::SWING);
    // The weapon's name is read in the locale of the moment the rows are built
    // and kept: a later change of language leaves these rows' weapon as it is.
    const std::string weapon = sys::Lstrings::en("CROSS", "TRIDENT").loc();
    // Both flags must go into this one list, since assigning optionPack again would replace the
    // first pack.
    a.optionPack = fight::OptionPack::options({weaponLeft(weapon), noLand()});
    a.move = pressMoveFric(0.2, XyFrictionType::WEAK);
    // A powerless catch: it does no damage of its own and draws the victim to a point 800 ahead
    // and 400 up, for the labelled HIT to strike with 20 punch and 44 magic.
    a.spots = {onLabel("HIT2", Hit::hit(fight::Power::pow(0, 0, 0),
                                        aimedAhead(BB, 2.5, 800, 400, away(BB, SpeedBase::mmm(), 0.25, 0, 1)),
                                        area(LL, &J::LUMBAR), diesAfter(1))),
               onLabel("HIT", strike(20, 0, 44, BO, SpeedBase::zzz(), 4.5, 0, 2.5, &J::FINGERTIP_L, LL, 5))};
  }
}

}  // namespace actions::rows
