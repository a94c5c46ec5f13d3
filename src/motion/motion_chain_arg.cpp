/*
 * Carries out the arguments of a motion section on its new unit. Constructors do the lookups of
 * part keys and effect targets, so that invoke only applies values already resolved. Turning,
 * mirroring and moving edit the unit's working pose and have to run before that pose is solved;
 * zoom, alpha, flash, spawns and sound are set on the unit itself. A default argument can be
 * invoked on many units, so invoke is const and leaves the argument unchanged.
 */
#include "motion/motion_chain_arg.h"

#include "body/parts.h"
#include "body/pmex_property.h"
#include "core/angle_ext.h"
#include "core/diag_log.h"
#include "motion/motion_snap.h"
#include "motion/motion_text.h"

namespace motion {

namespace {

// Every argument reshapes the unit's own pose; a unit without one (none is
// ever made) is left alone.
body::PmexProperty* poseOf(MotionSnap& snap) {
  return snap.working.get();
}

}  // namespace

MotionChainArg::McaExtendParts::McaExtendParts(const body::PartsLibrary& partsLibrary,
                                               const std::vector<const body::PartsLibrary::Key*>& keys)
    : MotionChainArg(&Kind::EXTEND_PARTS) {
  for (const body::PartsLibrary::Key* key : keys) {
    if (const body::Parts* part = partsLibrary.get(key)) {
      extendParts.push_back(part);
    } else {
      core::log::write(body::PartsLibrary::Key::nameOf(key) + " は partsLibrary に含まれません");
    }
  }
}

void MotionChainArg::McaExtendParts::invoke(MotionSnap& snap) const {
  if (!extendParts.empty()) snap.extend(extendParts);
}

void MotionChainArg::McaCenterJoint::invoke(MotionSnap& snap) const {
  if (centerJointKey) snap.fixAdjXY(centerJointKey);
}

void MotionChainArg::McaAdjXY::invoke(MotionSnap& snap) const {
  // The argument counts y downward, the pose the other way, so 5 is passed on as -5.
  if (body::PmexProperty* p = poseOf(snap)) p->trans(x, -y);
}

void MotionChainArg::McaXrev::invoke(MotionSnap& snap) const {
  // A false value still matters through merging: as a section's own argument it takes the place of
  // a default true and so keeps that one unit unmirrored.
  if (!xrev) return;
  if (body::PmexProperty* p = poseOf(snap)) p->xrev();
}

void MotionChainArg::McaRot::invoke(MotionSnap& snap) const {
  if (body::PmexProperty* p = poseOf(snap))
    p->rot(-body::AngleExt::deg(rot), &body::JointLibrary::Key::LUMBAR);
}

void MotionChainArg::McaZoom::invoke(MotionSnap& snap) const {
  snap.zoom = render::Zoom::getInstance(zoom);
}

void MotionChainArg::McaAlpha::invoke(MotionSnap& snap) const {
  snap.alpha = render::Alpha::getInstance(alpha);
}

void MotionChainArg::McaFlash::invoke(MotionSnap& snap) const {
  snap.flash = render::Flash(power, color);
}

MotionChainArg::McaAat::McaAat(const std::vector<McapEffectAndTarget>& list, const Aura::AuraContext* ZORQ)
    : MotionChainArg(&Kind::AAT) {
  aats.reserve(list.size());
  for (const McapEffectAndTarget& piece : list) aats.push_back(toAat(piece, ZORQ));
}

void MotionChainArg::McaAat::invoke(MotionSnap& snap) const {
  // Spawns are appended, where zoom, alpha, flash and sound overwrite. Each unit receives copies,
  // so a default's list stays whole for later units.
  auto& creators = snap.effectCreatorPack.effectCreators;
  creators.insert(creators.end(), aats.begin(), aats.end());
}

Aura::EffectCreator MotionChainArg::McaAat::toAat(const McapEffectAndTarget& piece,
                                                  const Aura::AuraContext* ZORQ) {
  // The two enums are joined by member name, so a target kind added here needs one of the same
  // name in Aura::EffectTargetType.
  const McapEffectTargetType* target = McapEffectTargetType::parse(piece.targetType);
  return Aura::EffectCreator::eat(
      text::upper(piece.auraKey), McapEffectAndTarget::parceHoming(piece.homing),
      Aura::EffectTargetType::valueOf(target->name()),
      body::JointLibrary::Key::valueOf(text::upper(piece.joint)),
      arithmetic::Dim3(piece.xyz[0], piece.xyz[1], piece.xyz[2]), piece.applyNum,
      [](const Aura::OwnerParticleIF*) { return true; }, ZORQ);
}

void MotionChainArg::McaSE::invoke(MotionSnap& snap) const {
  snap.kelvaneSoundFp = kelvaneSoundFp;
}

}  // namespace motion
