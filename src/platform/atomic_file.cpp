#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <random>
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

// A fresh name beside the file; the open's O_EXCL refuses one that is taken all the same.
std::filesystem::path freshTemporary(const std::filesystem::path& path) {
  // Seeded from the system's random source for each name: no state is kept between writes.
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag;
  for (int i = 0; i < 4; ++i) {
    const unsigned v = source();
    for (int k = 0; k < 4; ++k) tag += kHex[(v >> (4 * k)) & 15];
  }
  std::filesystem::path temporary = path;
  temporary.replace_filename("." + path.filename().string() + "." + tag + ".tmp");
  return temporary;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path path, FileAccess access)
    : path_(std::move(path)), temporary_(freshTemporary(path_)), access_(access) {}

FileReplacement::~FileReplacement() {
  if (written_) discard();
}

bool FileReplacement::isTemporaryName(std::string_view name) {
  return name.size() > 22 && name.front() == '.' && name.ends_with(".tmp") && name[name.size() - 21] == '.';
}

void FileReplacement::discard() {
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
  written_ = false;
}

std::string FileReplacement::write(std::string_view bytes) {
  if (!path_.has_filename()) return "cannot write " + path_.string() + ": it names no file";
  const mode_t mode = access_ == FileAccess::PRIVATE ? 0600 : 0666;
  int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  for (int tries = 0; fd < 0 && errno == EEXIST && tries < 8; ++tries) {
    temporary_ = freshTemporary(path_);
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  }
  if (fd < 0) return failure("cannot write", temporary_, errno);
  written_ = true;  // from here on a failure leaves something to remove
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

std::string writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                FileAccess access) {
  FileReplacement file(path, access);
  if (std::string why = file.write(bytes); !why.empty()) return why;
  return file.commit();
}

}  // namespace plat
