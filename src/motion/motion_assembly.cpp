// Assembling a motion from the parsed sections of its file: a section's
// pieces become arguments, its arguments change its new unit, and its label
// either names that unit or sends the chain back to an earlier one.
#include <string>

#include "core/angle.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "motion/motion.h"

namespace motion {

using Chainable::GradFrame;

// ---------------------------------------------------------------- sections

std::vector<const body::PartsLibrary::Key*> MotionChainArgPack::extendsParts() const {
  std::vector<const body::PartsLibrary::Key*> keys;
  for (const std::string& name : extendParts) {
    if (const body::PartsLibrary::Key* key = body::PartsLibrary::Key::valueOf(name)) {
      keys.push_back(key);
    } else {
      core::log::write(name + " は PartsLibrary.Key に含まれません");
    }
  }
  return keys;
}

// Level 2 stores the argument as the motion's default from this section on, and level 1 keeps it
// for this section's unit. At another level it changes nothing, though the motion still owns it
// until the file is applied.
void MotionChainArgPack::add(const MotionChainArg& arg, std::int32_t level,
                             std::vector<const MotionChainArg*>& args, Motion& motion) {
  if (level == 2) {
    motion.setDef(arg);
  } else if (level == 1) {
    args.push_back(&arg);
  }
}

// The order of the add calls matters: a kind without a default yet takes its place by it, so parts
// are taken over and the joint centred before the turn, mirror and offset. Level-2 values are
// stored even when the section turns out to be a jump, while its level-1 arguments are then
// dropped.
Motion& MotionChainArgPack::apply(Motion& motion, const std::vector<MotionChainArgPack>& argPacks) const {
  using MCA = MotionChainArg;
  std::vector<const MotionChainArg*> args;
  if (motion.ctx.partsLibrary) {
    add(motion.make<MCA::McaExtendParts>(*motion.ctx.partsLibrary, extendsParts()), levelOfExtendParts, args,
        motion);
  } else if (levelOfExtendParts != 0) {
    motion.log("no part table: the parts to take over are ignored");
  }
  if (!centerJoint.empty()) {
    if (const body::JointLibrary::Key* joint = body::JointLibrary::Key::valueOf(centerJoint)) {
      add(motion.make<MCA::McaCenterJoint>(joint), levelOfCenterJoint, args, motion);
    } else {
      core::log::write(centerJoint + " は JointLibrary.Key に含まれません");
    }
  }
  add(motion.make<MCA::McaRot>(body::Angle::getInstance(rot)), levelOfRot, args, motion);
  add(motion.make<MCA::McaXrev>(xrev), levelOfXrev, args, motion);
  add(motion.make<MCA::McaAdjXY>(adjX, adjY), levelOfAdj, args, motion);
  add(motion.make<MCA::McaZoom>(zoom), levelOfZoom, args, motion);
  add(motion.make<MCA::McaAlpha>(alpha), levelOfAlpha, args, motion);
  add(motion.make<MCA::McaFlash>(flashP, flashR, flashG, flashB), levelOfFlash, args, motion);
  // Targets are parsed while the argument is being made, before its level is looked at, so an
  // unknown target stops the load even at a level that would leave the spawn unused. The catch
  // only adds a log line naming the file.
  try {
    add(motion.make<MCA::McaAat>(aats, motion.ctx.aura), levelOfAat, args, motion);
  } catch (const core::IllegalStateException&) {
    motion.log("an effect spawn names a target that does not exist; the load stops here");
    throw;
  }
  if (!soundKey.empty()) {
    const sys::KelvaneSoundFP* se = motion.ctx.soundOf(soundKey);
    if (!se) motion.log("no sound effect \"" + soundKey + "\"");
    // A missing sound still adds an argument, holding null. The fixed level 1 keeps a section's
    // sound from carrying over to later units.
    add(motion.make<MCA::McaSE>(se), 1, args, motion);
  }
  return addOrMoveToLabel(args, motion, argPacks);
}

Motion& MotionChainArgPack::addOrMoveToLabel(const std::vector<const MotionChainArg*>& args, Motion& motion,
                                             const std::vector<MotionChainArgPack>& argPacks) const {
  const std::string l = core::trim(label);
  if (l.starts_with("@")) {
    const std::string target = l.substr(1);
    const MotionChainArgPack* t = nullptr;
    // The first section with the label supplies the gradation, wherever it stands in the file. The
    // chain must also hold the label already, so a jump to a later section falls through and adds
    // a unit of this section's own pose.
    for (const MotionChainArgPack& pack : argPacks) {
      if (core::trim(pack.label) == target) {
        t = &pack;
        break;
      }
    }
    if (!t && target == Motion::ROOT_LABEL && !argPacks.empty()) t = &argPacks.front();
    if (t && motion.contains(target)) {
      // Back to the labelled unit through the gradation that led into it.
      motion.chain(target, motion.gradOf(t->gradType, t->gradFrame));
      motion.l(l);
      return motion;
    }
  }
  // The unit has to be chained before it is labelled: hitLabel writes to the unit the cursor
  // stands on, which would otherwise be the previous one.
  motion.chain(motion.gradOf(gradType, gradFrame), pose, stayFrame, args);
  motion.l(l);
  motion.hitLabel(hitLabel);
  return motion;
}

// ---------------------------------------------------------------- units

GradFrame Motion::gradOf(std::string_view gradType, std::int32_t gradFrame) const {
  if (gradFrame > MAX_GRAD_FRAMES) {
    log("a gradation of " + std::to_string(gradFrame) + " frames is cut to " +
        std::to_string(MAX_GRAD_FRAMES));
    gradFrame = MAX_GRAD_FRAMES;
  }
  return GradFrame::of(gradType, gradFrame);
}

Motion& Motion::chain(const GradFrame& gradFrame, std::string_view nextNameAbsentExten, std::int32_t frame,
                      const Args& args) {
  MotionSnap& snap = create(std::string(nextNameAbsentExten), frame);
  routineFixByPrevious(snap, args);
  // Finished: nothing changes the unit's pose from here on.
  snap.pose = solvedPoseOf(*snap.working);
  return chain(&snap, gradFrame);
}

Motion& Motion::routineFixByPrevious(MotionSnap& snap, const Args& args) {
  snap.backUnit = snapCursor();
  for (const MotionChainArg* arg : mergedArgsStream(args)) arg->invoke(snap);
  return *this;
}

Motion::Args Motion::mergedArgsStream(const Args& args) const {
  // Setting a kind again keeps its place and replaces its value: defaults ROT a, ZOOM b with own
  // arguments ZOOM c, ALPHA d give ROT a, ZOOM c, ALPHA d. Merging into a copy leaves the defaults
  // as they were for the next section.
  Defaults merged;
  for (const auto& [kind, arg] : defaults) merged.set(kind, arg);
  for (const MotionChainArg* arg : args) merged.set(arg->kind, arg);
  Args out;
  for (const auto& [kind, arg] : merged)
    if (arg) out.push_back(arg);
  return out;
}

Motion& Motion::hitLabel(std::string_view text) {
  if (text.empty()) return *this;
  MotionSnap* snap = snapCursor();
  if (!snap) throw core::IllegalStateException("no unit for the hit label: " + fullPath);
  // "HEAVY@SLAP" gives the label HEAVY and looks up the sound SLAP. Text without "@" leaves hitSe
  // untouched, and a sound that is not found leaves it null with the label still set.
  const std::vector<std::string> pieces = core::trim(core::split(text, "@"));
  snap->hitLabel = pieces[0];
  if (pieces.size() > 1) {
    snap->hitSe = ctx.soundOf(pieces[1]);
    if (!snap->hitSe) log("no hit sound effect \"" + pieces[1] + "\"");
  }
  return *this;
}

}  // namespace motion
