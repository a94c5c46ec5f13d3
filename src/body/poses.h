#pragma once
// Poses: the pose library of the body types. A body type's pose files lie in
// the subfolders of its pose folder ("action/<key in lower case>/pose/"): every
// ".txt" file directly inside a subfolder is a pose, named after the file
// without ".txt", except the "_pps.txt" files. Files directly in the pose folder
// and files further down are not poses; subfolders only group them.
//
// loadPoses reads them for one body size into the body type's pose map, the
// templates that every Pose copies (pose.h). Common poses are stretched to the
// size (its LOWER length against 160); a body type's own poses are read as
// they are, after the common ones, and replace common poses of the same name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "body/body_load_context.h"
#include "body/body_type_library.h"
#include "body/pmex_property.h"
#include "platform/task.h"

namespace body {

class BodySize;
class BodyType;

class Poses {
 public:
  using Key = BodyTypeLibrary::Key;

  // "action/" + the key's name in lower case + "/pose/".
  static std::string path(const Key* key);
  // The pose name of a pose file name: the text before its first ".txt", trimmed.
  static std::string poseName(std::string_view fileName);
  // The pose files directly inside one subfolder of a pose folder, in index
  // order (file names with their extension).
  static std::vector<std::string> poseFiles(const sys::InOutManagerFP& io, std::string_view subfolderPath);

  // Reads every pose of the body type (bodyTypeKeyForSearch, or the body
  // type's own key when that is nullptr) for the size into
  // bodyType->poseMap[bodySize], which must exist. Subfolders in index order,
  // the files of each sorted by name, all read through the loading throttle on
  // ctx.io. A pose file that fails to read is logged by the throttle and keeps
  // the default pose under its name. The body type must outlive the task.
  static plat::Task<> loadPoses(BodyLoadContext ctx, BodyType* bodyType, const BodySize* bodySize,
                                const Key* bodyTypeKeyForSearch);
  // Reads one pose file into the pose map. The entry is made when the task
  // starts, so of two files of one name the one started last keeps it.
  static plat::Task<> loadUnit(std::string folder, std::string poseFileName, BodyLoadContext ctx,
                               BodyType* bodyType, const BodySize* bodySize, const Key* bodyTypeKeyForSearch);
  // The pose of that name in the body type's own folder, read unstretched and
  // not stored anywhere: the last matching file in index order, or nothing.
  // For the pose editor.
  static plat::Task<std::optional<PmexProperty>> searchPose(BodyLoadContext ctx, BodyType* bodyType,
                                                            const BodySize* bodySize, std::string name);
};

}  // namespace body
