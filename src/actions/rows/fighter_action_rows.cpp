#include "actions/rows/fighter_action_rows.h"

#include "actions/rows/fighter_action_rows_kit.h"

#include <string>
#include <utility>

#include "body/joint_library.h"
#include "core/per_boot.h"
#include "fight/aim/aim_selection_type.h"
#include "fight/aim/aim_state.h"
#include "fight/aim/aim_target_type.h"
#include "fight/hits/away.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "fight/aim/owner_aim.h"
#include "fight/hits/power.h"
#include "fight/movement/space_state.h"
#include "fight/movement/speed.h"
#include "fight/movement/speed_after_hit.h"
#include "motion/effect_creator.h"

namespace actions {

namespace {

// The row families' builders and names (fighter_action_rows_kit.h).
using namespace rows::kit;
using fight::FlagType;
using fight::SpeedWithBase;
using Hits::Hit;
using Hits::HitFunction;
using Rows = std::vector<std::shared_ptr<const FighterActionArgs>>;

// Next actions given by alias name.
constexpr const char* kStand = "STAND";
using rows::kit::kLand;
constexpr const char* kUpperSpin = "UPPER_SPIN";

// The rows' conditions: small stateless functions, one per use.
bool withinHoverFrames(Owner& o) {
  return o.isLAframeBefore(64);
}
bool reachedOverHeadTop(Owner& o) {
  return o.motionChangedAndMatchPose("over_head_013");
}
bool reachedOverHeadLift(Owner& o) {
  return o.motionChangedAndMatchPose("over_head_011");
}

std::shared_ptr<const FighterActionArgs> args(std::unique_ptr<Move> move,
                                              std::unique_ptr<Trans> trans = nullptr) {
  auto a = std::make_shared<FighterActionArgs>();
  a->move = std::move(move);
  a->trans = std::move(trans);
  return a;
}
std::shared_ptr<const FighterActionArgs> args(std::unique_ptr<Trans> trans) {
  return args(nullptr, std::move(trans));
}

// The own hit sounds of the spinning and hand attacks.
constexpr const char* kSeSpinAttack = "se_hit_spin_attack";
constexpr const char* kSeSplashSpin = "se_hit_splash_spin";
constexpr const char* kSeDenjiyudoSpin = "se_hit_denjiyudo_spin";
constexpr const char* kSeBallerinaSpin = "se_hit_ballerina_spin";
constexpr const char* kSeAbsorption = "se_hit_absorption";

// Action-frame judges.
bool everySecondFrame(Owner& o) {
  return o.actionFrame() % 2 == 1;
}
bool everyThirdFrameUntilSeven(Owner& o) {
  return o.isActFrameBefore(7) && o.actionFrame() % 3 == 1;
}

// The aims of the aimed knockbacks: toward a point D ahead of the attacker
// (the aim's target, HOST) and 400 above its landing position, re-chosen on
// the aim's first frames, ending after its fourth.
arithmetic::Dim3 aheadOf(const fight::AimOwner& target, double d) {
  const Owner* owner = target.asOwner();
  const double x = owner && owner->isLeft() ? -d : d;
  const arithmetic::Dim3 at = target.ggetLandFixedCoord();
  return arithmetic::Dim3(at.x() + x, at.y(), at.z() + 400);
}
arithmetic::Dim3 ahead300(const fight::AimOwner&, const fight::AimOwner& target) {
  return aheadOf(target, 300);
}
arithmetic::Dim3 ahead800(const fight::AimOwner&, const fight::AimOwner& target) {
  return aheadOf(target, 800);
}
// The wings' weak continuous hit around the waist, one spot every third frame.
FighterActionSpot wingSpot() {
  return onJudge(
      &everyThirdFrame, "",
      strike(1, 1, 1, AwayLevel::BEND_BACK, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, HitAreaSize::M_600, 2));
}

// A row's arguments with more pieces; the rows are shared, so the row is
// replaced by a changed copy.
template <class F>
void amend(Rows& rows, const K& key, F change) {
  auto& slot = rows[key.ordinal()];
  auto a = std::make_shared<FighterActionArgs>(*slot);
  change(*a);
  slot = std::move(a);
}

// A flag raised in every frame of the action: it applies always and never ends.
std::shared_ptr<const fight::OptionPack> heldFlag(const FlagType& type) {
  return fight::OptionPack::options({fight::Flag::flag(type, fight::Flag::always(), fight::Flag::never())});
}
void holdFlag(Rows& rows, const FlagType& type, std::initializer_list<const K*> keys) {
  for (const K* key : keys)
    amend(rows, *key, [&type](FighterActionArgs& a) { a.optionPack = heldFlag(type); });
}

// The screw's switch to the hover: falling at half the move speed or faster.
bool fallingAtHalfTheMoveSpeed(Owner& o) {
  return o.spaceState->v.xyz_z <= -0.5 * Move::V;
}

// The spins end at a fixed action frame (unless a landing ends them first).
bool fromActionFrame10(Owner& o) {
  return o.isActFrameAfter(10);
}
bool fromActionFrame6(Owner& o) {
  return o.isActFrameAfter(6);
}
bool fromActionFrame8(Owner& o) {
  return o.isActFrameAfter(8);
}

// An action that fires no particle effect of its own.
std::shared_ptr<const Aura::EffectCreatorPack> noEffects() {
  return std::make_shared<const Aura::EffectCreatorPack>();
}

std::shared_ptr<FighterActionArgs> withSpots(std::shared_ptr<const FighterActionArgs> base,
                                             std::vector<FighterActionSpot> spots) {
  auto a = std::make_shared<FighterActionArgs>(*base);
  a->spots = std::move(spots);
  return a;
}

// ------------------------------------------------------------ movement, wings and reactions
void movementWingsAndReactions(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  {
    auto m = Move::move();
    m->gravityRate(0.8, &withinHoverFrames);
    rows[K::HOVER_WING.ordinal()] = args(std::move(m));
  }
  {
    // The dash starts level: no vertical speed while the action is in its first frames.
    auto m = Move::move();
    m->gravityRate(0.1, &always).addV0(Speed::vz(SpeedType::SET, 0));
    rows[K::AIR_DASH_WING.ordinal()] = args(std::move(m));
    auto boy = Move::move();
    boy->gravityRate(0.1, &always).addV0(Speed::vz(SpeedType::SET, 0));
    rows[K::AIR_DASH_WING_BOY.ordinal()] = args(std::move(boy));
  }
  {
    auto m = Move::move();
    m->gravityRate(0.1, &always);
    rows[K::AIR_DASH_STOP_WING.ordinal()] = args(std::move(m));
  }
  {
    // A blown-off fighter mashes its way out: every way out waits for the mash count.
    auto t = Trans::trn();
    t->whenRebagachaElapsed(12)
        .chargingFront(6, kUpperSpin)
        .chargingBack(6, kUpperSpin)
        .ff(kUpperSpin)
        .bb(kUpperSpin);
    rows[K::SPINNABLE_BLOW_OFF.ordinal()] = args(std::move(t));
  }
  // Wings show for the whole of the winged dash, its stop and the hover; the rising screw has none.
  holdFlag(rows, FlagType::WINGDRAW,
           {&K::HOVER_WING, &K::AIR_DASH_WING, &K::AIR_DASH_WING_BOY, &K::AIR_DASH_STOP_WING});
  // The screw keeps its alias and skill when it turns into the hover; the hover has no way back.
  amend(rows, K::SCREW_TO_HOVER_WING, [](FighterActionArgs& a) {
    a.switcher = fight::Switcher::switcher(&fallingAtHalfTheMoveSpeed, std::string(K::HOVER_WING.name()));
  });
  // Nothing hits a fighter lying dead or spinning back to its feet.
  holdFlag(rows, FlagType::MUTEKI, {&K::DEAD_DOWN, &K::REVERSE_SPIN});
  // A finishing blow's victim drops by its alias's rules only.
  amend(rows, K::FINISH_AWAY, [](FighterActionArgs& a) { a.dropper = Dropper::dropper(); });
}

// ------------------------------------------------------------ normal attacks and guard
void normalAttacksAndGuard(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::PUNCH.ordinal()] = args(pressMoveFric(0.32, XyFrictionType::STANDARD));
  rows[K::DASH_PUNCH.ordinal()] = args(stoppedTo(kStand));
  rows[K::DASH_JUMP_PUNCH.ordinal()] = args(landTo(kLand));
  // No friction given: the new move's default ground friction stays.
  rows[K::KICK.ordinal()] = args(pressMove(0.15));
  rows[K::DASH_KICK.ordinal()] = args(stoppedTo(kStand));
  rows[K::DASH_JUMP_KICK.ordinal()] = args(landTo(kLand));
  // Every normal attack but the dash-jump ones, which land out of themselves, holds the fighter up.
  holdFlag(rows, FlagType::NO_LAND,
           {&K::PUNCH, &K::DASH_PUNCH, &K::JUMP_PUNCH, &K::KICK, &K::DASH_KICK, &K::JUMP_KICK,
            &K::FINISH_PUNCH, &K::FINISH_KICK});
}

// ------------------------------------------------------------ skill attacks
void skillAttacks(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::BURNING_ARROW.ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  {
    // The overhead kick rises only in the frames its motion reaches the two lifting poses.
    auto m = Move::move();
    m->addVwhen(Speed::vz(SpeedType::SET, 1.5), &reachedOverHeadTop)
        .addVwhen(Speed::vz(SpeedType::ADD, 1.8), &reachedOverHeadLift);
    rows[K::OVER_HEAD.ordinal()] = args(std::move(m));
  }
  rows[K::SPIN_ATTACK.ordinal()] = args(launch(3.7, 2), landTo(kLand));
  rows[K::SPLASH_SPIN.ordinal()] = args(launch(4.3, 2.2), landTo(kLand));
  rows[K::DENJIYUDO_SPIN.ordinal()] = args(launch(4, 2), landTo(kLand));
  {
    auto m = fricOnly(XyFrictionType::VERY_WEAK);
    m->v0x(0.3);
    rows[K::SACRED_RUSH.ordinal()] = args(std::move(m));
  }
  rows[K::BALLERINA_SPIN.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::X_FREE));
  rows[K::ABSORPTION.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::VERY_WEAK));
  rows[K::CLAW.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::VERY_WEAK));
  // The spins and the screw may land; every other skill attack holds the fighter up.
  holdFlag(rows, FlagType::NO_LAND,
           {&K::BURNING_ARROW, &K::OVER_HEAD, &K::SACRED_RUSH, &K::DARK_RUSH, &K::BALLERINA_SPIN,
            &K::ABSORPTION, &K::CLAW});
  amend(rows, K::OVER_HEAD, [](FighterActionArgs& a) { a.effectOfAction = noEffects(); });
  amend(rows, K::SPIN_ATTACK,
        [](FighterActionArgs& a) { a.killer = fight::Killer::killer({&fromActionFrame10}); });
  amend(rows, K::SPLASH_SPIN,
        [](FighterActionArgs& a) { a.killer = fight::Killer::killer({&fromActionFrame6}); });
  amend(rows, K::DENJIYUDO_SPIN,
        [](FighterActionArgs& a) { a.killer = fight::Killer::killer({&fromActionFrame8}); });
}

