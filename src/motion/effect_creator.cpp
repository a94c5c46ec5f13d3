/*
 * Builds the descriptions of when, where and on whom an effect is started, and runs the firing
 * that acts on them. The builders differ mainly in the two functions they put together: a
 * CoordDecision, which computes the base point from the holder, and an ApplyPred, which
 * EffectCreatorFire::run asks before it starts anything. Builders for particles also return a
 * condition that picks the particles which get the creator at all. The effect itself is cached by
 * pointer and looked up again by key when the catalogue's generation changes.
 */
#include "motion/effect_creator.h"

#include "core/dim3_ext.h"
#include "motion/aura_context.h"

namespace Aura {

using arithmetic::Dim3Ext;

EffectCreator::EffectCreator(const AuraContext* ZORQ, std::string effectKey, bool homing,
                             CoordDecision coordDecision, std::int32_t applyNum, ApplyPred applyPred,
                             const EffectTargetType* targetType, const render::Zoom* addZoom,
                             const render::Flash* addFlash)
    : ZORQ(ZORQ),
      effectKey(std::move(effectKey)),
      homing(homing),
      coordDecision(std::move(coordDecision)),
      applyNum(applyNum),
      applyPred(std::move(applyPred)),
      targetType(targetType),
      addZoom(addZoom ? *addZoom : render::Zoom::ONE),
      addFlash(addFlash ? *addFlash : render::Flash::ZERO) {
  if (ZORQ) {
    // Reads the member, because the parameter of the same name has already been moved from. A null
    // result is acceptable: effect() asks again on each use.
    effect_ = ZORQ->effectOf(this->effectKey);
    effectGeneration_ = ZORQ->catalogueGeneration;
  }
}

EffectCreator::EffectCreator(const Effect* effect, const AuraContext* ZORQ, bool homing,
                             CoordDecision coordDecision, std::int32_t applyNum, ApplyPred applyPred,
                             const EffectTargetType* targetType)
    : EffectCreator(ZORQ, "", homing, std::move(coordDecision), applyNum, std::move(applyPred), targetType) {
  // The delegated constructor has finished by now, so the given effect replaces whatever its
  // lookup found.
  effect_ = effect;
}

const Effect* EffectCreator::effect() const {
  // A creator made with its effect (no key) keeps it whatever the catalogue does.
  if (ZORQ == nullptr || effectKey.empty()) return effect_;
  // A pointer found in an earlier generation may refer to an effect the catalogue no longer holds,
  // so it is dropped before use. Found in generation 3 and asked for in generation 4, it is
  // cleared, the new number is noted, and the key is looked up afresh below.
  if (effectGeneration_ != ZORQ->catalogueGeneration) {
    effect_ = nullptr;
    effectGeneration_ = ZORQ->catalogueGeneration;
  }
  // A failed lookup leaves null, so creators made before their effect is loaded find it later.
  if (effect_ == nullptr) effect_ = ZORQ->effectOf(effectKey);
  return effect_;
}

// The returned function keeps the joint pointer and a copy of the offset, so the joint key must
// outlive the creator.
EffectCreator::CoordDecision EffectCreator::jointTo(const body::JointLibraryKey* joint, Dim3 coord) {
  // Dim3::DUMMY stands for "no offset".
  if (coord == Dim3::DUMMY) coord = Dim3::ZERO;
  return [joint, coord](const EPCDprovider& holder) {
    const Dim3 at = holder.jointLandFixedCoord(joint);
    // Only x is mirrored. With the joint at (100, 50, 0) and an offset of (10, 5, 0), the point is
    // (110, 55, 0) facing right and (90, 55, 0) facing left.
    const double x = holder.isLeft() ? -coord.x() : coord.x();
    return Dim3Ext::add(at, x, coord.y(), coord.z());
  };
}

namespace {
// A holder that is no owner is not rejected here: the condition is called with nullptr and decides
// for itself, so it must be able to take null. An unset condition yields false, so such a creator
// does not fire.
EffectCreator::ApplyPred ownerOnly(EffectCreator::OwnerPred ownerPred) {
  return [ownerPred = std::move(ownerPred)](const OwnerParticleIF& h) {
    return ownerPred && ownerPred(h.isOwner() ? &h : nullptr);
  };
}
EffectCreator::ApplyPred onPose(std::string poseName) {
  // isOwner is tested first, so the pose question is put to owners only.
  return [poseName = std::move(poseName)](const OwnerParticleIF& h) {
    return h.isOwner() && h.motionChangedAndMatchPose(poseName);
  };
}
// With this condition the firing starts an effect in each frame it runs, so applyNum alone ends
// it.
bool always(const OwnerParticleIF&) {
  return true;
}
EffectCreator::CoordDecision landFixedPlus(Dim3 coord) {
  // The offset is added as given, without asking which way the holder faces, unlike in jointTo.
  return [coord](const EPCDprovider& holder) { return Dim3Ext::add(holder.ggetLandFixedCoord(), coord); };
}
}  // namespace

EffectCreator EffectCreator::eatOnPose(std::string effectKey, bool homing, CoordDecision coordDecision,
                                       std::int32_t applyNum, std::string poseName,
                                       const EffectTargetType* targetType, const AuraContext* ZORQ) {
  return EffectCreator(ZORQ, std::move(effectKey), homing, std::move(coordDecision), applyNum,
                       onPose(std::move(poseName)), targetType);
}

EffectCreator EffectCreator::eat(std::string effectKey, bool homing, CoordDecision coordDecision,
                                 std::int32_t applyNum, OwnerPred ownerPred,
                                 const EffectTargetType* targetType, const AuraContext* ZORQ) {
  return EffectCreator(ZORQ, std::move(effectKey), homing, std::move(coordDecision), applyNum,
                       ownerOnly(std::move(ownerPred)), targetType);
}

EffectCreator EffectCreator::eatOnPose(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                                       std::int32_t applyNum, std::string poseName,
                                       const EffectTargetType* targetType, const AuraContext* ZORQ) {
  return eatOnPose(std::move(effectKey), homing, jointTo(joint, Dim3::ZERO), applyNum, std::move(poseName),
                   targetType, ZORQ);
}

EffectCreator EffectCreator::eat(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                                 std::int32_t applyNum, OwnerPred ownerPred,
                                 const EffectTargetType* targetType, const AuraContext* ZORQ) {
  // DUMMY becomes a zero offset in jointTo, so this gives the same point as the ZERO passed by the
  // pose builder above.
  return eat(std::move(effectKey), homing, jointTo(joint, Dim3::DUMMY), applyNum, std::move(ownerPred),
             targetType, ZORQ);
}

EffectCreator EffectCreator::eat(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                                 std::int32_t applyNum, const AuraContext* ZORQ) {
  return EffectCreator(ZORQ, std::move(effectKey), homing, jointTo(joint, Dim3::ZERO), applyNum, &always,
                       &EffectTargetType::HOST_OWNER);
}

EffectCreator EffectCreator::eat(std::string effectKey, bool homing, const EffectTargetType* targetType,
                                 const body::JointLibraryKey* joint, Dim3 coord, std::int32_t applyNum,
                                 OwnerPred ownerPred, const AuraContext* ZORQ) {
  return eat(std::move(effectKey), homing, jointTo(joint, coord), applyNum, std::move(ownerPred), targetType,
             ZORQ);
}

// The zoom and flash are copied into the creator by its constructor, so the pointers need to be
// valid only during this call and may be null. The point is used as given, with no mirroring.
EffectCreator EffectCreator::hitEat(std::string effectKey, bool homing, Dim3 coord, std::int32_t applyNum,
                                    const AuraContext* ZORQ, const render::Zoom* addZoom,
                                    const render::Flash* addFlash) {
  return EffectCreator(
      ZORQ, std::move(effectKey), homing, [coord](const EPCDprovider&) { return coord; }, applyNum, &always,
      &EffectTargetType::HOST_OWNER, addZoom, addFlash);
}

EffectCreator::Pair EffectCreator::eatForParticle(std::string particleName,
                                                  std::function<bool(const ParticleStateIF&)> createWhen,
                                                  std::string newEffectKey, bool homing,
                                                  std::int32_t applyNum, const AuraContext* ZORQ) {
  // Two conditions work at different times: the one returned in the pair selects particles by name
  // when the firings are handed out, while this one is asked in each frame the firing runs. A
  // holder that is not a particle state fails the cast and gives false, as does an unset
  // createWhen.
  ApplyPred pred = [createWhen = std::move(createWhen)](const OwnerParticleIF& h) {
    const auto* particle = dynamic_cast<const ParticleStateIF*>(&h);
    return particle != nullptr && createWhen && createWhen(*particle);
  };
  EffectCreator creator(ZORQ, std::move(newEffectKey), homing, landFixedPlus(Dim3::ZERO), applyNum,
                        std::move(pred), &EffectTargetType::HOST_OWNER);
  return {[name = std::move(particleName)](const ParticleStateIF& p) { return p.particleName() == name; },
          std::move(creator)};
}

EffectCreator::Pair EffectCreator::eatForParticle(std::string particleName, std::string newEffectKey,
                                                  bool homing, std::int32_t applyNum,
                                                  const AuraContext* ZORQ) {
  // No per-frame condition, so an applyNum of 3 fires in the first three frames the firing runs
  // for the named particle.
  EffectCreator creator(ZORQ, std::move(newEffectKey), homing, landFixedPlus(Dim3::ZERO), applyNum, &always,
                        &EffectTargetType::HOST_OWNER);
  return {[name = std::move(particleName)](const ParticleStateIF& p) { return p.particleName() == name; },
          std::move(creator)};
}

EffectCreator::Pair EffectCreator::eatForParticle(std::string newEffectKey, bool homing, Dim3 coord,
                                                  std::int32_t applyNum, const AuraContext* ZORQ) {
  return eatForParticle(std::move(newEffectKey), homing, coord, &always, applyNum, ZORQ);
}

EffectCreator::Pair EffectCreator::eatForParticle(std::string newEffectKey, bool homing, Dim3 coord,
                                                  ApplyPred applyPred, std::int32_t applyNum,
                                                  const AuraContext* ZORQ) {
  EffectCreator creator(ZORQ, std::move(newEffectKey), homing, landFixedPlus(coord), applyNum,
                        std::move(applyPred), &EffectTargetType::HOST_OWNER);
  // Accepts whichever particle is asked about, so any restriction has to come from applyPred.
  return {[](const ParticleStateIF&) { return true; }, std::move(creator)};
}

const EffectCreatorPack& EffectCreatorPack::EMPTY() {
  static const EffectCreatorPack empty;
  return empty;
}

const EffectCreatorPackForEffect& EffectCreatorPackForEffect::EMPTY() {
  static const EffectCreatorPackForEffect empty;
  return empty;
}

// The pointers refer to elements of this pack, so they hold only while the pack lives and its
// vector is not changed.
std::vector<const EffectCreator*> EffectCreatorPackForEffect::creatorsFor(
    const ParticleStateIF& particle) const {
  std::vector<const EffectCreator*> out;
  forEachCreatorFor(particle, [&](const EffectCreator& creator) { out.push_back(&creator); });
  return out;
}

void EffectCreatorFire::run() {
  const EffectCreator& c = *effectCreator;
  // An unset condition counts as true here, the opposite of an unset owner condition in ownerOnly.
  if (c.applyPred && !c.applyPred(holder())) return;
  startEffect(c.targetType);
  // run does not test the limit itself, so deadCheck has to be asked before each run. With an
  // applyNum of 2, the count reaches 2 after the second frame whose condition held, and deadCheck
  // is then true; with 0 it is true from the start.
  appliedNum += 1;
}

}  // namespace Aura
