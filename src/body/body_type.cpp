/*
 * Fills one body type's tables for a body size on first request and serves its motions by name.
 * Both loadIfNotLoaded versions go through beginLoad, which makes the size's empty tables, then
 * run poses, motions and actions in that order, because each step draws on the one before. A step
 * whose loader isn't installed is logged and skipped, and the callback comes last.
 */
#include "body/body_type.h"

#include <string>

#include "body/poses.h"

namespace body {

BodyType::BodyType(const BodyTypeLibrary::Key* key, const BodyTypeLoaders* loaders)
    : key(key), loaders_(loaders) {}

BodyType::~BodyType() = default;

void BodyType::log(std::string_view line) const {
  if (loaders_ && loaders_->log) loaders_->log(line);
}

std::string BodyType::sizeText(const BodySize* bodySize) const {
  // Appended piece by piece: g++ 12 warns (-Wrestrict, wrongly) on a literal + std::string chain.
  std::string text = "[";
  text += BodyTypeLibrary::Key::nameOf(key);
  text += ", ";
  text += BodySize::nameOf(bodySize);
  text += "]";
  return text;
}

bool BodyType::beginLoad(const BodySize* bodySize, const std::function<void(BodyType&)>& callback) {
  // The entry decides, not what it holds, so a size loaded while a loader was missing isn't loaded
  // again by a later request.
  if (motionSubAsset.ContainsKey(bodySize)) {
    log("読み込み済み bodyType, bodySize  " + sizeText(bodySize));
    if (callback) callback(*this);
    return false;
  }
  log("読み込み開始 bodyType, bodySize  " + sizeText(bodySize));
  // From here on the size counts as loaded: a request made while it fills is
  // answered at once.
  poseMap.set(bodySize, PoseMap{});
  motionFullPathMap.set(bodySize, MotionPathMap{});
  motionSubAsset.set(bodySize, std::make_unique<MotionSubAsset>(this, bodySize));
  return true;
}

void BodyType::loadAfterPoses(const BodySize* bodySize) {
  log("Motions.loadMotions start");
  if (loaders_ && loaders_->loadMotions) {
    loaders_->loadMotions(*this, bodySize);
  } else {
    log("no motion loader installed: no motions for " + sizeText(bodySize));
  }
  addActions(bodySize);
}

void BodyType::addActions(const BodySize* bodySize) {
  if (loaders_ && loaders_->addFighterActionLibrary) {
    fighterActionLibrary.set(bodySize, loaders_->addFighterActionLibrary(*this, bodySize));
  } else {
    log("no fighter action table installed: no actions for " + sizeText(bodySize));
  }
}

void BodyType::loadIfNotLoaded(const BodySize* bodySize, const std::function<void(BodyType&)>& callback) {
  if (!beginLoad(bodySize, callback)) return;
  log("Poses.loadPoses start");
  if (loaders_ && loaders_->loadPoses) {
    loaders_->loadPoses(*this, bodySize);
  } else {
    log("no pose loader installed: no poses for " + sizeText(bodySize));
  }
  loadAfterPoses(bodySize);
  if (callback) callback(*this);
}

// ctx and callback are taken by value so that the coroutine frame keeps its own copies across the
// waits; a reference to a caller's temporary could dangle once the task is suspended.
plat::Task<> BodyType::loadIfNotLoaded(BodyLoadContext ctx, const BodySize* bodySize,
                                       std::function<void(BodyType&)> callback) {
  if (!beginLoad(bodySize, callback)) co_return;
  log("Poses.loadPoses start");
  plat::Task<> poses = Poses::loadPoses(ctx, this, bodySize, nullptr);
  co_await poses;
  // Without a task loader, loadAfterPoses runs the plain motion loader instead; it calls
  // addActions itself, so either branch adds the actions once.
  if (loaders_ && loaders_->loadMotionsTask) {
    log("Motions.loadMotions start");
    plat::Task<> motions = loaders_->loadMotionsTask(*this, bodySize);
    co_await motions;
    addActions(bodySize);
  } else {
    loadAfterPoses(bodySize);
  }
  if (callback) callback(*this);
}

void BodyType::MotionSubAsset::ggetOrCreate(const std::string& name,
                                            const std::function<void(motion::Motion*)>& callback) {
  if (motion::Motion* cached = get(name)) {
    if (callback) callback(cached);
    return;
  }
  // fullPath is null when the size has no path table or the table has no entry for the name; the
  // loader is still called then, with null.
  const MotionPathMap* paths = bodyType->motionFullPathMap.find(bodySize);
  const std::string* fullPath = paths ? paths->find(name) : nullptr;
  const BodyTypeLoaders* loaders = bodyType->loaders();
  // Nothing is cached on this path, so a later request for the name tries again.
  if (!loaders || !loaders->loadMotion) {
    bodyType->log("no motion loader installed: motion " + name + " not loaded");
    if (callback) callback(nullptr);
    return;
  }
  Owned<motion::Motion> motion = loaders->loadMotion(*bodyType, bodySize, name, fullPath);
  // Only names without a motion file get here (every file was loaded with the
  // size), hence the message.
  bodyType->log((fullPath ? *fullPath : "motion " + name + " (no motion file)") +
                " => txt ファイル読み込み失敗");
  // Taken before the move, because the map owns the motion afterwards and the callback needs the
  // plain pointer.
  motion::Motion* stored = motion.get();
  set(name, std::move(motion));
  if (callback) callback(stored);
}

}  // namespace body