// ------------------------------------------------------------ rush strikes
void rushStrikes(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::MACH_PUNCH.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::STANDARD));
  rows[K::WATER_MACH_PUNCH.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::WEAK));
  // No friction given: the new move's default ground friction stays.
  rows[K::MACH_KICK.ordinal()] = args(pressMove(0.2));
  rows[K::FIRE_MACH_KICK.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::WEAK));
  rows[K::BREAK_SHOT.ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  rows[K::FLOST_BITE.ordinal()] = args(fricOnly(XyFrictionType::WEAK));
  holdFlag(rows, FlagType::NO_LAND,
           {&K::MACH_PUNCH, &K::WATER_MACH_PUNCH, &K::MACH_KICK, &K::FIRE_MACH_KICK, &K::BREAK_SHOT,
            &K::FLOST_BITE});
  amend(rows, K::MACH_PUNCH, [](FighterActionArgs& a) { a.effectOfAction = noEffects(); });
}

// ------------------------------------------------------------ throws and releases
void throwsAndReleases(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  for (const K* key : {&K::THUNDER_BALL_THROW, &K::WATER_BALL_THROW, &K::SAKURA_LEAF_BLOW, &K::TORNADO_TRAP,
                       &K::TEMPTATION_THROW, &K::SHOOTING_STAR})
    rows[key->ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  // BOMB_THROW has no move: the thrower keeps whatever the alias gives it.
  rows[K::LAND_BOMB_THROW.ordinal()] = args(launch(1, 4.2));
  {
    // Landing ends the throw only once its motion has reached the landing pose.
    auto t = Trans::trn();
    t->whenPoseOf("ju000").land(kLand).endWhen();
    rows[K::CRYSTAL_SCALL.ordinal()] = args(fricOnly(XyFrictionType::STANDARD), std::move(t));
  }
  rows[K::LAND_CRYSTAL_SCALL.ordinal()] = args(launch(1, 4));
  holdFlag(rows, FlagType::NO_LAND,
           {&K::THUNDER_BALL_THROW, &K::WATER_BALL_THROW, &K::BOMB_THROW, &K::LAND_BOMB_THROW,
            &K::SAKURA_LEAF_BLOW, &K::TORNADO_TRAP, &K::TEMPTATION_THROW, &K::SHOOTING_STAR,
            &K::CRYSTAL_SCALL, &K::LAND_CRYSTAL_SCALL});
}

void addSpots(Rows& rows, const K& key, std::vector<FighterActionSpot> spots) {
  auto& slot = rows[key.ordinal()];
  slot = withSpots(slot, std::move(spots));
}

// ------------------------------------------------------------ hit spots by family
void wingSpots(Rows& rows) {
  for (const K* key : {&K::HOVER_WING, &K::AIR_DASH_WING, &K::AIR_DASH_WING_BOY, &K::AIR_DASH_STOP_WING,
                       &K::SCREW_TO_HOVER_WING})
    addSpots(rows, *key, {wingSpot()});
}

void normalAttackSpots(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const HitAreaSize* M = &HitAreaSize::M_600;  // the default size
  addSpots(rows, K::PUNCH,
           {compact(30, 0, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, HitAreaSize::M_600, 2)});
  addSpots(rows, K::DASH_PUNCH,
           {onLabel("HIT", strike(40, 0, 0, BO, SpeedBase::zzz(), 3, 0, 2, &J::ELBOW_L, *M, 31))});
  addSpots(rows, K::JUMP_PUNCH,
           {onLabel("HIT", strike(30, 0, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, *M, 31))});
  addSpots(rows, K::DASH_JUMP_PUNCH,
           {onLabel("HIT", strike(45, 0, 0, BO, SpeedBase::zzz(), 3, 0, 1.5, &J::LUMBAR, *M, 31))});
  addSpots(rows, K::KICK,
           {onLabel("HIT",
                    strike(0, 40, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::KNEE_R, HitAreaSize::L_800, 31))});
  addSpots(rows, K::DASH_KICK,
           {onLabel("HIT", strike(0, 45, 0, BO, SpeedBase::zzz(), 3, 0, 3, &J::KNEE_L, *M, 31))});
  addSpots(rows, K::JUMP_KICK,
           {onLabel("HIT",
                    strike(0, 40, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::KNEE_R, HitAreaSize::L_800, 31))});
  addSpots(rows, K::DASH_JUMP_KICK,
           {onLabel("HIT", strike(0, 45, 0, BO, SpeedBase::zzz(), 5, 0, 2, &J::KNEE_L, *M, 31))});
  addSpots(rows, K::FINISH_PUNCH,
           {onLabel("HIT", strike(55, 0, 0, AwayLevel::FINISH_AWAY, SpeedBase::zzz(), 5, 0, 2, &J::ELBOW_L,
                                  HitAreaSize::L_800, 3))});
  addSpots(
      rows, K::FINISH_KICK,
      {onLabel("HIT", strike(0, 60, 0, BO, SpeedBase::zzz(), 4, 0, 4, &J::KNEE_R, HitAreaSize::L_800, 3))});
}

// An aimed knockback toward the attacker, with its fallback when no target is found.
std::shared_ptr<const fight::OwnerAimAway> aimedAway(const AwayLevel& level, double relV,
                                                     fight::AimPointFunc aimPos, SpeedBase::Triple bases,
                                                     double x, double y, double z) {
  return fight::OwnerAimAway::oAway(level, fight::AwayChain::EMPTY(), hostAim(relV, std::move(aimPos)),
                                    SpeedWithBase::speed(bases, x, y, z));
}

void skillAttackSpots(Rows& rows) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& M = HitAreaSize::M_600;
  const auto& L = HitAreaSize::L_800;
  const auto& LL = HitAreaSize::LL_1000;
  {
    auto first =
        Hit::hit(fight::Power::pow(0, 10, 8), aimedAway(BO, 4, &ahead300, SpeedBase::Mmm(), 0.5, 0, 2),
                 fight::JointStickAreaCalculator::areaJ(L, &J::LUMBAR), diesAfter(7));
    first->afterHitOff();
    addSpots(
        rows, K::OVER_HEAD,
        {onLabel("HIT", first), onLabel("HIT2", strike(0, 30, 30, AwayLevel::FINISH_AWAY, SpeedBase::zzz(), 4,
                                                       0, 1, &J::KNEE_L, HitAreaSize::XL_1200, 7))});
  }
  addSpots(rows, K::SPIN_ATTACK,
           {onJudge(&everyThirdFrame, kSeSpinAttack,
                    strike(3, 3, 2, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, M, 2))});
  addSpots(rows, K::SPLASH_SPIN,
           {onJudge(&everySecondFrame, kSeSplashSpin,
                    strike(4, 4, 2, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, M, 2))});
  addSpots(rows, K::DENJIYUDO_SPIN,
           {onJudge(&everySecondFrame, kSeDenjiyudoSpin,
                    strike(4, 4, 2, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, M, 1))});
  addSpots(rows, K::SACRED_RUSH,
           {onLabel("HIT", strike(0, 0, 0, BO, SpeedBase::mzz(), 1, 0, 1, &J::ELBOW_L, L, 1)),
            onLabel("HIT2", strike(12, 0, 8, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, L, 1)),
            onLabel("HIT3", strike(0, 30, 15, BO, SpeedBase::mmm(), 4.5, 0, 2.5, &J::ELBOW_L, LL, 1))});
  addSpots(
      rows, K::DARK_RUSH,
      {onJudge(&everyThirdFrame, "", strike(0, 8, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, M, 2))});
  addSpots(rows, K::BALLERINA_SPIN,
           {onJudge(&everyThirdFrame, kSeBallerinaSpin,
                    strike(0, 8.5, 2, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, L, 2))});
  {
    auto drain = [](double punch, double kick, double magic) {
      return Hit::hit(fight::Power::pow(punch, kick, magic),
                      aimedAway(AwayLevel::BEND_BACK, 2.5, &ahead800, SpeedBase::mmm(), 0.75, 0, 1),
                      fight::JointStickAreaCalculator::areaJ(HitAreaSize::L_800, &J::ELBOW_L),
                      Hits::HitHealing(40), diesAfter(2));
    };
    addSpots(rows, K::ABSORPTION,
             {onJudge(&everyThirdFrameUntilSeven, kSeAbsorption, drain(3.5, 0, 1.5)),
              onLabel("HIT2", drain(20, 0, 21))});
  }
  addSpots(rows, K::CLAW,
           {onLabel("HIT2", Hit::hit(fight::Power::pow(4, 0, 4),
                                     aimedAway(BB, 2.5, &ahead800, SpeedBase::mmm(), 0.25, 0, 1),
                                     fight::JointStickAreaCalculator::areaJ(L, &J::LUMBAR), diesAfter(2))),
            onLabel("HIT", strike(40, 0, 30, BO, SpeedBase::mmm(), 4.5, 0, 2, &J::ELBOW_R, LL, 2))});
  addSpots(rows, K::SCREW,
           {onJudge(&everyThirdFrame, "",
                    strike(0.3, 0.3, 0.3, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::LUMBAR, M, 2))});
}

