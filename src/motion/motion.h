#pragma once
// Motion: what a fighter's body does during one action, a chain of motion
// units (motion_snap.h) assembled from the sections of one motion file
// ("action/<body type>/motion/<name>.txt"). Loaded once per body type, body
// size and file, then shared read-only by every motion state that plays it.
//
// Assembly, section by section, in file order (motion_assembly.cpp):
//   - the section's pieces become arguments (motion_chain_arg.h); a level-2
//     argument becomes the motion's default of its kind (defaults), a level-1
//     one applies to this section's unit only;
//   - the section adds a unit of its pose after the unit chained last, entered
//     through its gradation, labelled and given its hit label; or, for a label
//     "@name" whose target is already in the chain, jumps back to that unit
//     (with the gradation of the section that defined the label) and adds none;
//   - a new unit gets, in this order, the kinds that have a default (in the
//     order each kind first got one, the section's own level-1 value winning),
//     then the section's other arguments. Pose changes do not commute, so the
//     order is part of the format.
// No default outlives the load.
//
// Poses: the motion owns the solved poses its units show (motion_snap.h), one
// per pose that differs: a unit whose finished pose shows exactly what an
// earlier one shows shares it, and the gradation units of one link that fall
// on the same eighth of the way (a blend moves in eighths) share one blend,
// solved once. Sharing changes nothing that is shown: two units share a pose
// only when every value drawn or hit-tested is the same bit for bit.
// Gradation poses are made at load, not when a unit is first shown: a blend
// and its solve cost microseconds, which twelve fighters must not pay inside
// a frame, and shared by the eighth they cost little memory. The full
// poses that assembly works on go once the motion is built (unless the load
// context keeps them).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/linked_hash_map.h"
#include "motion/chainable_operator.h"
#include "motion/grad_frame.h"
#include "motion/motion_chain_arg.h"
#include "motion/motion_chain_arg_pack.h"
#include "motion/motion_load_context.h"
#include "motion/motion_snap.h"
#include "platform/task.h"

namespace body {
class BodySize;
class BodyType;
}  // namespace body

namespace motion {

class Motion : public Chainable::ChainableOperator<Motion, MotionSnap> {
 public:
  using Defaults = core::LinkedHashMap<const MotionChainArg::Kind*, const MotionChainArg*>;
  using Args = std::vector<const MotionChainArg*>;
  using Chainable::ChainableOperator<Motion, MotionSnap>::chain;

  // The most gradation units one link may insert. A gradation count beyond it
  // ("Q2000000000") is logged and cut to it: the units are built at load.
  static constexpr std::int32_t MAX_GRAD_FRAMES = 1000;
  // The most units one motion file may build, gradation units included. An
  // action plays for a few seconds: the sample motions build 4 to 20 units
  // each, and a long action of 30 seconds at 30 frames, one unit a frame, is
  // 900. Beyond 20,000 units (11 minutes of frames, and with shared poses
  // still only a few megabytes) a file is not a motion but a mistake or an
  // attack ("Q1000" in every 17-byte section builds 1000 units): it is refused
  // whole with a log line, and the motion has no unit. The file's bytes are
  // bounded where it is read (MotionFile::MAX_BYTES).
  static constexpr std::int64_t MAX_UNITS = 20000;

  // An empty motion of the body type and size, named after its file.
  Motion(const body::BodyType* bodyType, const body::BodySize* bodySize, std::string fullPath,
         MotionLoadContext ctx);
  ~Motion();

  // The motion with no unit, no body and the name "empty".
  static const Motion& EMPTY();

  const body::BodyType* bodyType;
  const body::BodySize* bodySize;
  std::string fullPath;
  // The level-2 arguments in force while the file is applied, in the order
  // each kind first got one; all null once loaded.
  Defaults defaults;
  MotionLoadContext ctx;

