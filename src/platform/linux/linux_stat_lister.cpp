/*
 * Lists folders through opendir and fstatat, giving each entry its kind, size, modification time
 * as 100 ns ticks since 1601, and device, inode and link count. Listings leave out links, "." and
 * ".."; stat reports one path without following it.
 */
#include "platform/linux/linux_stat_lister.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstring>

namespace tallowin::platform {
namespace {

// 100 ns ticks between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 116444736000000000;

// Example: an mtime 1 s and 500 ns after the Unix epoch gives kUnixEpochTicks + 10000000 + 5; a
// time before 1601 would be negative and is stored as 0.
void fill(StatEntry& out, const struct stat& st) {
  out.isFolder = S_ISDIR(st.st_mode);
  out.isRegular = S_ISREG(st.st_mode);
  out.size = out.isRegular ? st.st_size : 0;
  const std::int64_t ticks =
      kUnixEpochTicks + std::int64_t(st.st_mtim.tv_sec) * 10000000 + st.st_mtim.tv_nsec / 100;
  out.fileTime = ticks > 0 ? std::uint64_t(ticks) : 0;
  out.device = st.st_dev;
  out.inode = st.st_ino;
  out.links = st.st_nlink;
}

class DirStatListing final : public StatListing {
 public:
  explicit DirStatListing(DIR* dir) : m_dir(dir) {}
  ~DirStatListing() override { closedir(m_dir); }

  bool next(StatEntry& out) override {
    while (const dirent* d = readdir(m_dir)) {
      if (std::strcmp(d->d_name, ".") == 0 || std::strcmp(d->d_name, "..") == 0) continue;
      if (d->d_type == DT_LNK) continue;
      struct stat st;
      if (fstatat(dirfd(m_dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) continue;
      out.name = d->d_name;
      fill(out, st);
      return true;
    }
    return false;
  }

 private:
  DIR* m_dir;
};

}  // namespace

std::unique_ptr<StatListing> LinuxStatLister::list(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return nullptr;
  return std::make_unique<DirStatListing>(dir);
}

bool LinuxStatLister::stat(const std::string& path, StatEntry& out) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return false;
  // A path with no slash is its own name; a trailing slash gives an empty name.
  const auto slash = path.find_last_of('/');
  out.name = slash == std::string::npos ? path : path.substr(slash + 1);
  fill(out, st);
  return true;
}

// Used inodes are total minus free; 0 when statvfs fails or reports more free than total, so the
// subtraction cannot wrap.
std::int64_t LinuxStatLister::usedEntries(const std::string& folder) {
  struct statvfs vfs;
  if (statvfs(folder.c_str(), &vfs) != 0 || vfs.f_files < vfs.f_ffree) return 0;
  return std::int64_t(vfs.f_files - vfs.f_ffree);
}

}  // namespace tallowin::platform