void rushStrikeSpots(Rows& rows, const Aura::AuraContext* aura) {
  const auto& BB = AwayLevel::BEND_BACK;
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& L = HitAreaSize::L_800;
  addSpots(rows, K::MACH_PUNCH,
           {onLabel("HIT", strike(18, 0, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, L, 1))});
  addSpots(rows, K::WATER_MACH_PUNCH,
           {onLabel("HIT", strike(11, 0, 4, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::ELBOW_L, L, 1)),
            onLabel("HIT2", strike(24, 0, 8, BO, SpeedBase::mmm(), 2, 0, 3, &J::ELBOW_L, L, 1))});
  addSpots(rows, K::MACH_KICK,
           {onLabel("HIT", strike(0, 20.3, 0, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::KNEE_R, L, 1))});
  addSpots(rows, K::FIRE_MACH_KICK,
           {onLabel("HIT", strike(0, 12, 5, BB, SpeedBase::mmm(), 0.25, 0, 1, &J::KNEE_R, L, 1)),
            onLabel("HIT2", strike(0, 26, 10, BO, SpeedBase::zzz(), 3, 0, 3, &J::KNEE_R, L, 3))});
  addSpots(rows, K::BREAK_SHOT,
           {onLabel("HIT", strike(20, 0, 5, BO, SpeedBase::mzz(), 1, 0, 1, &J::LUMBAR, L, 1)),
            onLabel("HIT2", strike(40, 0, 10, BO, SpeedBase::mzz(), 2, 0, 2, &J::ELBOW_L, L, 1))});
  auto freezing = [aura](double punch, double kick, double magic, double x, double z) {
    return Hit::hit(
        fight::Power::pow(punch, kick, magic), away(AwayLevel::BLOW_OFF, SpeedBase::mzz(), x, 0, z),
        fight::JointStickAreaCalculator::areaJ(HitAreaSize::L_800, &J::NECK), diesAfter(7),
        Aura::EffectCreatorPack::ecs(Aura::EffectCreator::eat("FREEZE", true, &J::LUMBAR, 1, aura)));
  };
  addSpots(
      rows, K::FLOST_BITE,
      {onLabel("HIT2", strike(0, 0, 0, BO, SpeedBase::mzz(), 1, 0, 1, &J::ELBOW_L, HitAreaSize::M_600, 1)),
       onLabel("HIT", freezing(5, 5, 29, 1, 1.5)), onLabel("HIT3", freezing(15, 0, 30, 3, 2))});
}

