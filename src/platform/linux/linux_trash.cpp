/*
 * Moves files to the freedesktop.org Trash. moveToTrash canonicalizes the parent folder, uses the
 * home trash when its data folder sits on the file's device, and otherwise finds the top of the
 * file's device with mountTop and a per-user trash there with topdirTrash. trashInto reserves a
 * .trashinfo name with O_EXCL, writes it, then renames the file into files/ under the same name
 * without replacing, trying numbered names on collisions. Path= is absolute for the home trash and
 * relative to the top folder otherwise.
 */
#include "platform/linux/linux_trash.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "platform/linux/linux_file_system.h"
#include "platform/linux/posix_rename.h"

namespace tallowin::platform {
namespace posix {
namespace {

// A folder of our own: created when missing, never a link.
bool ownFolder(const std::string& path, mode_t mode) {
  // lstat rather than stat, so an existing link to a folder is rejected; mode applies only when
  // the folder is created.
  if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Starting at index 1 keeps a leading '/' from producing an empty mkdir; unlike ownFolder, the
// final stat follows links, so a linked data folder is accepted.
bool makeAll(const std::string& folder) {
  for (std::size_t i = 1; i <= folder.size(); ++i)
    if (i == folder.size() || folder[i] == '/')
      if (mkdir(folder.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the leaf.
std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "photo.jpg", "photo.2.jpg", "photo.3.jpg", ...
std::string candidateName(const std::string& leaf, int n) {
  // Examples for n = 2: "archive.tar.gz" gives "archive.tar.2.gz", ".bashrc" (dot at 0) gives
  // ".bashrc.2", "README" gives "README.2".
  if (n == 1) return leaf;
  const auto dot = leaf.rfind('.');
  if (dot == std::string::npos || dot == 0) return leaf + "." + std::to_string(n);
  return leaf.substr(0, dot) + "." + std::to_string(n) + leaf.substr(dot);
}

bool writeAllTo(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t w = write(fd, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += std::size_t(w);
  }
  return true;
}

}  // namespace

// Every byte outside the kept set, each byte of a multibyte UTF-8 character included, becomes %XX
// in upper-case hex; a space becomes "%20".
std::string trashPathEncode(std::string_view path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto u = static_cast<unsigned char>(c);
    const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                      std::string_view("-_.!~*'()/").find(c) != std::string_view::npos;
    if (keep) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string trashDeletionDate(std::time_t t) {
  struct tm local{};
  localtime_r(&t, &local);
  char buf[32];
  // The 32-byte buffer holds the 19 characters of the result and its terminator.
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
  return buf;
}

// Relative XDG_DATA_HOME or HOME values are ignored, falling back to the password database.
// Trailing slashes are trimmed, so "/" gives "/Trash" and "/data/" gives "/data/Trash".
std::string homeTrash() {
  std::string data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    data = xdg;
  } else {
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    if (home.empty()) return {};
    data = home + "/.local/share";
  }
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  // Without the data folder the trash would end up somewhere else entirely.
  if (!makeAll(data)) return {};
  return (data == "/" ? "" : data) + "/Trash";
}

// The shared .Trash counts only as a real sticky folder; otherwise, or when the per-user folder
// inside cannot be made, .Trash-uid is used, and only when owned by uid.
std::string topdirTrash(const std::string& topdir, uid_t uid) {
  const std::string base = topdir == "/" ? "" : topdir;
  const std::string admin = base + "/.Trash";
  struct stat st;
  if (lstat(admin.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0) {
    const std::string mine = admin + "/" + std::to_string(uid);
    if (ownFolder(mine, 0700)) return mine;
  }
  const std::string own = base + "/.Trash-" + std::to_string(uid);
  if (ownFolder(own, 0700) && lstat(own.c_str(), &st) == 0 && st.st_uid == uid) return own;
  return {};
}

// Walks up while each parent is on dev and stops below the first parent on another device.
// Example: for /mnt/usb/photos on a device mounted at /mnt/usb, it stops at /mnt/usb because /mnt
// is elsewhere.
std::string mountTop(const std::string& folder, dev_t dev) {
  std::string top = folder;
  while (top != "/") {
    const std::string up = folderOf(top);
    struct stat st;
    if (up.empty() || lstat(up.c_str(), &st) != 0 || st.st_dev != dev) break;
    top = up;
  }
  return top;
}

// Reserving the info name with O_EXCL keeps two processes from claiming one name. Names 1 to 9999
// are tried, then it gives up.
bool trashInto(const std::string& trash, const std::string& path, const std::string& infoPath) {
  if (!ownFolder(trash, 0700) || !ownFolder(trash + "/files", 0700) ||
      !ownFolder(trash + "/info", 0700))
    return false;
  const std::string leaf = leafOf(path);
  const std::string text = "[Trash Info]\nPath=" + trashPathEncode(infoPath) +
                           "\nDeletionDate=" + trashDeletionDate(std::time(nullptr)) + "\n";
  for (int n = 1; n < 10000; ++n) {
    const std::string name = candidateName(leaf, n);
    const std::string info = trash + "/info/" + name + ".trashinfo";
    const int fd = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written = writeAllTo(fd, text);
    close(fd);
    const int moved = written ? renameNoReplaceErrno(path, trash + "/files/" + name) : EIO;
    if (moved == 0) return true;
    unlink(info.c_str());
    if (moved != EEXIST) return false;  // a stale file under that name: try the next one
  }
  return false;
}

}  // namespace posix

// Only the parent folder goes through realpath, so a link at path is trashed itself rather than
// its target; paths ending in "/", "." or ".." are refused.
bool LinuxFileSystem::moveToTrash(const std::string& path) {
  struct stat st;
  if (path.empty() || lstat(path.c_str(), &st) != 0) return false;
  const std::string folder = posix::folderOf(path);
  std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.empty() ? "." : folder.c_str(), nullptr),
                                                   &std::free);
  if (!real) return false;
  const std::string canonicalFolder = real.get();
  const std::string leaf = path.substr(path.rfind('/') + 1);
  if (leaf.empty() || leaf == "." || leaf == "..") return false;
  const std::string full = (canonicalFolder == "/" ? "" : canonicalFolder) + "/" + leaf;

  const std::string home = posix::homeTrash();
  struct stat dataSt;
  // The home trash is taken only when the folder holding it is on the file's device, so the final
  // rename stays within one file system; exists confirms the file has left path.
  if (!home.empty() && stat(posix::folderOf(home).c_str(), &dataSt) == 0 && dataSt.st_dev == st.st_dev)
    return posix::trashInto(home, path, full) && !exists(path);

  const std::string top = posix::mountTop(canonicalFolder, st.st_dev);
  const std::string trash = posix::topdirTrash(top, getuid());
  if (trash.empty()) return false;
  struct stat trashSt;
  // trashInto moves by rename only, so a trash on another device is refused.
  if (lstat(trash.c_str(), &trashSt) != 0 || trashSt.st_dev != st.st_dev) return false;
  // Example: for top /mnt/usb and full /mnt/usb/a/b.jpg, Path= holds a/b.jpg; for top "/" only the
  // leading slash is cut.
  const std::string relative = full.substr(top == "/" ? 1 : top.size() + 1);
  return posix::trashInto(trash, path, relative) && !exists(path);
}

}  // namespace tallowin::platform
