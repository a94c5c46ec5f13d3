/*
 * Turns the motion files of a body type's folder into stored motions for one body size. The hooks
 * set by installInto lead to loadMotions, which first runs itself for the common folder, then
 * starts one toLoadMotion per listed file and waits for them all. Those tasks write motion and
 * path into the body type's tables, which must be there beforehand. withoutFile builds a motion
 * with nothing to read.
 */
#include "motion/motions.h"
#include "core/per_boot.h"

#include <memory>
#include <utility>
#include <vector>

#include "body/body_size.h"
#include "body/body_type.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "system/tree_loader_ext.h"

namespace motion {

namespace {

constexpr std::string_view kMotionExtension = "txt";

// The size's tables; the body type's load makes them before any motion loads.
body::BodyType::MotionSubAsset& cacheOf(body::BodyType& bodyType, const body::BodySize* size) {
  body::BodyType::MotionSubAsset* cache = bodyType.motionSubAsset.get(size).get();
  body::BodyType::MotionPathMap* paths = bodyType.motionFullPathMap.find(size);
  // Both tables are checked although only the cache is returned: toLoadMotion dereferences the
  // path map right after calling this.
  if (!cache || !paths) {
    throw core::IllegalStateException("no motion tables for " + body::BodySize::nameOf(size) +
                                      ": load the body type for that size first");
  }
  return *cache;
}

}  // namespace

std::string Motions::path(const Key* key) {
  return "action/" + core::toLowerCase(Key::nameOf(key)) + "/motion/";
}

std::string Motions::motionName(std::string_view fileName) {
  // The search is case-sensitive and takes the first hit: "a.txt.txt" gives "a", while "a.TXT"
  // stays whole.
  const std::size_t at = fileName.find(".txt");
  return core::trim(at == std::string_view::npos ? fileName : fileName.substr(0, at));
}

core::ConcurrentHashSet<std::string>& Motions::usedPoses() {
  struct UsedPoses {
    core::ConcurrentHashSet<std::string> poses;
  };
  return core::PerBoot::current().get<UsedPoses>().poses;
}

plat::Task<> Motions::loadMotions(MotionLoadContext ctx, body::BodyType* bodyType,
                                  const body::BodySize* bodySize, const Key* bodyTypeKeyForSearch) {
  const Key* key = bodyTypeKeyForSearch ? bodyTypeKeyForSearch : bodyType->key;
  if (key != &Key::COMMON) {
    // Built with this body type's poses and size; its own motions, loaded
    // next, replace them by name.
    auto common = loadMotions(ctx, bodyType, bodySize, &Key::COMMON);
    // Waiting here keeps the order: if both folders loaded at once, a common motion could finish
    // last and overwrite the body type's own of the same name. The inner call has COMMON as its
    // key, so it does not recurse again.
    co_await common;
  }
  core::log::write("loadMotions Start");
  std::vector<plat::Task<>> units;
  for (std::string& file : ctx.io->dirlist(path(key), kMotionExtension, false, sys::PathType::FILENAME_ONLY))
    units.push_back(toLoadMotion(std::move(file), ctx, bodyType, bodySize, key));
  auto all = Tree::TreeLoaderExt::ParallelStartTasks(ctx.io, std::move(units));
  co_await all;
  core::log::write("loadMotions End");
}

plat::Task<> Motions::toLoadMotion(std::string motionFileName, MotionLoadContext ctx,
                                   body::BodyType* bodyType, const body::BodySize* bodySize,
                                   const Key* bodyTypeKeyForSearch) {
  const std::string fullPath = path(bodyTypeKeyForSearch) + motionFileName;
  body::Owned<Motion> motion = body::makeOwned<Motion>(bodyType, bodySize, fullPath, ctx);
  auto load = motion->load(false);
  // Storing waits for the load, so the cache does not receive a half-loaded motion, and an
  // exception here skips both tables.
  co_await load;
  const std::string name = motionName(motionFileName);
  cacheOf(*bodyType, bodySize).set(name, std::move(motion));
  bodyType->motionFullPathMap.find(bodySize)->set(name, fullPath);
}

body::Owned<Motion> Motions::withoutFile(const MotionLoadContext& ctx, const body::BodyType& bodyType,
                                         const body::BodySize* bodySize, std::string_view name) {
  std::string fullPath = path(bodyType.key) + std::string(name) + "." + std::string(kMotionExtension);
  body::Owned<Motion> motion = body::makeOwned<Motion>(&bodyType, bodySize, std::move(fullPath), ctx);
  motion->log("no such motion file in the address index");
  motion->build({});
  return motion;
}

void Motions::installInto(body::BodyTypeLoaders& loaders, MotionLoadContext ctx) {
  loaders.loadMotions = [ctx](body::BodyType& bodyType, const body::BodySize* size) {
    ctx.io->startTask(loadMotions(ctx, &bodyType, size, nullptr));
  };
  loaders.loadMotionsTask = [ctx](body::BodyType& bodyType, const body::BodySize* size) {
    // Hands the task back unstarted by this hook, so the caller can await the end of the loading.
    return loadMotions(ctx, &bodyType, size, nullptr);
  };
  loaders.loadMotion = [ctx](body::BodyType& bodyType, const body::BodySize* size, const std::string& name,
                             const std::string* fullPath) -> body::Owned<Motion> {
    if (!fullPath) return withoutFile(ctx, bodyType, size, name);
    body::Owned<Motion> motion = body::makeOwned<Motion>(&bodyType, size, *fullPath, ctx);
    // The load works on the motion being returned: the caller may get it before it is filled and
    // has to keep it alive until the task ends.
    ctx.io->startTask(motion->load(false));
    return motion;
  };
}

}  // namespace motion