void throwSpots(Rows& rows) {
  const auto& BO = AwayLevel::BLOW_OFF;
  const auto& L = HitAreaSize::L_800;
  addSpots(rows, K::THUNDER_BALL_THROW,
           {onLabel("HIT", strike(2, 2, 2, BO, SpeedBase::mzz(), 1, 0, 1, &J::LUMBAR, L, 1)),
            onLabel("HIT2", strike(2, 2, 2, BO, SpeedBase::mzz(), 2, 0, 2, &J::ELBOW_L, L, 1))});
  addSpots(rows, K::WATER_BALL_THROW,
           {onLabel("HIT", strike(5, 5, 5, BO, SpeedBase::mzz(), 2, 0, 2, &J::ELBOW_R, L, 2))});
  // The bomb and crystal throws bounce the thrower back off a landed hit.
  auto bomb = [] {
    return Hit::hit(fight::Power::pow(3, 3, 3), away(AwayLevel::BLOW_OFF, SpeedBase::mzz(), 4, 0, 1.5),
                    fight::JointStickAreaCalculator::areaJ(HitAreaSize::M_600, &J::ELBOW_L),
                    bounceBack(1, 0, 3), diesAfter(9));
  };
  auto landBlast = [] {
    return Hit::hit(fight::Power::pow(3, 3, 3), away(AwayLevel::BLOW_OFF, SpeedBase::mzz(), 4, 0, 2.5),
                    fight::JointStickAreaCalculator::areaJ(HitAreaSize::LL_1000, &J::LUMBAR),
                    bounceBack(1, 0, 3), diesAfter(9));
  };
  addSpots(rows, K::BOMB_THROW, {onLabel("HIT", bomb())});
  addSpots(rows, K::LAND_BOMB_THROW, {onLabel("HIT2", landBlast()), onLabel("HIT", bomb())});
  for (const K* key : {&K::SAKURA_LEAF_BLOW, &K::TORNADO_TRAP})
    addSpots(rows, *key, {onLabel("HIT", strike(3, 3, 3, BO, SpeedBase::mzz(), 2, 0, 2, &J::ELBOW_R, L, 2))});
  for (const K* key : {&K::TEMPTATION_THROW, &K::SHOOTING_STAR})
    addSpots(rows, *key, {onLabel("HIT", strike(3, 1, 1, BO, SpeedBase::mzz(), 2, 0, 2, &J::LUMBAR, L, 3))});
  addSpots(rows, K::CRYSTAL_SCALL, {onLabel("HIT", bomb())});
  addSpots(rows, K::LAND_CRYSTAL_SCALL, {onLabel("HIT2", landBlast()), onLabel("HIT", bomb())});
}