  // Reads the file (realtime: over the editors' development link) and applies
  // it. The motion must outlive the task.
  plat::Task<> load(bool realtime);
  // Applies the parsed sections of a file, in order, then lets every default
  // and every full pose go. Sections that would build more than MAX_UNITS
  // units are refused whole (logged). A motion left without a unit (an empty,
  // unreadable, refused or missing file) is logged and gets one unit of one
  // frame showing the body's default pose (DEFAULT_POSE_NAME), so that every
  // action can be played; only a motion without a body type or part table
  // stays without one.
  void build(const std::vector<MotionChainArgPack>& sections);
  // The pose name of the unit that stands in for a motion without one.
  static constexpr std::string_view DEFAULT_POSE_NAME = "default";
  // The most units the sections can build (each gradation cut as gradOf cuts
  // it), without building any.
  static std::int64_t unitsOf(const std::vector<MotionChainArgPack>& sections);

  // -- the pose store
  // The store's pose showing what the solved pose p shows: an earlier one
  // that shows the very same, else a new one.
  const body::SolvedPose* solvedPoseOf(const body::PmexProperty& p);
  struct Gradation {
    const body::SolvedPose* pose;
    std::shared_ptr<body::PmexProperty> working;
  };
  // The pose of the gradation unit n of the way from one unit to another:
  // the blend of their working poses as a gradation makes it, once per eighth
  // (the blend moves in eighths). Both units must still hold their working
  // poses: IllegalStateException otherwise.
  Gradation gradation(const MotionSnap& from, const MotionSnap& to, double n);
  // The solved poses held, and their bytes.
  std::size_t solvedPoseCount() const { return poses_.size(); }
  std::size_t solvedPoseBytes() const;

  // A motion's units show poses of its own store, so its units never move to
  // another chain.
  Motion& concat(Motion& other) = delete;

  // A new unit of the pose after the unit chained last, changed by the merged
  // arguments before it is linked through gradFrame.
  Motion& chain(const Chainable::GradFrame& gradFrame, std::string_view nextNameAbsentExten,
                std::int32_t frame, const Args& args);
  // The unit's predecessor is set (the arguments read it), then the merged
  // arguments change the unit in order.
  Motion& routineFixByPrevious(MotionSnap& snap, const Args& args);
  // The defaults in their order, each replaced by the section's own argument of
  // its kind, then the section's other arguments in their order.
  Args mergedArgsStream(const Args& args) const;

  Motion& setDef(const MotionChainArg& arg);
  Motion& def(const body::JointLibrary::Key* jointKey);
  Motion& def(const std::vector<const body::PartsLibrary::Key*>& partKeys);
  Motion& def(double x, double y);

  // The unit chained last gets the hit label text cut at "@": the label, and
  // the hit sound of the key after "@" (none when the catalogue lacks it).
  // "" does nothing.
  Motion& hitLabel(std::string_view text);

  // A gradation of the file's letter and count, the count cut to
  // MAX_GRAD_FRAMES (logged).
  Chainable::GradFrame gradOf(std::string_view gradType, std::int32_t gradFrame) const;

  // An argument owned by the motion until its file has been applied.
  template <class A, class... P>
  const A& make(P&&... params) {
    auto arg = std::make_unique<A>(std::forward<P>(params)...);
    const A& made = *arg;
    args_.push_back(std::move(arg));
    return made;
  }

  // Writes a diagnostic line that names the motion's file.
  void log(std::string_view line) const;

 private:
  Motion();
  void standInDefaultPose();
  std::vector<std::unique_ptr<MotionChainArg>> args_;
  std::vector<std::unique_ptr<body::SolvedPose>> poses_;
  // While the motion is built: the poses by digest, and the blends made.
  std::unordered_map<std::uint64_t, std::vector<const body::SolvedPose*>> posesByHash_;
  std::map<std::tuple<const MotionSnap*, const MotionSnap*, std::uint64_t>, Gradation> blends_;
};

}  // namespace motion
