#pragma once
// FolderLock: one game at a time on a folder (the save folder). The lock is the operating
// system's (flock on the folder itself), held for as long as the object lives: a game that
// crashes or is killed leaves no lock behind, and nothing is written to take it.
//
//   plat::FolderLock::Taken taken = plat::FolderLock::take(folder);
//   if (!taken.lock) say(taken.why);   // another game holds it, or it cannot be locked
#include <filesystem>
#include <memory>
#include <string>

namespace plat {

class FolderLock {
 public:
  struct Taken {
    std::unique_ptr<FolderLock> lock;  // null: not taken
    bool heldByAnother = false;        // another process (or another lock of this one) holds it
    std::string why;                   // why not taken
  };

  // Never waits: a folder another holds is told at once.
  static Taken take(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  FolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

  std::filesystem::path folder_;
  int fd_;
};

}  // namespace plat