// Every row written with spots gets the marker that lays them; the row's
// arguments are shared, so a row with spots is replaced by a copy that has both.
void layMarkers(Rows& rows, const Aura::AuraContext* sounds) {
  for (auto& slot : rows) {
    if (slot->spots.empty() || slot->markinger) continue;
    auto a = std::make_shared<FighterActionArgs>(*slot);
    a->markinger = markingerOf(a->spots, sounds);
    slot = std::move(a);
  }
}

}  // namespace

std::shared_ptr<const OwnerState::Markinger> markingerOf(const std::vector<FighterActionSpot>& spots,
                                                         const Aura::AuraContext* sounds) {
  using OwnerState::SpotSupplierWithJudge;
  if (spots.empty()) return nullptr;
  auto marker = std::make_shared<OwnerState::Markinger>();
  for (const FighterActionSpot& spot : spots) {
    if (!spot.judge) {
      marker->spotSupplierWithJudges.push_back(SpotSupplierWithJudge::hitspot(spot.hitLabel, spot.hit));
    } else if (spot.hitSeName.empty()) {
      marker->spotSupplierWithJudges.push_back(SpotSupplierWithJudge::hitspot(spot.judge, spot.hit));
    } else {
      marker->spotSupplierWithJudges.push_back(
          SpotSupplierWithJudge::hitspot(spot.judge, spot.hitSeName, spot.hit, sounds));
    }
  }
  return marker;
}

