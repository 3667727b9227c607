/*
 * Implements the file system interface with POSIX calls: folder listings that skip symbolic links
 * and refuse pseudo file system mount points, reads through pread, whole-file reads and whole-file
 * replacement. The constructor reads /proc/self/mountinfo once into m_pseudoMounts, which list
 * consults on every call, so mounts made after construction are not known to it. Listings turn
 * each stat result into the Windows-style attribute bits and packed DOS time that DirEntry
 * carries. writeAll relies on makeFolders for parents and on a temporary file renamed over the
 * target.
 */
#include "platform/linux/linux_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include "common/dos_time.h"
#include "common/mount_table.h"

namespace tallowin::platform {
namespace {

// The file system types whose mount points list refuses, compared exactly against the type parsed
// from mountinfo.
constexpr std::array<std::string_view, 20> kPseudoTypes = {
    "proc",   "sysfs",   "devtmpfs", "devpts",    "cgroup",   "cgroup2",     "debugfs",
    "tracefs", "securityfs", "pstore", "bpf",     "configfs", "fusectl",     "mqueue",
    "hugetlbfs", "autofs", "binfmt_misc", "efivarfs", "nsfs", "rpc_pipefs"};

// A lone "/" is kept, so the root stays listable, while "/home/" becomes "/home" and so matches
// the set of mount points by exact string.
std::string withoutTrailingSlash(const std::string& folder) {
  if (folder.size() > 1 && folder.back() == '/') return folder.substr(0, folder.size() - 1);
  return folder;
}

// Anything neither folder nor regular file (device, FIFO, socket) is marked system, and "." and
// ".." come out hidden folders. Example: a regular ".bashrc" with mode 0444 yields kAttrHidden |
// kAttrReadOnly = 0x03.
std::uint32_t attributesOf(const std::string& name, const struct stat& st) {
  std::uint32_t a = 0;
  if (S_ISDIR(st.st_mode)) a |= kAttrDirectory;
  else if (!S_ISREG(st.st_mode)) a |= kAttrSystem;
  if (!name.empty() && name[0] == '.') a |= kAttrHidden;
  if ((st.st_mode & S_IWUSR) == 0) a |= kAttrReadOnly;
  return a;
}

class PosixListing final : public DirListing {
 public:
  explicit PosixListing(DIR* dir) : m_dir(dir) {}
  ~PosixListing() override { closedir(m_dir); }

  // d_type skips known links without a stat; when the file system reports DT_UNKNOWN, the
  // non-following fstatat catches links instead. Entries that vanish or cannot be stated are
  // skipped rather than ending the listing, so false comes only from readdir, which covers both
  // the end and a read error.
  bool next(DirEntry& out) override {
    while (const dirent* d = readdir(m_dir)) {
      if (d->d_type == DT_LNK) continue;
      struct stat st;
      if (fstatat(dirfd(m_dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode)) continue;
      out.name = d->d_name;
      out.attributes = attributesOf(out.name, st);
      out.size = S_ISREG(st.st_mode) ? st.st_size : 0;
      // Only whole seconds are passed in, so sub-second parts of the modification time are
      // dropped.
      out.dosTime = dosTimeFromUnix(st.st_mtime);
      return true;
    }
    return false;
  }

 private:
  DIR* m_dir;
};

// Owns the descriptor from openRead and closes it on destruction; m_size is the size at open time
// and does not follow later growth or truncation.
class PosixFile final : public ReadableFile {
 public:
  PosixFile(int fd, std::int64_t size) : m_fd(fd), m_size(size) {}
  ~PosixFile() override { close(m_fd); }
  // Loops because pread may return fewer bytes than asked, and stops at end of file. An error
  // after some bytes returns the count so far, so -1 means nothing was read. Example: 20 bytes at
  // offset 90 of a 100-byte file returns 10.
  std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) override {
    std::size_t done = 0;
    while (done < n) {
      const ssize_t r = pread(m_fd, static_cast<char*>(buffer) + done, n - done, offset + done);
      if (r < 0) return done ? std::int64_t(done) : -1;
      if (r == 0) break;
      done += std::size_t(r);
    }
    return std::int64_t(done);
  }
  std::int64_t size() const override { return m_size; }

 private:
  int m_fd;
  std::int64_t m_size;
};

}  // namespace

// A mount point whose type appears in kPseudoTypes is kept; one mounted several times appears once
// in the set.
std::unordered_set<std::string> pseudoMountPoints(const std::string& mountinfo) {
  std::unordered_set<std::string> points;
  for (const MountEntry& m : parseMountTable(mountinfo))
    if (std::find(kPseudoTypes.begin(), kPseudoTypes.end(), m.fsType) != kPseudoTypes.end())
      points.insert(m.mountPoint);
  return points;
}

LinuxFileSystem::LinuxFileSystem() {
  std::ifstream in("/proc/self/mountinfo");
  std::stringstream text;
  text << in.rdbuf();
  m_pseudoMounts = pseudoMountPoints(text.str());
}

std::unique_ptr<DirListing> LinuxFileSystem::list(const std::string& folder) {
  const std::string path = withoutTrailingSlash(folder);
  // Matching is by exact string: only the mount point itself is refused, not paths below it.
  if (path.empty() || m_pseudoMounts.count(path)) return nullptr;
  DIR* dir = opendir(path.c_str());
  if (!dir) return nullptr;
  return std::make_unique<PosixListing>(dir);
}

// O_NOFOLLOW makes a link at path fail to open, so links give nullptr like other non-regular
// files; the size comes from fstat on the same descriptor, so it belongs to the file actually
// opened.
std::unique_ptr<ReadableFile> LinuxFileSystem::openRead(const std::string& path) {
  // O_NONBLOCK so that opening a FIFO cannot hang; it is refused below anyway.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd, st.st_size);
}

// lstat, so a dangling link still counts as existing.
bool LinuxFileSystem::exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// A link to a folder is not a folder here.
bool LinuxFileSystem::isFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace tallowin::platform

namespace tallowin::platform {

// The buffer is sized from the size seen at open and filled by one readAt, so a file that grew
// since comes back cut at that size and one that shrank is resized to the bytes read.
std::optional<std::string> LinuxFileSystem::readAll(const std::string& path) {
  auto file = openRead(path);
  if (!file) return std::nullopt;
  std::string data(static_cast<std::size_t>(file->size()), '\0');
  const std::int64_t n = file->readAt(0, data.data(), data.size());
  if (n < 0) return std::nullopt;
  data.resize(static_cast<std::size_t>(n));
  return data;
}

// Parents are made first, except for a bare leaf or a file directly under "/" where slash is 0.
// The data is flushed with fsync before the rename, so readers see the old or the new content; a
// short write, failed fsync or failed rename removes the temporary and leaves any old file
// untouched.
bool LinuxFileSystem::writeAll(const std::string& path, const std::string& data) {
  const auto slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash))) return false;
  // Write beside the target and rename over it, so a crash never leaves half a file.
  const std::string temp = path + ".tmp~";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t w = write(fd, data.data() + done, data.size() - done);
    // A result of 0 or less ends the loop; the size check below turns it into failure.
    if (w <= 0) break;
    done += std::size_t(w);
  }
  const bool ok = done == data.size() && fsync(fd) == 0;
  close(fd);
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace tallowin::platform
