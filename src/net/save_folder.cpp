/*
 * Opens the save folder step by step and returns as much as was reached, so the caller judges the
 * outcome by the fields. Preparation comes first, then the lock, and only under the lock the
 * store, the cleanup and the settings.
 */
#include "net/save_folder.h"

#include "core/diag_log.h"
#include "net/save_manager.h"
#include "platform/atomic_file.h"

namespace net {

SaveFolder SaveFolder::open(const std::filesystem::path& folder) {
  SaveFolder f;
  f.path = folder;
  // Set before the first early return, so a folder that cannot be used still comes with settings.
  f.settings = NetSettings::built();
  if (const std::string why = plat::FolderPrefStore::prepareFolder(folder); !why.empty()) {
    core::log::write("saves: " + why + "; the game runs on its defaults and does not save this run");
    return f;
  }
  plat::FolderLock::Taken taken = plat::FolderLock::take(folder);
  if (!taken.lock) {
    if (taken.heldByAnother) {
      f.busy = "vopfight: " + taken.why + "; this one ends without touching its saves";
      return f;
    }
    core::log::write("saves: " + taken.why + "; the game runs on its defaults and does not save this run");
    return f;
  }
  f.lock = std::move(taken.lock);
  f.prefs = std::make_unique<plat::FolderPrefStore>(folder);
  // A game killed in the middle of a write leaves its temporary: under the lock no write of
  // another game is under way, so every one found now is such a leftover.
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!plat::FileReplacement::isTemporaryName(it->path().filename().string())) continue;
    // Kept apart from ec, which ends the loop: a temporary that cannot be removed is passed over
    // and the scan goes on.
    std::error_code gone;
    if (std::filesystem::remove(it->path(), gone)) ++removed;
  }
  if (removed > 0)
    core::log::write("saves: " + std::to_string(removed) + " unfinished write" + (removed == 1 ? "" : "s") +
                     " of an earlier run removed (the record it would have replaced is whole)");

  const plat::PrefStore::Read cfg = f.prefs->read(NetSettings::kSettingsFile);
  if (!cfg.error.empty()) core::log::write("settings: " + cfg.error + "; the defaults hold");
  f.settings = NetSettings::atStart(cfg.value, f.prefs.get());
  if (f.settings.madeInstallPassword) {
    // Asked only when the password was just made, so a save found now was not locked with it. An
    // empty value or kNoUser is no save.
    const plat::PrefStore::Read save = f.prefs->read(SaveManager::kUserDataKey);
    f.saveWithoutItsPassword = save.value && !save.value->empty() && *save.value != SaveManager::kNoUser;
  }
  return f;
}

}  // namespace net
