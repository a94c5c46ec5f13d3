/*
 * Builds the pairs of spot supplier, judge and sound that make up a marker, and answers the
 * questions a running state puts to them. The pair builders all end in spot(), differing only in
 * the predicate and sound function they hand it. Each frame SpotSupplierState calls judge() first
 * and, only if it holds, hitSe() for the sound of the spot it creates. Both take the owner from
 * the judge object, which is null for a field item, so every path here has to cope with a missing
 * owner.
 */
#include "actions/pieces/markinger.h"

#include <utility>

#include "fight/hits/away.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/owner/owner.h"
#include "motion/aura_context.h"

namespace OwnerState {

SpotSupplierWithJudge::SpotSupplierWithJudge(std::shared_ptr<const Hits::SpotSupplier> supplier,
                                             fight::OwnerPred judgePred, HitSeSupplier hitSeSupplier)
    : SpotSupplierWithJudgeIF(std::move(supplier)),
      judgePred(std::move(judgePred)),
      hitSeSupplier(std::move(hitSeSupplier)) {}

bool SpotSupplierWithJudge::judge(const JudgeObject& judgeObject) const {
  // An empty predicate is tested before the owner, so unconditional pairs hold even when the judge
  // object is empty.
  if (!judgePred) return true;
  return judgeObject.owner != nullptr && judgePred(*judgeObject.owner);
}

const sys::KelvaneSoundFP* SpotSupplierWithJudge::hitSe(const JudgeObject& judgeObject) const {
  // The owner is passed on unchecked, so a sound function must accept null; a pair without a sound
  // function is silent.
  return hitSeSupplier ? hitSeSupplier(judgeObject.owner) : nullptr;
}

namespace {
const sys::KelvaneSoundFP* ownersHitSe(fight::Owner* o) {
  return o ? o->hitSe() : nullptr;
}
}  // namespace

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::spot(fight::OwnerPred judgePred,
                                                       HitSeSupplier hitSeSupplier,
                                                       std::shared_ptr<const Hits::SpotSupplier> hit) {
  return std::make_shared<SpotSupplierWithJudge>(std::move(hit), std::move(judgePred),
                                                 std::move(hitSeSupplier));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::hitspot(fight::OwnerPred judgePred,
                                                          std::shared_ptr<const Hits::SpotSupplier> hit) {
  return spot(std::move(judgePred), &ownersHitSe, std::move(hit));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::hitspot(fight::OwnerPred judgePred, std::string hitSeName,
                                                          std::shared_ptr<const Hits::SpotSupplier> hit,
                                                          const Aura::AuraContext* sounds) {
  return spot(
      std::move(judgePred),
      [name = std::move(hitSeName), sounds](fight::Owner*) -> const sys::KelvaneSoundFP* {
        // The name is owned by the closure, but the catalogue is held as a bare pointer and must
        // outlive the pair.
        return sounds ? sounds->soundOf(name) : nullptr;
      },
      std::move(hit));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::hitspot(std::string hitLabel,
                                                          std::shared_ptr<const Hits::SpotSupplier> hit) {
  return hitspot(
      [hitLabel = std::move(hitLabel)](fight::Owner& o) { return o.hitLabelChangedAndMatch(hitLabel); },
      std::move(hit));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::hitspot(std::shared_ptr<const Hits::SpotSupplier> hit) {
  return hitspot(std::string("HIT"), std::move(hit));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::hitspotWhenHostPoseIs(
    std::string hostPoseName, std::shared_ptr<const Hits::SpotSupplier> hit) {
  return hitspot(
      [pose = std::move(hostPoseName)](fight::Owner& o) {
        // The host is tested before it is dereferenced, so an owner without one just makes the
        // judge fail for that frame.
        return o.hasHost() && o.host != nullptr && o.host->motionChangedAndMatchPose(pose);
      },
      std::move(hit));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::finishSkillSpot(
    std::shared_ptr<const Hits::SpotSupplier> supplier) {
  // With no predicate and a cap of 0, this pair would create a spot every frame its state runs; a
  // caller wanting fewer sets a cap on the returned pair.
  return spot(nullptr, nullptr, std::move(supplier));
}

SpotSupplierWithJudge::Ptr SpotSupplierWithJudge::itemSpot(std::shared_ptr<const Hits::SpotSupplier> supplier,
                                                           const sys::KelvaneSoundFP* fieldGetSe) {
  // The sound is fixed when the pair is built and the owner ignored, since a field item's judge
  // object has none; a null sound gives a silent spot.
  return spot(
      nullptr, [fieldGetSe](fight::Owner*) { return fieldGetSe; }, std::move(supplier));
}

const Markinger& Markinger::EMPTY() {
  static const Markinger empty;
  return empty;
}

// Assembles the hit from the inside out: power, knockback, area and end-of-life test go into one
// shared Hit, which then becomes the supplier of a single label-judged pair.
std::unique_ptr<Markinger> Markinger::hitspot(std::string hitLabel, double punch, double kick, double magic,
                                              const fight::AwayLevel& awayLevel,
                                              fight::SpeedBase::Triple speedBases, double x, double y,
                                              double z, const body::JointLibraryKey* joint,
                                              const fight::HitAreaSize& hitAreaSize, std::int32_t deadFrame) {
  const fight::Power power = fight::Power::pow(punch, kick, magic);
  auto away = fight::StaticAway::sAway(awayLevel, fight::SpeedWithBase::speed(speedBases, x, y, z));
  auto area = fight::JointStickAreaCalculator::areaJ(hitAreaSize, joint);
  auto function = Hits::HitFunction::func(
      [deadFrame](fight::Owner&, const Hits::HitSpotView& spot) { return spot.frame >= deadFrame; });
  std::shared_ptr<const Hits::Hit> hit =
      Hits::Hit::hit(power, std::move(away), std::move(area), std::move(function));
  return markinger(SpotSupplierWithJudge::hitspot(std::move(hitLabel), std::move(hit)));
}

std::unique_ptr<Markinger> Markinger::hitspot(double punch, double kick, double magic,
                                              const fight::AwayLevel& awayLevel,
                                              fight::SpeedBase::Triple speedBases, double x, double y,
                                              double z, const body::JointLibraryKey* joint,
                                              const fight::HitAreaSize& hitAreaSize, std::int32_t deadFrame) {
  return hitspot("HIT", punch, kick, magic, awayLevel, speedBases, x, y, z, joint, hitAreaSize, deadFrame);
}

Markinger& Markinger::merge(const Markinger& o) {
  // Pairs are shared, not cloned, and duplicates are kept: a pair merged in twice gets two states
  // in MarkingerState, each with its own count, so a cap of 1 then allows two spots.
  spotSupplierWithJudges.insert(spotSupplierWithJudges.end(), o.spotSupplierWithJudges.begin(),
                                o.spotSupplierWithJudges.end());
  return *this;
}

}  // namespace OwnerState
