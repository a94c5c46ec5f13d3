/*
 * Keeps each preference as a file named after its key and reports failures as text. Reading,
 * writing, moving and looking up all check the key before a path is built from it. The first
 * successful write prepares the folder, and prepared_ remembers that for the later ones. A read
 * with neither value nor error means the key is absent, which callers can so tell apart from a
 * file that could not be read.
 */
#include "platform/pref_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/diag_log.h"
#include "platform/atomic_file.h"

namespace plat {

// The key is used directly as a file name: with '/' not allowed and a leading '.' refused, neither
// "../x" nor ".." gets through, while "a..b" is just an odd name.
bool PrefStore::validKey(std::string_view key) {
  if (key.empty() || key.size() > 128 || key.front() == '.') return false;
  for (const char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

namespace {

// What stands at the path, as a reader of the file is told it.
std::string notAFile(const std::filesystem::path& file, mode_t mode) {
  if (S_ISDIR(mode)) return file.string() + " is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return file.string() + " is a device, not a file";
  if (S_ISFIFO(mode)) return file.string() + " is a pipe, not a file";
  if (S_ISSOCK(mode)) return file.string() + " is a socket, not a file";
  return file.string() + " is not a regular file";
}

}  // namespace

PrefStore::Read FolderPrefStore::read(std::string_view key) {
  Read r;
  if (!validKey(key)) {
    r.error = "not a preference key: \"" + std::string(key) + "\"";
    return r;
  }
  const std::filesystem::path file = fileOf(key);
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    // A missing file is not an error: both fields stay empty.
    if (errno != ENOENT) r.error = "cannot read " + file.string() + " (" + std::strerror(errno) + ")";
    return r;
  }
  // Looked at before it is opened: opening a pipe would wait for a writer.
  if (!S_ISREG(st.st_mode)) {
    r.error = notAFile(file, st.st_mode);
    return r;
  }
  // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since the check
  // above.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    r.error = "cannot read " + file.string() + " (" + std::strerror(errno) + ")";
    return r;
  }
  // And again on what was opened, which may have been swapped in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.error = notAFile(file, st.st_mode);
    ::close(fd);
    return r;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the call before it read anything, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = "cannot read " + file.string() + " (" + std::strerror(errno) + ")";
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Set only after the end of the file was reached, so a read that fails midway never hands out
  // part of a text. An empty file gives an empty string, not an absent value.
  r.value = std::move(text);
  return r;
}

std::string FolderPrefStore::prepareFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    const std::filesystem::path parent = folder.parent_path();
    // Only the parents are made with ordinary permissions; the folder itself comes from mkdir, so
    // it is 0700 from the start. EEXIST is let through because the checks below judge whatever
    // stands there.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot make the save folder " + folder.string() + " (" + std::strerror(errno) + ")";
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    return "cannot use the save folder " + folder.string() + " (" + std::strerror(errno) + ")";
  if (!S_ISDIR(st.st_mode)) return "the save folder " + folder.string() + " is not a folder";
  // Any permission bit for group or others counts: 0755 & 077 is 055, so the folder is narrowed,
  // while 0700 gives 0 and is left alone.
  if ((st.st_mode & 077) != 0) {
    if (::chmod(folder.c_str(), 0700) != 0)
      return "the save folder " + folder.string() + " is open to others and cannot be narrowed (" +
             std::strerror(errno) + ")";
    char mode[8];
    // `st` was filled before the chmod, so this prints the old mode, such as 0755.
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    core::log::write("saves: the save folder " + folder.string() + " was open to others (" + mode +
                     "); it is the player's alone now (0700)");
  }
  return {};
}

std::string FolderPrefStore::write(std::string_view key, std::string_view value) {
  if (!validKey(key)) return "not a preference key: \"" + std::string(key) + "\"";
  if (!prepared_) {
    if (std::string why = prepareFolder(folder_); !why.empty()) return why;
    // Set only on success, so after a failure the next write tries the folder again.
    prepared_ = true;
  }
  return writeFileAtomically(fileOf(key), value, FileAccess::PRIVATE);
}

bool FolderPrefStore::holds(std::string_view key) {
  if (!validKey(key)) return false;
  struct stat st {};
  // lstat does not follow links, so a link whose target is missing still counts as holding the
  // key, though read() reports it absent.
  return ::lstat(fileOf(key).c_str(), &st) == 0;
}

std::string FolderPrefStore::keepAside(std::string_view key, std::string_view asideKey) {
  if (!validKey(key)) return "not a preference key: \"" + std::string(key) + "\"";
  if (!validKey(asideKey)) return "not a preference key: \"" + std::string(asideKey) + "\"";
  // Nothing to move counts as done, since the key is already free.
  if (!holds(key)) return {};
  const std::filesystem::path from = fileOf(key), to = fileOf(asideKey);
  // Never over another kept text, whatever stands there (a folder too).
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno == EEXIST) return to.string() + " is taken";
  // ENOSYS means the kernel lacks the call and EINVAL that the flag is not supported; other errors
  // are final and do not reach the plain rename.
  if (errno != EINVAL && errno != ENOSYS)
    return "cannot move " + from.string() + " to " + to.string() + " (" + std::strerror(errno) + ")";
  // A file system without the no-replace rename: the folder is this game's alone (its lock), so
  // looking first is enough.
  if (holds(asideKey)) return to.string() + " is taken";
  // This rename would silently replace a file at `to`, so the check before it must stay.
  if (::rename(from.c_str(), to.c_str()) != 0)
    return "cannot move " + from.string() + " to " + to.string() + " (" + std::strerror(errno) + ")";
  return {};
}

}  // namespace plat
