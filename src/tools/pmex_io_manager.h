#pragma once
// PmexIoManager: the pose editor's files, the world's second runner (it does nothing per frame;
// its work is tasks the input manager starts on the system object).
//
// Settings: "communication/pmex.txt" of the development server (media/in_out_manager_fp.h), read
// again at the start of every save and load, one "key: value" a line:
//   loadTarget  the pose a load looks for (st000 until set)
//   savePrefix  the base of the save names (ex until set)
//   weapon      the picture type of both weapon parts in the editors (LARGE_WHIP until set)
//   hitSeOn     the previews' hit sounds: on for exactly "true", off otherwise and when absent
// An empty value leaves the first three as they are. A prefix or a target naming another folder
// ("/", "\", "..", or a path from the root) is refused with a log line and the old one kept, so a
// save never lands outside action/common/pose/outputs/. The server down reads as empty settings;
// a line without ':' ends the save or load that read them, without writing or loading.
//
// A save: the settings, then a fresh name, then four log lines, the pose text handed to the file
// system's writer (which stores nothing: the running game writes no asset), then the screen of
// this frame captured as <asset folder>/action/common/pose/outputs/<name>.png. Names: the prefix
// itself, then prefix_000 ... prefix_998, each name given once per world, a name taken when its
// pose text is in the asset index or its screenshot already lies on disk (a screenshot of an
// earlier run is never written over); with none free nothing is written. One save runs at a time:
// a save asked for meanwhile waits for it, so two saves never take one name.
//
// A load: the settings, then the saved pose of the target's name (Poses::searchPose: the plain
// ".txt" poses of the body type's pose folders, the last in index order), which becomes the
// world's pose; four log lines either way.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "body/pmex_property.h"
#include "core/map.h"
#include "platform/task.h"
#include "system/tree_runner.h"

namespace Pages {

class Pmex;

class PmexIoManager final : public Tree::TreeRunner {
 public:
  static constexpr std::string_view PATH = "communication/";
  static constexpr std::string_view COM_FILE = "pmex.txt";
  // The highest number a save name takes is one below.
  static constexpr std::int32_t NUMBERS = 999;

  explicit PmexIoManager(Pmex& pmex) : pmex(pmex) {}

  void run() override {}

  static plat::Task<> save(std::shared_ptr<Pmex> self);
  static plat::Task<> load(std::shared_ptr<Pmex> self);
  // Reads and applies the settings; false when they could not be read (a line without ':').
  static plat::Task<bool> nameCheck(std::shared_ptr<Pmex> self);
  // A fresh save name, or "" when none is free.
  static plat::Task<std::string> saveName(std::shared_ptr<Pmex> self);
  static plat::Task<std::optional<body::PmexProperty>> poseSearchAndGet(std::shared_ptr<Pmex> self,
                                                                        std::string searchName);
  // Whether a save of that name would take one already there; answered at once, ended a frame
  // later.
  static plat::Task<bool> poseExists(std::shared_ptr<Pmex> self, std::string searchName);

  static std::string saveBodytypePath();
  static std::string savePath(std::string_view saveName);
  static std::string savePathDat(std::string_view saveName);
  // The screenshot's place on disk (empty without an asset folder).
  std::filesystem::path savePathPng(std::string_view saveName) const;
  // Why a settings name may not be used as a save prefix or a load target ("" when it may).
  static std::string_view unsafeName(std::string_view name);

  Pmex& pmex;
  std::string loadName = "st000";
  std::string saveNamePrefix = "ex";
  core::Map<std::string, bool> noNumberedNameUsed;
  core::Map<std::string, std::vector<std::int32_t>> usedNumbers;

 private:
  bool saving_ = false;
};

}  // namespace Pages
