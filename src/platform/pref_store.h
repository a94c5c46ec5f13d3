#pragma once
// The key-value preference store the saves live in: a few named texts that outlive the run
// ("USER_DATA", "TIPS_INDEX" ...).
//
//   FolderPrefStore   one file per key in a folder of the player's own: the desktop build's is
//                     SDL_GetPrefPath's (platform/sdl/sdl_pref_path.h), tests use one of theirs
//   MemoryPrefStore   headless/memory_pref_store.h: kept in memory only, for tests and for a
//                     boot that was given no folder
//
// Keys are names of letters, digits, '_', '-' and '.' (not beginning with '.'); any other key
// is refused, so that no key can name a file outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class PrefStore {
 public:
  struct Read {
    std::optional<std::string> value;  // nothing: no such key, or it could not be read
    std::string error;                 // why it could not be read; empty when absent or read
  };

  virtual ~PrefStore() = default;
  virtual Read read(std::string_view key) = 0;
  // Replaces the key's text whole or not at all; "" when done, else why not (the old text then
  // stays as it was).
  virtual std::string write(std::string_view key, std::string_view value) = 0;
  // Moves the key's text to `asideKey`, so that the key is free and the text is still kept; it
  // never replaces another: "" when done or when the key holds nothing, else why not (an
  // `asideKey` that is taken among them: see holds()).
  virtual std::string keepAside(std::string_view key, std::string_view asideKey) = 0;
  // Whether something, readable or not, stands under the key.
  virtual bool holds(std::string_view key) = 0;
  // Where the texts are, for the log.
  virtual std::string where() const = 0;

  // The key's text, or "" when it is absent or cannot be read.
  std::string getString(std::string_view key) { return read(key).value.value_or(std::string()); }

  static bool validKey(std::string_view key);
};

class FolderPrefStore final : public PrefStore {
 public:
  // The folder is made at the first write if it is not there, readable by the player alone
  // (0700), and each file is written so (0600) from its first byte. A folder that is open
  // wider is narrowed at the first write, and the log says so.
  explicit FolderPrefStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Something other than a file under the key (a folder, a device, a pipe) is an error naming
  // it, as is a file that cannot be read; neither is ever waited on.
  Read read(std::string_view key) override;
  std::string write(std::string_view key, std::string_view value) override;
  std::string keepAside(std::string_view key, std::string_view asideKey) override;
  bool holds(std::string_view key) override;

  // Makes the folder if it is not there, 0700, and narrows one open to others; "" when it can
  // be used, else why not. Said in the log when it narrows.
  static std::string prepareFolder(const std::filesystem::path& folder);
  std::string where() const override { return folder_.string(); }

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path fileOf(std::string_view key) const { return folder_ / std::string(key); }

 private:
  std::filesystem::path folder_;
  bool prepared_ = false;
};

}  // namespace plat
