// Deleting, renaming and the in-use test. Moves across file systems live in
// linux_move.cpp, the trash in linux_trash.cpp.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/linux_file_system.h"
#include "platform/linux/posix_rename.h"

namespace tallowin::platform {
namespace {

// A record lock (fcntl) that conflicts with a write lock. Open file description locks
// see the locks of this process's other descriptors too; plain F_GETLK does not.
bool hasRecordLock(int fd) {
  struct flock query{};
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;
  if (fcntl(fd, F_OFD_GETLK, &query) != 0) {
    query = {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &query) != 0) return false;
  }
  return query.l_type != F_UNLCK;
}

// A whole-file lock (flock), shared or exclusive, held through another descriptor.
bool hasFileLock(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    flock(fd, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

}  // namespace

bool LinuxFileSystem::isFileInUse(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
  // O_NONBLOCK: a FIFO must not hang the test. Closing this descriptor would drop
  // fcntl locks this process holds on the file; the program holds none on result files.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool held = hasRecordLock(fd) || hasFileLock(fd);
  close(fd);
  return held;
}

bool LinuxFileSystem::removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool LinuxFileSystem::makeFolders(const std::string& folder) {
  std::string path;
  for (std::size_t i = 0; i <= folder.size(); ++i) {
    if (i == folder.size() || (folder[i] == '/' && i > 0)) {
      path = folder.substr(0, i);
      if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
  }
  return isFolder(folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1)
                                                             : folder);
}

MoveResult LinuxFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  const int err = posix::renameNoReplaceErrno(from, to);
  if (err == 0) return MoveResult::kMoved;
  return err == EEXIST ? MoveResult::kTargetExists : MoveResult::kFailed;
}

bool LinuxFileSystem::removeFolder(const std::string& folder) {
  return rmdir(folder.c_str()) == 0;
}

}  // namespace tallowin::platform
