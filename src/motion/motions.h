#pragma once
// Motions: finds and loads every motion of a body type when the body type is
// loaded for a body size. The motion files of a body type lie directly in
// "action/<key in lower case>/motion/", one motion per ".txt" file, named after
// the file. The common motions ("action/common/motion/") load first, with the
// body type's own poses and size; a body type's own motion replaces a common
// one of the same name.
//
// Each folder's files load as parallel tasks through the loading throttle; each
// task fills its own motion and, once it is loaded, stores it in the size's
// motion cache and its path in the size's path map.
#include <string>
#include <string_view>

#include "body/body_type_library.h"
#include "body/body_type_loaders.h"
#include "body/owned.h"
#include "core/map.h"
#include "motion/motion.h"
#include "motion/motion_load_context.h"
#include "platform/task.h"

namespace body {
class BodySize;
class BodyType;
}  // namespace body

namespace motion {

class Motions {
 public:
  using Key = body::BodyTypeLibrary::Key;

  // "action/" + the key's name in lower case + "/motion/".
  static std::string path(const Key* key);
  // The motion name of a motion file name: the text before its first ".txt", trimmed.
  static std::string motionName(std::string_view fileName);

  // Loads every motion of the body type (bodyTypeKeyForSearch, or the body
  // type's own key when that is nullptr; the common ones first) for the size.
  // The size's cache and path map must exist (the body type's load makes
  // them). A file whose load fails is logged by the throttle and not stored.
  // The body type and everything in ctx must outlive the task.
  static plat::Task<> loadMotions(MotionLoadContext ctx, body::BodyType* bodyType,
                                  const body::BodySize* bodySize, const Key* bodyTypeKeyForSearch);
  // Loads one file of the folder of that key and stores it.
  static plat::Task<> toLoadMotion(std::string motionFileName, MotionLoadContext ctx,
                                   body::BodyType* bodyType, const body::BodySize* bodySize,
                                   const Key* bodyTypeKeyForSearch);
  // A motion asked for by a name with no motion file, named after the file of
  // the body type's folder that is missing: it has no unit of its own, which is
  // logged now, and shows the body's default pose (Motion::build).
  static body::Owned<Motion> withoutFile(const MotionLoadContext& ctx, const body::BodyType& bodyType,
                                         const body::BodySize* bodySize, std::string_view name);

  // Installs the motion loading into the body types' hooks. The motions hook
  // is a plain call, so it starts loadMotions as a task on ctx.io and returns:
  // the size's cache fills over the next frames (at once for files served from
  // the text bundle). The one-motion hook makes a default-pose motion for a name
  // without a file; given a file, it starts that motion's load the same way.
  static void installInto(body::BodyTypeLoaders& loaders, MotionLoadContext ctx);

  // The pose name of every section loaded so far, for the end of start-up to
  // report the poses no motion uses.
  static core::ConcurrentHashSet<std::string>& usedPoses();
};

}  // namespace motion
