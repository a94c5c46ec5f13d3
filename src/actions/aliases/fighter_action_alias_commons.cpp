// The common-function lists of the aliases: the fighter's basic state
// machine. Each member plays with its own list or shares one of the four
// attack-slot lists of its stance (the `commons` column of
// fighter_action_alias.h). An action's own transitions and movement are merged
// after these, so skills add to this machine without replacing it.
//
// Order matters: state transitions to one target keep the position of the
// first entry that names it and the condition of the last one that counts
// (GUARD's and BEND_BACK's elapsed entries replace their stopped entries), and
// a later control candidate wins a tie (on a finish spot, the finishing push
// of A in the air comes after the plain one).
//
// Sections: conditions | own lists of the states | the four shared lists.
#include <cmath>
#include <memory>
#include <utility>

#include "actions/aliases/action_aliases.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/pieces/dropper.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/movement/move.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/settlement/finish_skill_spot.h"
#include "fight/transitions/trans.h"

namespace actions::detail {

namespace {

using fight::Owner;
using fight::OwnerPred;
using A = ActionAliases;
using List = AliasCommonFunc::List;

// ------------------------------------------------------------ conditions
OwnerPred always() {
  return AliasCommonFunc::alwaysTrue();
}
OwnerPred badge(const fight::BadgeLibraryKey& key) {
  return [&key](Owner& o) { return o.hasBadge(key); };
}
OwnerPred finishOk() {
  return [](Owner& o) { return o.finishSpotOverlap(); };
}
OwnerPred finishNg() {
  return [](Owner& o) { return !o.finishSpotOverlap(); };
}
// The owner's MP is below 30 % of its full MP.
OwnerPred kagami() {
  return [](Owner& o) { return o.mental() < o.mentalMax() * 0.3; };
}
OwnerPred laFrameAtMost(std::int32_t n) {
  return [n](Owner& o) { return o.isLAframeBefore(n); };
}
OwnerPred actFrameAtMost(std::int32_t n) {
  return [n](Owner& o) { return o.isActFrameBefore(n); };
}
OwnerPred landingLow() {
  return [](Owner& o) { return o.spaceState->landingZ <= 0.01; };
}
OwnerPred normalSkillMode() {
  return [](Owner& o) { return !(o.otherState && o.otherState->specialSkillMode); };
}
OwnerPred guardAccum(std::int32_t n) {
  return [n](Owner& o) { return o.guardAccumIsUpper(n); };
}
OwnerPred all(std::initializer_list<OwnerPred> preds) {
  return [ps = std::vector<OwnerPred>(preds)](Owner& o) {
    for (const OwnerPred& p : ps)
      if (!p(o)) return false;
    return true;
  };
}
OwnerPred isLand() {
  return A::IS_LAND();
}
OwnerPred isAir() {
  return A::IS_AIR();
}

// Drops of a defeated fighter: from the down-drop pack at dead-state frames
// 0 and 60, from the dead-drop pack at frame 99; none without a death state.
AliasCommonFunc::Ptr deadDownDropper() {
  auto down = Dropper::DropJudger::dip([](Owner& o) {
    if (!o.deadState) return false;
    const std::int32_t f = o.deadState->frame;
    return f % 60 == 0 && f < 100;
  });
  auto dead = Dropper::DropJudger::dip([](Owner& o) { return o.deadState && o.deadState->frame == 99; });
  return AliasCommonFunc::of(Dropper::dropper(std::move(down), std::move(dead)));
}
// Drops while flying off: the down-drop pack whenever the owner frame is a
// multiple of 60; never the dead-drop pack.
AliasCommonFunc::Ptr awayDropper() {
  auto down = Dropper::DropJudger::dip([](Owner& o) { return o.frame % 60 == 0; });
  auto dead = Dropper::DropJudger::dip([](Owner&) { return false; });
  return AliasCommonFunc::of(Dropper::dropper(std::move(down), std::move(dead)));
}

// ------------------------------------------------------------ own lists
List standOrWalk(bool walk) {
  List l{
      A::landingZis(-1, always()),         A::landOnlyOr("AIR", always()),
      A::dashableWhen(always()),           A::standCartwheelWhen(badge(fight::BadgeLibraryKey::CARTWHEEL)),
      A::jumpableWhen(always()),           A::standAttackableWhen(finishNg()),
      A::finishAttackableWhen(finishOk()), A::movableWhen(1.5, always()),
  };
  l.push_back(walk ? A::stoppedTo("STAND", always()) : A::pressUdfbTo("WALK", always()));
  return l;
}

List run() {
  return {A::landingZis(-1, always()),
          A::landOnlyOr("RUN_AIR", always()),
          A::initialDash(3, always()),
          A::jumpableWhen(always()),
          A::dashCartwheelWhen(badge(fight::BadgeLibraryKey::CARTWHEEL)),
          A::dashAttackable(finishNg()),
          A::dashFinishAttackableWhen(finishOk()),
          A::movableUD(1.5, always()),
          A::fricXfree(always()),
          A::backTo("STOP", always())};
}

List stop() {
  return {
      A::landingZis(-1, always()),         A::landOnlyOr("AIR", always()), A::standAttackableWhen(finishNg()),
      A::finishAttackableWhen(finishOk()), A::fricStrong(always()),        A::stoppedTo("STAND", always())};
}

List airDash() {
  return {A::landingZis(1, always()),
          A::fricfree(always()),
          A::elapsedTo(12, "RUN_AIR", always()),
          A::initialDash(4, always()),
          A::dashCartwheelWhen(badge(fight::BadgeLibraryKey::CARTWHEEL)),
          A::dashAttackable(always()),
          A::dashFinishAttackableWhen(finishOk()),
          A::movableUD(0.1, always()),
          A::backTo("RUN_AIR", always())};
}

List airDashStop() {
  return {A::landingZis(1, always()),          A::fricfree(always()),
          A::elapsedTo(8, "AIR", always()),    A::standAttackableWhen(finishNg()),
          A::finishAttackableWhen(finishOk()), A::wholeFricStan(always()),
          A::stoppedTo("AIR", always())};
}

List air(bool runAir) {
  const OwnerPred slowX = [](Owner& o) { return std::abs(o.speed().xyz_x) <= 5.0 * fight::Move::V; };
  return {A::landingZis(-1, always()),
          A::airOnlyOr("LAND", always()),
          A::airDashableWhen(badge(fight::BadgeLibraryKey::STAY_WING)),
          A::hoverable(laFrameAtMost(4)),
          runAir ? A::dashJumpCartwheelWhen(badge(fight::BadgeLibraryKey::CARTWHEEL))
                 : A::jumpCartwheelWhen(badge(fight::BadgeLibraryKey::CARTWHEEL)),
          runAir ? A::dashJumpAttackable(always()) : A::jumpAttackable(always()),
          runAir ? A::dashFinishAttackableWhen(finishOk()) : A::finishAttackableWhen(finishOk()),
          A::movableWhen(0.1, slowX)};
}

List land() {
  return {A::landingZis(-1, always()),       A::landOnlyOr("AIR", always()),      A::movableWhen(0, always()),
          A::landAttackable(finishNg()),     A::finishAttackableWhen(finishOk()), A::fricStrong(always()),
          A::elapsedTo(3, "STAND", always())};
}

List down() {
  return {A::landingZis(-1, always()), A::landOnlyOr("AIR", always()), A::fricStrong(always()),
          A::rebagachaElapsedTo(18, "REVERSE", always()), A::HPisUnder(0, "DEAD_DOWN", always())};
}

List deadDown() {
  return {A::landingZis(-1, always()), A::fricStrong(always()), deadDownDropper()};
}

List kagamiList() {
  auto reach = std::make_shared<const Spot::FinishSkillSpotSupplier>(A::FINISH_SKILL_SPOT_AREA);
  return {A::landingZis(-1, always()), A::fricStrong(always()), A::rebagachaElapsedTo(32, "STAND", always()),
          A::createFinishSkillSpot(always(), std::move(reach))};
}

List reverse() {
  return {A::landingZis(-1, always()), A::landOnlyOr("AIR", always()),
          A::pressUdfbTo("REVERSE_SPIN", always()), A::movableWhen(3, always()),
          A::elapsedTo(4, "STAND", always())};
}

List reverseSpin() {
  return {A::landingZis(-1, always()), A::movableWhen(3, [](Owner& o) { return o.isFirstFrameOfAction(); }),
          A::elapsedTo(6, "STAND", always()), A::fricfree(always())};
}

List guard() {
  return {A::landingZis(-1, always()),
          A::fricStrong(always()),
          A::stoppedTo("STAND", always()),
          A::elapsedTo(8, "STAND", always()),
          A::pressUdfbTo("REVERSE_SPIN", guardAccum(8)),
          A::movableWhen(3, guardAccum(8))};
}

List bendBack() {
  return {A::landingZis(-1, always()), A::fricStan(always()), A::stoppedTo("STAND", always()),
          A::rebagachaElapsedTo(5, "STAND", always()), A::tto("KAGAMI", kagami())};
}

List blowOff() {
  return {A::landingZis(-1, always()), A::airOnlyOr("DOWN", always()), A::tto("KAGAMI", kagami()),
          A::HPisUnder(0, "DEAD_AWAY", always())};
}

List finishAway() {
  return {A::landingZis(-1, always()), A::airOnlyOr("DOWN", always()), A::HPisUnder(0, "DEAD_AWAY", always()),
          awayDropper()};
}

// A body thrown away with no HP left dies where it lands, and only there: until then it is still a
// target like every owner on stage, and a blow that catches it in the air throws it up again (its
// knock-back reserves its reaction from any alias), so an opponent's combo may juggle it a while.
List deadAway() {
  return {A::landingZis(-1, always()), A::airOnlyOr("DEAD_DOWN", always()), awayDropper()};
}

List upperSpin() {
  using fight::SpeedType;
  auto forward = fight::Move::move();
  forward->v0xz(2.5, 0.5, SpeedType::SET, SpeedType::SET);
  auto backward = fight::Move::move();
  backward->v0xz(-2.5, 0.5, SpeedType::SET, SpeedType::SET);
  auto toRunAir = fight::Trans::trn();
  toRunAir->elapsed(9, "RUN_AIR");
  return {A::landingZis(-1, always()),
          AliasCommonFunc::withPrePred([](Owner& o) { return o.pressFRONT(); }, std::move(forward)),
          AliasCommonFunc::withPrePred([](Owner& o) { return o.pressBACK(); }, std::move(backward)),
          AliasCommonFunc::withPrePred(always(), std::move(toRunAir)),
          A::fricfree(always()),
          A::gravityRate(0, always())};
}

List cartwheel(bool dash) {
  const std::string air = dash ? "RUN_AIR" : "AIR";
  const std::string ground = dash ? "RUN" : "STAND";
  return {A::fricfree(isLand()),
          A::jumpTo(air, all({isLand(), actFrameAtMost(12), normalSkillMode()})),
          A::jumpTo(air, all({isAir(), laFrameAtMost(3)})),
          A::jumpableWhen(all({isLand(), actFrameAtMost(12), normalSkillMode()})),
          A::actionIsKilledTo(ground, isLand()),
          A::airOnlyOr(ground, all({laFrameAtMost(3), normalSkillMode()})),
          A::actionIsKilledTo(air, isAir())};
}

// ------------------------------------------------------------ shared lists
// Standing (dash: running) attacks: the jump window is 12 (24) action frames.
List skillCommon(bool dash) {
  const std::string air = dash ? "RUN_AIR" : "AIR";
  const std::int32_t bound = dash ? 24 : 12;
  return {A::fricWeakWhen(isLand()),
          A::jumpTo(air, all({isLand(), actFrameAtMost(bound)})),
          A::jumpTo(air, all({isAir(), laFrameAtMost(3), landingLow()})),
          A::jumpableWhen(all({isLand(), actFrameAtMost(bound), landingLow()})),
          A::actionIsKilledTo(dash ? "STOP" : "STAND", isLand()),
          A::actionIsKilledTo(air, isAir())};
}

// Jumping (dash: running-jump) attacks.
List jumpSkillCommon(bool dash) {
  const std::string air = dash ? "RUN_AIR" : "AIR";
  const std::int32_t bound = dash ? 24 : 12;
  return {A::fricWeakWhen(isLand()),
          A::jumpTo(air, all({isLand(), actFrameAtMost(bound)})),
          A::jumpTo(air, all({isAir(), laFrameAtMost(bound), landingLow()})),
          A::jumpableWhen(all({isLand(), actFrameAtMost(bound), landingLow()})),
          A::actionIsKilledTo(air, isLand()),
          A::airOnlyOr("LAND", all({laFrameAtMost(3), landingLow()})),
          A::actionIsKilledTo(air, isAir())};
}

}  // namespace

const AliasCommonLists& aliasCommonLists() {
  static const AliasCommonLists lists = [] {
    AliasCommonLists built;
    auto set = [&built](const FighterActionAlias& alias, List l) {
      built.own[static_cast<std::size_t>(alias.ordinal())] = FighterActionAlias::CommonList(std::move(l));
    };
    using F = FighterActionAlias;
    set(F::INITIAL, {A::elapsedTo(10, "STAND", always())});
    set(F::STAND, standOrWalk(false));
    set(F::WALK, standOrWalk(true));
    set(F::RUN, run());
    set(F::STOP, stop());
    set(F::AIR_DASH, airDash());
    set(F::AIR_DASH_STOP, airDashStop());
    set(F::AIR, air(false));
    set(F::RUN_AIR, air(true));
    set(F::LAND, land());
    set(F::DOWN, down());
    set(F::DEAD_DOWN, deadDown());
    set(F::KAGAMI, kagamiList());
    set(F::REVERSE, reverse());
    set(F::REVERSE_SPIN, reverseSpin());
    set(F::GUARD, guard());
    set(F::BEND_BACK, bendBack());
    set(F::BLOW_OFF, blowOff());
    set(F::FINISH_AWAY, finishAway());
    set(F::DEAD_AWAY, deadAway());
    set(F::UPPER_SPIN, upperSpin());
    set(F::CARTWHEEL_STAND, cartwheel(false));
    set(F::CARTWHEEL_DASH, cartwheel(true));
    built.STAND_SKILL_COMMON = FighterActionAlias::CommonList(skillCommon(false));
    built.DASH_SKILL_COMMON = FighterActionAlias::CommonList(skillCommon(true));
    built.JUMP_SKILL_COMMON = FighterActionAlias::CommonList(jumpSkillCommon(false));
    built.DASH_JUMP_SKILL_COMMON = FighterActionAlias::CommonList(jumpSkillCommon(true));
    return built;
  }();
  return lists;
}

}  // namespace actions::detail
