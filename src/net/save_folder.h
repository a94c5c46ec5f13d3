#pragma once
// SaveFolder: the folder of the player's record and the game's settings, opened once at start
// for the game's whole run, the same for the window and a headless run:
//
//   1. the folder is made if it is not there (0700; one open to others is narrowed, logged);
//   2. its lock is taken (platform/folder_lock.h): a second game on the same folder is told
//      `busy` and must end without writing anything there; the lock goes with the game;
//   3. temporaries an earlier run left when it was killed in the middle of a write are removed;
//      the settings file is read ("vopfight.cfg": one that is a folder, a device or unreadable
//      is one line of the log, and the defaults hold);
//   4. the save password is read, or made for a new install, under the lock (net_settings.h).
//      When it had to be made while a save stands in the folder, that save was locked with a
//      password that is gone: `saveWithoutItsPassword` says so, and the save manager keeps that
//      save aside instead of reading it as damaged.
//
// A folder that cannot be made or locked (another kind of file in its place, no rights) leaves
// `prefs` null: the game goes on, on its defaults, and does not save this run (logged).
#include <filesystem>
#include <memory>
#include <string>

#include "net/net_settings.h"
#include "platform/folder_lock.h"
#include "platform/pref_store.h"

namespace net {

struct SaveFolder {
  std::filesystem::path path;
  std::unique_ptr<plat::FolderLock> lock;
  std::unique_ptr<plat::FolderPrefStore> prefs;
  NetSettings settings;
  bool saveWithoutItsPassword = false;
  // Not empty: another game holds the folder (the line to say, naming it).
  std::string busy;

  static SaveFolder open(const std::filesystem::path& folder);
};

}  // namespace net
