#include "motion/motion.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "body/name.h"
#include "body/pose.h"

#include "core/diag_log.h"
#include "core/kelvanes_text.h"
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

std::int64_t Motion::unitsOf(const std::vector<MotionChainArgPack>& sections) {
  // A section adds at most its own unit and its gradation (a jump back adds
  // the gradation of another section, which is cut to the same bound).
  // A section adds at most its own unit and its gradation; a jump back adds
  // the gradation of the section it goes back to instead, counted here as the
  // longest of any section.
  const auto grad = [](const MotionChainArgPack& s) {
    return std::clamp<std::int64_t>(s.gradFrame, 0, MAX_GRAD_FRAMES);
  };
  std::int64_t longest = 0;
  for (const MotionChainArgPack& section : sections) longest = std::max(longest, grad(section));
  std::int64_t units = 0;
  for (const MotionChainArgPack& section : sections) {
    const bool jump = core::trim(section.label).starts_with("@");
    units += 1 + (jump ? std::max(longest, grad(section)) : grad(section));
  }
  return units;
}

void Motion::build(const std::vector<MotionChainArgPack>& sections) {
  const std::int64_t units = unitsOf(sections);
  if (units > MAX_UNITS) {
    log("up to " + std::to_string(units) + " units, more than the " + std::to_string(MAX_UNITS) +
        " a motion may build: the file is refused");
  } else {
    for (const MotionChainArgPack& section : sections) {
      if (ctx.usedPoses) ctx.usedPoses->set(section.pose);
      section.apply(*this, sections);
    }
  }
  // A motion without a unit cannot be played: a fighter entering its action would find no first
  // unit in the middle of a fight. Say so now, and let the body stand in its default pose for
  // the action instead.
  if (allSnaps().empty()) {
    if (bodyType && ctx.partsLibrary) {
      log("no unit: the default pose stands in for the motion");
      standInDefaultPose();
    } else {
      log("no unit: the motion cannot be played");
    }
  }
  // The kinds stay, so that their order would stay; the values go.
  for (const MotionChainArg::Kind* kind : MotionChainArg::Kind::values()) defaults.set(kind, nullptr);
  // What only assembly needs goes, room included.
  std::vector<std::unique_ptr<MotionChainArg>>().swap(args_);
  if (!ctx.keepWorkingPoses)
    for (MotionSnap* unit : allSnaps()) unit->working.reset();
  decltype(posesByHash_)().swap(posesByHash_);
  blends_.clear();
  poses_.shrink_to_fit();
}

void Motion::standInDefaultPose() {
  auto working = std::make_shared<body::PmexProperty>(
      *body::Pose(body::PmexProperty(body::Name(std::string(DEFAULT_POSE_NAME)), bodySize, *ctx.partsLibrary))
           .pmexProperty());
  MotionSnap& snap =
      create(1, solvedPoseOf(*working), working, render::Zoom::ONE, render::Alpha::ONE, render::Flash::ZERO);
  chain(&snap, gradOf("Q", 0));
}

const body::SolvedPose* Motion::solvedPoseOf(const body::PmexProperty& p) {
  auto candidate = std::make_unique<body::SolvedPose>(p);
  std::vector<const body::SolvedPose*>& same = posesByHash_[candidate->hash()];
  for (const body::SolvedPose* held : same)
    if (held->sameAs(*candidate)) return held;
  same.push_back(candidate.get());
  poses_.push_back(std::move(candidate));
  return poses_.back().get();
}

Motion::Gradation Motion::gradation(const MotionSnap& from, const MotionSnap& to, double n) {
  if (!from.working || !to.working) throw core::IllegalStateException(body::Pose::NO_POSE);
  const double eighths = body::PmexProperty::cutToEighths(n);
  auto [at, made] = blends_.try_emplace({&from, &to, std::bit_cast<std::uint64_t>(eighths)});
  if (made) {
    // As a unit's own copy of the blend was made: blended, then copied
    // afresh (which solves it again).
    at->second.working =
        std::make_shared<body::PmexProperty>(from.working->midOf(*to.working, n, 1 - n).clone());
    at->second.pose = solvedPoseOf(*at->second.working);
  }
  return at->second;
}

std::size_t Motion::solvedPoseBytes() const {
  std::size_t bytes = poses_.capacity() * sizeof(poses_[0]);
  for (const auto& p : poses_) bytes += sizeof(body::SolvedPose) + p->heapBytes();
  return bytes;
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
