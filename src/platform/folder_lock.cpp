/*
 * Opens the folder itself and asks for an exclusive flock on that descriptor without waiting. On
 * success the FolderLock owns the descriptor until its destructor closes it.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

FolderLock::Taken FolderLock::take(const std::filesystem::path& folder) {
  Taken t;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    t.why = "cannot open " + folder.string() + " to lock it (" + std::strerror(errno) + ")";
    return t;
  }
  int rc = 0;
  // A signal may interrupt the call, so EINTR asks again; other errors leave the loop.
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first because close() may overwrite errno.
    const int error = errno;
    ::close(fd);
    t.heldByAnother = error == EWOULDBLOCK;
    t.why = t.heldByAnother ? "another game is running on " + folder.string()
                            : "cannot lock " + folder.string() + " (" + std::strerror(error) + ")";
    return t;
  }
  t.lock.reset(new FolderLock(folder, fd));
  return t;
}

FolderLock::~FolderLock() {
  // Closing the descriptor lets the lock go.
  ::close(fd_);
}

}  // namespace plat
