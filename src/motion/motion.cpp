#include "motion/motion.h"

#include <utility>

#include "core/diag_log.h"
#include "motion/motion_file.h"

namespace motion {

Motion::Motion(const body::BodyType* bodyType, const body::BodySize* bodySize, std::string fullPath,
               MotionLoadContext ctx)
    : ChainableOperator(fullPath),
      bodyType(bodyType),
      bodySize(bodySize),
      fullPath(std::move(fullPath)),
      ctx(std::move(ctx)) {}

Motion::Motion() : ChainableOperator("empty"), bodyType(nullptr), bodySize(nullptr) {}

Motion::~Motion() = default;

const Motion& Motion::EMPTY() {
  static const Motion empty;
  return empty;
}

void Motion::log(std::string_view line) const {
  core::log::write(fullPath + ": " + std::string(line));
}

plat::Task<> Motion::load(bool realtime) {
  auto read = MotionFile::txtToMotionChainArgPacks(ctx.io, fullPath, realtime);
  const std::vector<MotionChainArgPack> sections = co_await read;
  build(sections);
}

void Motion::build(const std::vector<MotionChainArgPack>& sections) {
  for (const MotionChainArgPack& section : sections) {
    if (ctx.usedPoses) ctx.usedPoses->set(section.pose);
    section.apply(*this, sections);
  }
  // The kinds stay, so that their order would stay; the values go.
  for (const MotionChainArg::Kind* kind : MotionChainArg::Kind::values()) defaults.set(kind, nullptr);
  args_.clear();
  // A motion without a unit cannot be played: say so now rather than when a
  // fighter first enters its action.
  if (allSnaps().empty()) log("no unit: the motion cannot be played");
}

Motion& Motion::setDef(const MotionChainArg& arg) {
  defaults.set(arg.kind, &arg);
  return *this;
}

Motion& Motion::def(const body::JointLibrary::Key* jointKey) {
  return setDef(make<MotionChainArg::McaCenterJoint>(jointKey));
}

Motion& Motion::def(const std::vector<const body::PartsLibrary::Key*>& partKeys) {
  if (!ctx.partsLibrary) throw core::IllegalStateException("no part table to take parts over: " + fullPath);
  return setDef(make<MotionChainArg::McaExtendParts>(*ctx.partsLibrary, partKeys));
}

Motion& Motion::def(double x, double y) {
  return setDef(make<MotionChainArg::McaAdjXY>(x, y));
}

}  // namespace motion
