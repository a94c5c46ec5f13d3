#pragma once
// BodyType: one body type and, per body size, everything loaded for it: its
// poses, the full paths of its motion files, its motion cache and its fighter
// action library. A size is loaded once, on first request, and kept for the
// whole run; sizes never share what they loaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type_library.h"
#include "body/body_type_loaders.h"
#include "body/owned.h"
#include "core/map.h"
#include "platform/task.h"

namespace body {

class PmexProperty;

class BodyType {
 public:
  class MotionSubAsset;
  using PoseMap = core::Map<std::string, Owned<PmexProperty>>;
  using MotionPathMap = core::Map<std::string, std::string>;

  // loaders may be nullptr (nothing installed) and must outlive the body type.
  BodyType(const BodyTypeLibrary::Key* key, const BodyTypeLoaders* loaders);
  ~BodyType();
  BodyType(const BodyType&) = delete;
  BodyType& operator=(const BodyType&) = delete;

  const BodyTypeLibrary::Key* key;
  // Not owned: each library is a component of the system object's scene object.
  core::Map<const BodySize*, actions::FighterActionLibrary*> fighterActionLibrary;
  core::Map<const BodySize*, PoseMap> poseMap;
  core::Map<const BodySize*, MotionPathMap> motionFullPathMap;
  // Its entry marks a size as loaded or loading.
  core::Map<const BodySize*, std::unique_ptr<MotionSubAsset>> motionSubAsset;

  // Loads the size unless it is loaded or loading (poses, then motions, which
  // name poses, then actions, which fetch motions), then calls back. A second
  // request loads nothing and calls back at once.
  void loadIfNotLoaded(const BodySize* bodySize, const std::function<void(BodyType&)>& callback);
  // The same as a resumable task, as persons wait for it when their bodies
  // are prepared: the poses are read by the pose library (Poses::loadPoses)
  // through ctx's asset file system and waited for before the motions load.
  // The body type and ctx must outlive the task.
  plat::Task<> loadIfNotLoaded(BodyLoadContext ctx, const BodySize* bodySize,
                               std::function<void(BodyType&)> callback);

  const BodyTypeLoaders* loaders() const { return loaders_; }
  void log(std::string_view line) const;

 private:
  // Steps 1 and 2 of a load: false (with the callback called) when the size
  // is loaded or loading, else the size's tables made and true.
  bool beginLoad(const BodySize* bodySize, const std::function<void(BodyType&)>& callback);
  // The steps after the poses: motions, then the fighter action library.
  void loadAfterPoses(const BodySize* bodySize);
  void addActions(const BodySize* bodySize);
  std::string sizeText(const BodySize* bodySize) const;

  const BodyTypeLoaders* loaders_;
};

// The motion cache of one body type and size.
class BodyType::MotionSubAsset {
 public:
  MotionSubAsset(BodyType* bodyType, const BodySize* bodySize) : bodyType(bodyType), bodySize(bodySize) {}

  BodyType* bodyType;
  const BodySize* bodySize;
  core::Map<std::string, Owned<motion::Motion>> map;

  // The cached motion, or nullptr.
  motion::Motion* get(const std::string& name) const { return map.get(name).get(); }
  void set(const std::string& name, Owned<motion::Motion> motion) { map.set(name, std::move(motion)); }

  // The cached motion of the name, or one loaded now (from the size's motion
  // file of that name, or from no file when there is none) and cached.
  void ggetOrCreate(const std::string& name, const std::function<void(motion::Motion*)>& callback);
};

}  // namespace body
