/*
 * Saves and loads poses as coroutines that share the world's io manager. Both begin with
 * nameCheck(), which refreshes the names and switches from the settings. A save then lets
 * saveName() probe candidates through poseExists() until one is free, and uses that name for both
 * the text and the screenshot. A load passes its target to poseSearchAndGet() and replaces the
 * world's pose only on a hit. The tasks take the world as a shared pointer by value, which keeps
 * the manager they refer to alive across each wait.
 */
#include "tools/pmex_io_manager.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/poses.h"
#include "core/composite_format.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "platform/outside.h"
#include "platform/waits.h"
#include "system/const.h"
#include "tools/pmex.h"
#include "tools/pmex_services.h"

namespace Pages {

namespace {

constexpr std::string_view kSquares = "■■■■■■■■■■■■■■■■■";

void report(std::string_view title, const std::string& path) {
  core::log::write(kSquares);
  core::log::write(title);
  core::log::write("+++++ " + path);
  core::log::write(kSquares);
}

// A settings name for a file of the outputs folder, or a line of the log saying why not.
bool acceptName(std::string_view key, const std::string& value) {
  const std::string_view why = PmexIoManager::unsafeName(value);
  if (why.empty()) return true;
  core::log::write("pmex.txt: " + std::string(key) + " \"" + value + "\" refused: " + std::string(why));
  return false;
}

}  // namespace

// The answer doubles as the verdict: an empty view accepts, and other views point at literals, so
// they stay valid after the call. The test for ".." is a plain text search, so "a..b" is refused
// as well as "../a". The colon test catches drive forms such as "C:x", which is_absolute() alone
// does not count as absolute.
std::string_view PmexIoManager::unsafeName(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return "it names a folder ('/')";
  if (name.find('\\') != std::string_view::npos) return "it names a folder ('\\')";
  if (name.find("..") != std::string_view::npos) return "it climbs out of its folder ('..')";
  if (std::filesystem::path(std::string(name)).is_absolute() || (name.size() > 1 && name[1] == ':'))
    return "it is a path from the root";
  return {};
}

std::string PmexIoManager::saveBodytypePath() {
  return body::Poses::path(&body::BodyTypeLibrary::Key::COMMON);
}

std::string PmexIoManager::savePath(std::string_view saveName) {
  return saveBodytypePath() + "outputs/" + std::string(saveName);
}

std::string PmexIoManager::savePathDat(std::string_view saveName) {
  return savePath(saveName) + ".txt";
}

// An empty path stands for "no place for screenshots"; poseExists() and save() both test for it
// before touching the disk.
std::filesystem::path PmexIoManager::savePathPng(std::string_view saveName) const {
  if (pmex.outputs.assetFolder.empty()) return {};
  return pmex.outputs.assetFolder / (savePath(saveName) + ".png");
}

plat::Task<bool> PmexIoManager::nameCheck(std::shared_ptr<Pmex> self) {
  PmexIoManager& me = *self->ioManager;
  const std::optional<core::Map<std::string, std::string>> settings =
      co_await self->ZORQ.io().makeMapRealTime(std::string(PATH) + std::string(COM_FILE));
  if (!settings) co_return false;
  // Each pointer found here points into the settings map, which lives in this coroutine until it
  // ends; what must last is copied into the manager.
  if (const std::string* v = settings->find("loadTarget"); v && !v->empty() && acceptName("loadTarget", *v))
    me.loadName = *v;
  if (const std::string* v = settings->find("savePrefix"); v && !v->empty() && acceptName("savePrefix", *v))
    me.saveNamePrefix = *v;
  if (const std::string* v = settings->find("weapon"); v && !v->empty()) Const::Const::setPmexWeaponType(*v);
  const std::string* hitSe = settings->find("hitSeOn");
  Const::Const::setToolHitseOn(hitSe && *hitSe == "true");
  co_return true;
}

// The name is taken by value so that the coroutine owns it across its wait, whatever becomes of
// the caller's string.
plat::Task<bool> PmexIoManager::poseExists(std::shared_ptr<Pmex> self, std::string searchName) {
  PmexIoManager& me = *self->ioManager;
  bool exists = self->ZORQ.io().existsInAssets(savePathDat(searchName));
  if (!exists) {
    // The pose texts are not written, so the index never lists an earlier run's saves: their
    // screenshots are what must not be written over.
    const std::filesystem::path png = me.savePathPng(searchName);
    // With an error code the lookup reports trouble as "not there" instead of throwing out of the
    // task.
    std::error_code error;
    exists = !png.empty() && std::filesystem::exists(png, error);
  }
  // Each probe costs one frame, so a long run of taken names is spread over frames instead of
  // stalling a single one.
  co_await plat::nextFrame();
  co_return exists;
}

// Names given out are remembered per prefix, so changing the prefix and coming back does not start
// over. With ex.png and ex_000.png on disk, the probes are ex, ex_000 and ex_001, and the third is
// returned after three frames. The next save probes ex and ex_000 again, passes over 1 without a
// wait because it is recorded, and tries ex_002.
plat::Task<std::string> PmexIoManager::saveName(std::shared_ptr<Pmex> self) {
  PmexIoManager& me = *self->ioManager;
  const std::string base = core::format("{0}", me.saveNamePrefix);
  if (!me.noNumberedNameUsed.ContainsKey(base)) me.noNumberedNameUsed.set(base, false);
  if (!me.usedNumbers.ContainsKey(base)) me.usedNumbers.set(base, {});
  const bool baseExists = co_await poseExists(self, base);
  if (!baseExists && !me.noNumberedNameUsed.get(base)) {
    me.noNumberedNameUsed.set(base, true);
    co_return base;
  }
  for (std::int32_t i = 0; i < NUMBERS; ++i) {
    // Looked up again on each turn, and once more after the wait below, so that no reference into
    // the map is held across a suspension.
    const std::vector<std::int32_t>& used = *me.usedNumbers.find(base);
    if (std::find(used.begin(), used.end(), i) != used.end()) continue;
    const std::string name = core::format("{0}_{1:000}", base, i);
    if (co_await poseExists(self, name)) continue;
    me.usedNumbers.find(base)->push_back(i);
    co_return name;
  }
  co_return std::string();
}

plat::Task<std::optional<body::PmexProperty>> PmexIoManager::poseSearchAndGet(std::shared_ptr<Pmex> self,
                                                                              std::string searchName) {
  body::PersonBody* personBody = self->personBody;
  if (!personBody || !personBody->bodyType) co_return std::nullopt;
  co_return co_await body::Poses::searchPose(self->ZORQ.bodyLoadContext(), personBody->bodyType,
                                             personBody->bodySize, std::move(searchName));
}

plat::Task<> PmexIoManager::save(std::shared_ptr<Pmex> self) {
  PmexIoManager& me = *self->ioManager;
  if (me.saving_) {
    auto earlier = plat::waitUntil([&me] { return !me.saving_; });
    co_await earlier;
  }
  me.saving_ = true;
  // Clears the flag on every way out, early returns and exceptions included. Without it a save
  // that ended at the settings would leave the next ones waiting for good. The world is a
  // coroutine parameter and outlives this local, so the reference is still valid when the
  // destructor runs.
  struct Done {
    bool& saving;
    ~Done() { saving = false; }
  } done{me.saving_};
  if (!co_await nameCheck(self)) co_return;
  const std::string name = co_await saveName(self);
  if (name.empty()) {
    core::log::write("pose editor: every name of " + me.saveNamePrefix + " is taken; nothing saved");
    co_return;
  }
  const std::string dat = savePathDat(name);
  report("+++++ saved +++++", dat);
  // Without a pose the text is skipped, but the screenshot below is still taken.
  if (self->pmexProperty) self->pmexProperty->save(self->ZORQ.io(), &dat);
  const std::filesystem::path png = me.savePathPng(name);
  if (!self->outputs.capture || png.empty()) {
    core::log::write("pose editor: no screen capture here; " + dat + " has no screenshot");
    co_return;
  }
  std::error_code error;
  std::filesystem::create_directories(png.parent_path(), error);
  self->outputs.capture->captureScreenshot(png);
}

plat::Task<> PmexIoManager::load(std::shared_ptr<Pmex> self) {
  PmexIoManager& me = *self->ioManager;
  if (!co_await nameCheck(self)) co_return;
  std::optional<body::PmexProperty> found = co_await poseSearchAndGet(self, me.loadName);
  if (found) {
    // Assigned only on a hit, so a failed search leaves the pose being edited as it was.
    self->pmexProperty = std::move(found);
  } else {
    core::log::write("pose editor: no saved pose named " + me.loadName + " (loadTarget of " +
                     std::string(PATH) + std::string(COM_FILE) + ")");
  }
  report("+++++ loaded +++++", savePathDat(me.loadName));
}

}  // namespace Pages
