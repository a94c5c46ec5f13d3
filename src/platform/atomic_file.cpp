#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace plat {

namespace {

std::string failure(std::string_view what, const std::filesystem::path& file, int error) {
  return std::string(what) + " " + file.string() + " (" + std::strerror(error) + ")";
}

// Every byte, however many calls the kernel takes; the errno of the call that failed, or 0.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path path)
    : path_(std::move(path)), temporary_(temporaryFor(path_)) {}

FileReplacement::~FileReplacement() {
  if (written_) discard();
}

std::filesystem::path FileReplacement::temporaryFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary.replace_filename("." + path.filename().string() + ".tmp");
  return temporary;
}

void FileReplacement::discard() {
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
  written_ = false;
}

std::string FileReplacement::write(std::string_view bytes) {
  if (!path_.has_filename()) return "cannot write " + path_.string() + ": it names no file";
  written_ = true;  // from here on a failure leaves something to remove
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    discard();
    return failure("cannot write", temporary_, error);
  }
  int error = writeAll(fd, bytes);
  // Flushed before the rename: a crash just after it must not leave the name on no bytes.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    discard();
    return failure("cannot write", temporary_, error);
  }
  return {};
}

std::string FileReplacement::commit() {
  if (!written_) return "cannot replace " + path_.string() + ": nothing was written";
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    discard();
    return failure("cannot replace", path_, error);
  }
  written_ = false;
  return {};
}

std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  FileReplacement file(path);
  if (std::string why = file.write(bytes); !why.empty()) return why;
  return file.commit();
}

}  // namespace plat
