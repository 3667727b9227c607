/*
 * Carries out moves: moveFile tries a rename that never replaces, and falls back to copyAcross
 * only for regular files when source and target lie on different file systems. copyAcross copies
 * into an mkostemp file in the target's folder, flushes it, gives it the source's mode, owner and
 * times, renames it into place without replacing, flushes the folder and only then unlinks the
 * source. Fd closes descriptors on every return, so the copy stays open until after a possible
 * rollback.
 */
#include "platform/linux/linux_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/linux/linux_file_system.h"
#include "platform/linux/posix_rename.h"

namespace tallowin::platform {
namespace posix {
namespace {

class Fd final {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  [[nodiscard]] int get() const { return m_fd; }

 private:
  int m_fd;
};

// Reads in 1 MiB blocks and writes each block fully, retrying after EINTR; true only when end of
// file is reached with every byte written. A write returning 0 counts as failure so the loop
// cannot spin.
bool copyData(int in, int out) {
  std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t n = read(in, buffer.data(), buffer.size());
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(out, buffer.data() + done, std::size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

// Best effort: a target file system without owners or modes (FAT) still takes the data.
void copyAttributes(int fd, const struct stat& st) {
  mode_t mode = st.st_mode & 07777;
  // When the owner cannot be set, setuid and setgid are dropped so the copy does not keep them
  // under a different owner.
  if (fchown(fd, st.st_uid, st.st_gid) != 0) mode &= ~mode_t(S_ISUID | S_ISGID);
  fchmod(fd, mode);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  futimens(fd, times);
}

// Flushes the folder entry so the placed copy survives a crash before the source is unlinked;
// errors are ignored.
void syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Removes `path` only when it is still the file open as `fd`.
void removeIfSame(const std::string& path, int fd) {
  // Comparing device and inode keeps a file someone else put at path after the rename from being
  // removed.
  struct stat placed, ours;
  if (lstat(path.c_str(), &placed) == 0 && fstat(fd, &ours) == 0 && placed.st_dev == ours.st_dev &&
      placed.st_ino == ours.st_ino)
    unlink(path.c_str());
}

}  // namespace

MoveResult copyAcross(const std::string& from, const std::string& to) {
  // O_NOFOLLOW and the S_ISREG check refuse links, FIFOs and devices; O_NONBLOCK keeps a FIFO from
  // blocking the open.
  const Fd source(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (source.get() < 0 || fstat(source.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return MoveResult::kFailed;
  const std::string folder = folderOf(to);
  // The temporary lies in the target's folder so the final rename stays on one file system;
  // mkostemp rewrites the XXXXXX in place, hence the mutable string.
  std::string temp = (folder.empty() ? "" : folder == "/" ? "/" : folder + "/") + ".tallowin-move.XXXXXX";
  const Fd copy(mkostemp(temp.data(), O_CLOEXEC));
  if (copy.get() < 0) return MoveResult::kFailed;
  const bool copied = copyData(source.get(), copy.get()) && fsync(copy.get()) == 0;
  if (copied) copyAttributes(copy.get(), st);
  // A failed copy is given EIO so the same cleanup runs: the temporary is unlinked, and only
  // EEXIST from the rename becomes kTargetExists.
  const int placed = copied ? renameNoReplaceErrno(temp, to) : EIO;
  if (placed != 0) {
    unlink(temp.c_str());
    return placed == EEXIST ? MoveResult::kTargetExists : MoveResult::kFailed;
  }
  syncFolder(folder.empty() ? "." : folder);
  if (unlink(from.c_str()) != 0) {
    // The copy is complete, but two copies would leave the row unresolved anyway: keep
    // the original and take the copy back.
    removeIfSame(to, copy.get());
    return MoveResult::kFailed;
  }
  return MoveResult::kMoved;
}

}  // namespace posix

// A missing source fails before any folder is made. The early exists check returns kTargetExists,
// and renameNoReplaceErrno still guards against a target appearing later. Parents made here stay
// when the move then fails; across devices (EXDEV) folders and links are not moved.
MoveResult LinuxFileSystem::moveFile(const std::string& from, const std::string& to) {
  struct stat st;
  if (lstat(from.c_str(), &st) != 0) return MoveResult::kFailed;
  if (exists(to)) return MoveResult::kTargetExists;
  const std::string folder = posix::folderOf(to);
  if (!folder.empty() && !makeFolders(folder)) return MoveResult::kFailed;
  const int err = posix::renameNoReplaceErrno(from, to);
  if (err == 0) return MoveResult::kMoved;
  if (err == EEXIST) return MoveResult::kTargetExists;
  if (err != EXDEV || !S_ISREG(st.st_mode)) return MoveResult::kFailed;
  return posix::copyAcross(from, to);
}

}  // namespace tallowin::platform
