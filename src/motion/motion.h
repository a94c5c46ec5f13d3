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
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
  // Applies the parsed sections of a file, in order, then lets every default go.
  void build(const std::vector<MotionChainArgPack>& sections);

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
  std::vector<std::unique_ptr<MotionChainArg>> args_;
};

}  // namespace motion