FighterActionRows::FighterActionRows(const Aura::AuraContext* aura) {
  const auto empty = std::make_shared<const FighterActionArgs>();
  byOrdinal_.assign(K::memberCount(), empty);
  movementWingsAndReactions(byOrdinal_);
  normalAttacksAndGuard(byOrdinal_);
  skillAttacks(byOrdinal_);
  rushStrikes(byOrdinal_);
  throwsAndReleases(byOrdinal_);
  wingSpots(byOrdinal_);
  normalAttackSpots(byOrdinal_);
  skillAttackSpots(byOrdinal_);
  rushStrikeSpots(byOrdinal_, aura);
  throwSpots(byOrdinal_);
  // Kicks and slides to cartwheels: each family in its own file.
  rows::laterFamilies(byOrdinal_);
  // Last, once every section has written its rows.
  layMarkers(byOrdinal_, aura);
}

const FighterActionRows& FighterActionRows::current(const Aura::AuraContext* aura) {
  struct PerBootRows {
    std::unique_ptr<FighterActionRows> rows;
  };
  std::unique_ptr<FighterActionRows>& rows = core::PerBoot::current().get<PerBootRows>().rows;
  if (!rows) rows = std::make_unique<FighterActionRows>(aura);
  return *rows;
}

const std::shared_ptr<const FighterActionArgs>& FighterActionRows::of(
    const FighterActionLibraryKey* key) const {
  return byOrdinal_.at(static_cast<std::size_t>(key->ordinal()));
}

}  // namespace actions
