/*
 * Builds the small pieces that the later action families are assembled from, and runs those
 * families in order. A section calls row() to put a fresh argument set into its key's slot, then
 * fills it through the returned reference with moves, transitions, flags and spots. Hits are
 * composed from a power, a knockback, an area and a death condition, then wrapped by onLabel or
 * onJudge, which settle when the spot is made. The conditions keep no changing state, so the
 * finished rows can be shared between fighters.
 */
#include "actions/rows/fighter_action_rows_kit.h"

#include <utility>

#include "actions/pieces/markinger.h"
#include "fight/aim/aim_selection_type.h"
#include "fight/aim/aim_state.h"
#include "fight/aim/aim_target_type.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "fight/aim/owner_aim.h"
#include "fight/hits/power.h"
#include "fight/movement/speed_after_hit.h"

namespace actions::rows {

// Sections write by ordinal, so if two of them filled the same key, the later set would replace
// the earlier one.
void laterFamilies(Rows& rows) {
  kicksSlidesAndWeapons(rows);
  shotsAndKickSkills(rows);
  slapsUppercutsAndThrusts(rows);
  aimedKnockbacks(rows);
  swordsAndWhips(rows);
  blastsAndAerials(rows);
  selfEnhancingAndCartwheels(rows);
}

namespace kit {

using fight::Owner;
using Hits::Hit;
using Hits::HitFunction;

// rows must already be sized to cover the key's ordinal, as at() throws otherwise. A second call
// for the same key replaces the stored set, so a reference from the first call must no longer be
// used.
FighterActionArgs& row(Rows& rows, const FighterActionLibraryKey& key) {
  auto args = std::make_shared<FighterActionArgs>();
  // Taken before the move, because the slot holds a pointer to const and args is null afterwards;
  // the object itself stays where it is.
  FighterActionArgs& filled = *args;
  rows.at(static_cast<std::size_t>(key.ordinal())) = std::move(args);
  return filled;
}

bool always(Owner&) {
  return true;
}
bool everyThirdFrame(Owner& o) {
  return o.actionFrame() % 3 == 1;
}

// The move comes back mutable and solely owned, so a caller can add to it before storing it in a
// row, where it becomes shared and const.
std::unique_ptr<fight::Move> fricOnly(const fight::XyFrictionType& type) {
  auto m = fight::Move::move();
  m->fric(type);
  return m;
}
std::unique_ptr<fight::Move> pressMove(double relativeV) {
  auto m = fight::Move::move();
  m->pressMove(relativeV);
  return m;
}
std::unique_ptr<fight::Move> pressMoveFric(double relativeV, const fight::XyFrictionType& type) {
  auto m = pressMove(relativeV);
  m->fric(type);
  return m;
}
std::unique_ptr<fight::Move> launch(double x, double z) {
  auto m = fight::Move::move();
  m->v0xz(x, z, fight::SpeedType::SET, fight::SpeedType::SET);
  return m;
}
std::unique_ptr<fight::Trans> landTo(std::string next) {
  auto t = fight::Trans::trn();
  t->land(std::move(next));
  return t;
}
std::unique_ptr<fight::Trans> stoppedTo(std::string next) {
  auto t = fight::Trans::trn();
  t->stopped(std::move(next));
  return t;
}

std::shared_ptr<const fight::Flag> noLand() {
  return fight::Flag::flag(fight::FlagType::NO_LAND, fight::Flag::always(), fight::Flag::never());
}

std::shared_ptr<const fight::Flag> weaponLeft(std::string weapon) {
  return fight::Flag::flag(fight::FlagType::WEAPON_L_DRAW, fight::Flag::always(), fight::Flag::never(),
                           std::move(weapon));
}

// n is captured by value since the condition runs long after this call. With n = 5 the spot stands
// at frame 5 and dies at 6.
HitFunction diesAfter(std::int32_t n) {
  return HitFunction::func([n](Owner&, const Hits::HitSpotView& spot) { return spot.frame > n; });
}

// With deadFrame = 5 the spot dies at frame 5, one frame sooner than diesAfter(5), so the two are
// not interchangeable with the same number.
HitFunction diesAt(std::int32_t deadFrame) {
  return HitFunction::func(
      [deadFrame](Owner&, const Hits::HitSpotView& spot) { return spot.frame >= deadFrame; });
}

std::shared_ptr<const fight::StaticAway> away(const AwayLevel& level, SpeedBase::Triple bases, double x,
                                              double y, double z) {
  return fight::StaticAway::sAway(level, fight::SpeedWithBase::speed(bases, x, y, z));
}

// The hit is returned non-const so that a caller can still adjust it before handing it to a spot.
std::shared_ptr<Hit> strike(double punch, double kick, double magic, const AwayLevel& level,
                            SpeedBase::Triple bases, double x, double y, double z, const J* joint,
                            const HitAreaSize& size, std::int32_t deadAfter) {
  return Hit::hit(fight::Power::pow(punch, kick, magic), away(level, bases, x, y, z),
                  fight::JointStickAreaCalculator::areaJ(size, joint), diesAfter(deadAfter));
}

fight::SpeedAfterHit bounceBack(double x, double y, double z) {
  return fight::SpeedAfterHit::afterSpeed(SpeedBase::mmz(), x, y, z,
                                          &fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);
}

// judge stays empty, which is what marks the spot as a labelled one; the empty hitSeName leaves
// the sound to the attacker's motion.
FighterActionSpot onLabel(std::string label, std::shared_ptr<const Hit> hit) {
  FighterActionSpot spot;
  spot.hitLabel = std::move(label);
  spot.hit = std::move(hit);
  return spot;
}

// hitLabel keeps its default "HIT" here, but a set judge decides when the spot is made.
FighterActionSpot onJudge(fight::OwnerPred judge, std::string hitSeName, std::shared_ptr<const Hit> hit) {
  FighterActionSpot spot;
  spot.judge = std::move(judge);
  spot.hitSeName = std::move(hitSeName);
  spot.hit = std::move(hit);
  return spot;
}

FighterActionSpot compact(double punch, double kick, double magic, const AwayLevel& level,
                          SpeedBase::Triple bases, double x, double y, double z, const J* joint,
                          const HitAreaSize& size, std::int32_t deadFrame) {
  // The standard hit marker's one hit.
  const auto marker =
      OwnerState::Markinger::hitspot(punch, kick, magic, level, bases, x, y, z, joint, size, deadFrame);
  // The hit is taken out of the ready-made marker and shares its ownership, so it outlives the
  // local marker. The cast gives null if the supplier is not a Hit.
  return onLabel("HIT",
                 std::dynamic_pointer_cast<const Hit>(marker->spotSupplierWithJudges.front()->spotSupplier));
}

namespace {

// True for aim frames 0, 1 and 2; frames 3 and 4 then run without re-aiming, until the condition
// below ends the aim from frame 5.
bool aimOnItsFirstFrames(const fight::AimState& state, const fight::AimOwner&) {
  return state.frame < 3;
}
bool aimPastItsFourthFrame(const fight::AimState& state) {
  return state.frame > 4;
}
// Leaves the ending of the aim to its frame count alone.
bool neverEndsByOwner(const fight::AimOwner&) {
  return false;
}

}  // namespace

std::shared_ptr<const fight::OwnerAim> hostAim(double relV, fight::AimPointFunc aimPos) {
  return fight::OwnerAim::oAim(relV, std::move(aimPos), &aimOnItsFirstFrames, &fight::AimTargetType::HOST,
                               &fight::AimSelectionType::NEAREST, &neverEndsByOwner,
                               {&aimPastItsFourthFrame});
}

std::shared_ptr<const fight::OwnerAimAway> aimedAhead(const AwayLevel& level, double relV, double d, double h,
                                                      std::shared_ptr<const fight::StaticAway> fallback) {
  // The target is the attacker itself (HOST): the point follows its facing.
  fight::AimPointFunc ahead = [d, h](const fight::AimOwner&, const fight::AimOwner& target) {
    // asOwner() may give null; the target is then treated as facing right, so d is added.
    const Owner* owner = target.asOwner();
    const double x = owner && owner->isLeft() ? -d : d;
    // For d = 700 and h = 600, a left-facing attacker landing at (200, 0, 50) gives the point
    // (-500, 0, 650); the depth y is unchanged.
    const arithmetic::Dim3 at = target.ggetLandFixedCoord();
    return arithmetic::Dim3(at.x() + x, at.y(), at.z() + h);
  };
  return fight::OwnerAimAway::oAway(level, fight::AwayChain::EMPTY(), hostAim(relV, std::move(ahead)),
                                    std::move(fallback));
}

}  // namespace kit

}  // namespace actions::rows
