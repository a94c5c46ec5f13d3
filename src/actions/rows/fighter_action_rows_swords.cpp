// Swords and whips; blasts and aerial attacks.
#include "actions/rows/fighter_action_rows_kit.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "fight/hits/power.h"
#include "fight/movement/speed_after_hit.h"

namespace actions::rows {

namespace {

using namespace kit;

bool galeLaunchFrame(Owner& o) {
  return o.isActFrameIs(3);
}
bool reachedMoonsaultRise(Owner& o) {
  return o.motionChangedAndMatchPose("moonsault_001");
}

}  // namespace

void swordsAndWhips(Rows& rows) {
  // Every weapon strike is a powerless catch at the waist on "HIT2", then the
  // weapon's blow from the left fingertip on "HIT". The swords steer (but the
  // rapier, which stands its ground), the ground whip has no move and the
  // jumping whip leaps and lands.
  enum class Footing { STEER, STAND, NONE, LEAP };
  struct Blade {
    const K* key;
    const char* weapon;
    Footing footing;
    const XyFrictionType* fric;
    double catchX;
    double punch, kick, magic;
    const AwayLevel* level;
    double z;
    const HitAreaSize* size;
  };
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& FA = AwayLevel::FINISH_AWAY;
  const auto& L = HitAreaSize::L_800;
  const auto* weak = &XyFrictionType::WEAK;
  const Blade blades[] = {
      {&K::DARK_SWORD, "DARK_SWORD", Footing::STEER, weak, 2, 37, 10, 20, &BO, 4, &L},
      {&K::FLAME_SWORD, "FLAME_SWORD", Footing::STEER, weak, 2, 38, 0, 24, &BO, 2, &L},
      {&K::THUNDER_RAPIER, "THUNDER_SWORD", Footing::STAND, &XyFrictionType::STANDARD, 2, 20, 5, 40, &FA, 2,
       &L},
      {&K::HOLY_SWORD, "HOLY_SWORD", Footing::STEER, &XyFrictionType::VERY_WEAK, 1, 40, 10, 29, &FA, 3,
       &HitAreaSize::LL_1000},
      {&K::LAND_WHIP, "SMALL_WHIP", Footing::NONE, nullptr, 2, 24, 12, 12, &FA, 3, &L},
      {&K::LANDJUMP_WHIP, "SMALL_WHIP", Footing::LEAP, nullptr, 2, 24, 12, 12, &FA, 3, &L},
  };
  for (const Blade& b : blades) {
    FighterActionArgs& a = row(rows, *b.key);
    a.optionPack = fight::OptionPack::options({weaponLeft(b.weapon), noLand()});
    switch (b.footing) {
      case Footing::STEER: {
        auto m = Move::move();
        m->pressMove(0.2).fric(*b.fric);
        a.move = std::move(m);
        break;
      }
      case Footing::STAND:
        a.move = fricOnly(*b.fric);
        break;
      case Footing::NONE:
        break;
      case Footing::LEAP:
        a.move = launch(4, 2);
        a.trans = landTo(kLand);
        break;
    }
    a.spots = {onLabel("HIT2", strike(0, 0, 0, BO, SpeedBase::mzz(), b.catchX, 0, 1, &J::LUMBAR, L, 1)),
               onLabel("HIT", strike(b.punch, b.kick, b.magic, *b.level, SpeedBase::zzz(), 4, 0, b.z,
                                     &J::FINGERTIP_L, *b.size, 5))};
  }
}

void blastsAndAerials(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& FA = AwayLevel::FINISH_AWAY;
  const auto& L = HitAreaSize::L_800;
  const auto& LL = HitAreaSize::LL_1000;
  const auto& XL = HitAreaSize::XL_1200;
  auto area = [](const HitAreaSize& size, const J* joint) {
    return fight::JointStickAreaCalculator::areaJ(size, joint);
  };
  {
    FighterActionArgs& a = row(rows, K::GALE);
    a.optionPack = fight::OptionPack::options({noLand()});
    // The rush sets off on its third action frame, and only then.
    auto m = Move::move();
    m->v(5.4, 0, 2.6, fight::TypeEx::sss(), &galeLaunchFrame);
    a.move = std::move(m);
    a.spots = {compact(0, 65, 10, BO, SpeedBase::zzz(), 5.6, 0, 3.2, &J::LUMBAR, LL, 10)};
  }
  {
    FighterActionArgs& a = row(rows, K::GREEN_FLASH);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = fricOnly(XyFrictionType::WEAK);
    a.spots = {compact(0, 5, 5, BO, SpeedBase::zzz(), 5.5, 0, 4, &J::LUMBAR, L, 20)};
  }
  {
    // Its row lays no spot of its own.
    FighterActionArgs& a = row(rows, K::MOON_EXPROSION);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = fricOnly(XyFrictionType::WEAK);
  }
  {
    FighterActionArgs& a = row(rows, K::MAGMA_DORODORO);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = fricOnly(XyFrictionType::WEAK);
    a.spots = {compact(0, 2, 2, BO, SpeedBase::zzz(), 5.5, 0, 4, &J::LUMBAR, L, 20)};
  }
  {
    FighterActionArgs& a = row(rows, K::LAND_MAGMA_DORODORO);
    a.optionPack = fight::OptionPack::options({noLand()});
    a.move = launch(1, 4);
    a.spots = {onLabel("HIT2", Hit::hit(fight::Power::pow(3, 3, 3), away(BO, SpeedBase::mzz(), 4, 0, 2.5),
                                        area(LL, &J::LUMBAR), bounceBack(1, 0, 3), diesAfter(9))),
               onLabel("HIT", Hit::hit(fight::Power::pow(0, 2, 2), away(BO, SpeedBase::mzz(), 5.5, 0, 4),
                                       area(L, &J::LUMBAR), bounceBack(1, 0, 3), diesAfter(19)))};
  }
  // The somersault kicks: a catch that gives no after-hit window, then two finishing kicks.
  auto somersault = [&] {
    auto first = Hit::hit(fight::Power::pow(0, 10, 3), away(BO, SpeedBase::Mmm(), 0.5, 0, 2),
                          area(L, &J::LUMBAR), diesAfter(7));
    first->afterHitOff();
    return std::vector<FighterActionSpot>{
        onLabel("HIT", std::move(first)),
        onLabel("HIT2", strike(0, 27, 8, FA, SpeedBase::Mmm(), 0, 0, 3, &J::KNEE_L, XL, 7)),
        onLabel("HIT3", strike(0, 27, 8, FA, SpeedBase::zzz(), -4.5, 0, 1, &J::KNEE_L, XL, 7))};
  };
  {
    FighterActionArgs& a = row(rows, K::MOONSAULT_KICK);
    auto m = Move::move();
    m->addVwhen(Speed::vz(SpeedType::SET, 2), &reachedMoonsaultRise);
    a.move = std::move(m);
    a.spots = somersault();
  }
  {
    // The same motion from the ground: a leap instead of the rise at the pose.
    FighterActionArgs& a = row(rows, K::LAND_MOONSAULT_KICK);
    a.move = launch(4, 2);
    a.trans = landTo(kLand);
    a.spots = somersault();
  }
  {
    FighterActionArgs& a = row(rows, K::GLIDE_PRESS);
    // Landing ends the press only once its motion has reached the landing pose.
    auto t = Trans::trn();
    t->whenPoseOf("ju000").land(kLand).endWhen();
    a.trans = std::move(t);
    a.spots = {
        onLabel("HIT", Hit::hit(fight::Power::pow(30, 6, 6), away(BB, SpeedBase::mmz(), 1, 0, 1),
                                area(HitAreaSize::M_600, &J::ELBOW_L), bounceBack(1, 0, 3), diesAfter(9)))};
  }
}

}  // namespace actions::rows
