#pragma once
// Writing a file so that nobody ever reads half of it: the bytes go to a temporary file in the
// same folder (".<name>.<random>.tmp", hidden, so that an asset walk never takes it for an asset;
// made new for each write, so that two writers of one name never write into the same
// temporary), are flushed to the disk, and only then is the temporary renamed over the file,
// which replaces the old one in one step on the same file system. A write that fails anywhere on
// the way (a full disk, a file size limit, a folder that cannot be written) removes the
// temporary and leaves the old file exactly as it was. Every file that the game and its tools
// write goes through here. The player's own files (the saves, the password) are made readable by
// the player alone (FileAccess::PRIVATE, 0600) from their first byte; the tools' files as the
// umask says.
//
//   if (std::string why = plat::writeFileAtomically(path, text); !why.empty()) report(why);
//
// A writer that replaces several files as one (the asset bundle's two) writes every temporary
// first and renames only once all of them are complete, so that a failure leaves all the old
// files, not a new one beside an old one:
//
//   plat::FileReplacement index(out / "a.txt"), texts(out / "b.txt");
//   why = index.write(a); if (why.empty()) why = texts.write(b);
//   if (why.empty()) why = index.commit(); if (why.empty()) why = texts.commit();
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

enum class FileAccess { SHARED, PRIVATE };

class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path path, FileAccess access = FileAccess::SHARED);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // A temporary that was never committed goes.
  ~FileReplacement();

  // Whether a name is one of the temporaries this class makes (".<name>.<random>.tmp").
  static bool isTemporaryName(std::string_view fileName);

  // Writes the bytes into the temporary and flushes them; "" when done, else why not (naming the
  // temporary), and the temporary is gone. The folder must exist.
  std::string write(std::string_view bytes);
  // Renames the written temporary over the file; "" when done, else why not (the temporary is
  // then gone and the old file untouched).
  std::string commit();

  // For a writer that can only save to a path itself (an image library): it saves to
  // temporary(), then savedElsewhere() hands what it left there, whole or half, to this
  // replacement, and commit() replaces the file (a replacement that is not committed removes
  // the temporary when it goes).
  const std::filesystem::path& temporary() const { return temporary_; }
  void savedElsewhere() { written_ = true; }

 private:
  void discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  FileAccess access_;
  bool written_ = false;
};

// Writes bytes as the whole of the file at path; "" when done, else why not, naming the file.
std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                FileAccess access = FileAccess::SHARED);

}  // namespace plat
