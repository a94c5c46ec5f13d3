#pragma once
// What a body type needs of the subsystems that fill it: the pose library, the
// motion loader, the fighter action table and the diagnostic log. Each owner
// installs its function when it is linked in; the system object wires them at
// boot. A step whose function is not installed loads nothing and says so in
// the log.
//
// The plain-call hooks serve the synchronous load of tools and tests; the
// resumable load of the running game waits for the task hooks where they are
// installed.
#include <functional>
#include <string>
#include <string_view>

#include "body/owned.h"
#include "platform/task.h"

namespace motion {
class Motion;
}
namespace actions {
class FighterActionLibrary;
}

namespace body {

class BodyType;
class BodySize;

struct BodyTypeLoaders {
  std::function<void(std::string_view line)> log;
  // Fills bodyType.poseMap[size] (the map exists when it is called).
  std::function<void(BodyType& bodyType, const BodySize* size)> loadPoses;
  // Fills bodyType.motionFullPathMap[size] and the size's motion cache.
  std::function<void(BodyType& bodyType, const BodySize* size)> loadMotions;
  // The same as a task the resumable load waits for before the action table.
  std::function<plat::Task<>(BodyType& bodyType, const BodySize* size)> loadMotionsTask;
  // Makes the size's fighter action library (a component of the system
  // object's scene object, which owns it), loads it with its children and
  // returns it.
  std::function<actions::FighterActionLibrary*(BodyType& bodyType, const BodySize* size)>
      addFighterActionLibrary;
  // Makes and loads the motion of that name; fullPath is nullptr when no motion
  // file of the name exists.
  std::function<Owned<motion::Motion>(BodyType& bodyType, const BodySize* size, const std::string& name,
                                      const std::string* fullPath)>
      loadMotion;
};

}  // namespace body
