/*
 * Finds pose files by folder and reads them into a body type's pose map for one size. loadPoses
 * finishes the common poses first, then makes one loadUnit task per file and hands them to the
 * loader together. Each task enters a default pose under its name, reads the file into a pose of
 * its own, and copies that over the entry if the entry still belongs to its file. searchPose
 * follows the same file naming but returns the pose and leaves the map alone.
 */
#include "body/poses.h"

#include <algorithm>
#include <utility>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/name.h"
#include "body/owned.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "system/tree_loader_ext.h"

namespace body {

namespace {

constexpr std::string_view kPoseExtension = "txt";
constexpr std::string_view kSkippedSuffix = "_pps.txt";

// Throws when the size has no map instead of making one, so the map must be set up before any pose
// is loaded.
BodyType::PoseMap& poseMapOf(BodyType& bodyType, const BodySize* size) {
  BodyType::PoseMap* map = bodyType.poseMap.find(size);
  if (!map) {
    throw core::IllegalStateException("no pose map for " + BodySize::nameOf(size) +
                                      ": load the body type for that size first");
  }
  return *map;
}

}  // namespace

std::string Poses::path(const Key* key) {
  return "action/" + core::toLowerCase(Key::nameOf(key)) + "/pose/";
}

std::string Poses::poseName(std::string_view fileName) {
  const std::size_t at = fileName.find(".txt");
  // "jump.txt.txt" gives "jump"; a name without ".txt" is kept whole apart from the trimming.
  return core::trim(at == std::string_view::npos ? fileName : fileName.substr(0, at));
}

std::vector<std::string> Poses::poseFiles(const sys::InOutManagerFP& io, std::string_view subfolderPath) {
  std::vector<std::string> files =
      io.dirlist(subfolderPath, kPoseExtension, false, sys::PathType::FILENAME_ONLY);
  // A name such as "run_pps.txt" also ends in ".txt", so the extension alone does not keep it out.
  std::erase_if(files, [](const std::string& f) { return f.ends_with(kSkippedSuffix); });
  return files;
}

plat::Task<> Poses::loadPoses(BodyLoadContext ctx, BodyType* bodyType, const BodySize* bodySize,
                              const Key* bodyTypeKeyForSearch) {
  const Key* key = bodyTypeKeyForSearch ? bodyTypeKeyForSearch : bodyType->key;
  // The inner call has COMMON as its key and skips this branch, so the recursion is one level
  // deep.
  if (key != &Key::COMMON) {
    // The body type's own poses, read next into the same map, replace these.
    co_await loadPoses(ctx, bodyType, bodySize, &Key::COMMON);
  }
  core::log::write("loadPoses Start");
  const std::string root = path(key);
  std::vector<plat::Task<>> units;
  for (const std::string& folder : ctx.io->ggetFolderList(root)) {
    std::vector<std::string> files = poseFiles(*ctx.io, root + folder);
    std::sort(files.begin(), files.end());
    for (std::string& file : files) {
      // loadUnit takes its strings by value, because the tasks are still in use after this loop's
      // folder and files are gone.
      units.push_back(loadUnit(folder, std::move(file), ctx, bodyType, bodySize, key));
    }
  }
  co_await Tree::TreeLoaderExt::ParallelStartTasks(ctx.io, std::move(units));
  core::log::write("loadPoses End");
}

plat::Task<> Poses::loadUnit(std::string folder, std::string poseFileName, BodyLoadContext ctx,
                             BodyType* bodyType, const BodySize* bodySize, const Key* bodyTypeKeyForSearch) {
  const std::string name = poseName(poseFileName);
  const std::string fullPath = path(bodyTypeKeyForSearch) + folder + "/" + poseFileName;
  // Set before the first co_await, so the name already has a pose while the file is being read,
  // and keeps it if the read throws.
  poseMapOf(*bodyType, bodySize)
      .set(name, makeOwned<PmexProperty>(Name(name), bodySize, *ctx.partsLibrary, fullPath));
  const double stretch =
      bodyTypeKeyForSearch == &Key::COMMON ? bodySize->jointStretchComparedWithCommon : 1.0;
  // Read into a pose of this task's own: the entry may be replaced by a later
  // file of the same name while this one is still being read.
  PmexProperty loaded(Name(name), bodySize, *ctx.partsLibrary, fullPath);
  co_await loaded.init(ctx.io, stretch);
  // Looked up again, since other tasks may have changed the map during the wait.
  Owned<PmexProperty>* entry = poseMapOf(*bodyType, bodySize).find(name);
  // If a/run.txt started first and b/run.txt replaced its entry, the path no longer matches and
  // the result for a/run.txt is dropped, whichever read ends first.
  if (entry && *entry && (*entry)->fileFullPathContainsExten() == fullPath) **entry = loaded;
}

plat::Task<std::optional<PmexProperty>> Poses::searchPose(BodyLoadContext ctx, BodyType* bodyType,
                                                          const BodySize* bodySize, std::string name) {
  std::optional<PmexProperty> result;
  const std::string root = path(bodyType->key);
  for (const std::string& folder : ctx.io->ggetFolderList(root)) {
    for (const std::string& file : poseFiles(*ctx.io, root + folder)) {
      if (poseName(file) != name) continue;
      // The loops go on after a match, so a later file of the same name replaces this result; with
      // no match it stays empty.
      result.emplace(Name(name), bodySize, *ctx.partsLibrary, root + folder + "/" + file);
      co_await result->init(ctx.io, 1.0);
    }
  }
  co_return result;
}

}  // namespace body
