/*
 * Renames without replacing the target: renameNoReplaceErrno tries renameat2 with the no-replace
 * flag and falls back to linkThenUnlink when the flag is rejected; both return 0 or an errno
 * value.
 */
#include "platform/linux/posix_rename.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace tallowin::platform::posix {

int renameNoReplaceErrno(const std::string& from, const std::string& to) {
  if (syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  // Saved at once, before the fallback's calls can overwrite errno.
  const int err = errno;
  // Older kernels and some network or FUSE file systems do not know the flag.
  if (err == EINVAL || err == ENOSYS || err == EOPNOTSUPP) return linkThenUnlink(from, to);
  return err;
}

int linkThenUnlink(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) {
    const int err = errno;
    // Takes the new name back so the file is not left under both names; the error from removing
    // `from` is returned.
    unlink(to.c_str());
    return err;
  }
  return 0;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace tallowin::platform::posix
