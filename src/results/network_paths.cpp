#include "results/network_paths.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tallowin::results {
namespace {

constexpr std::array<std::string_view, 16> kNetworkTypes = {
    "nfs",  "nfs4",   "cifs",   "smb3",  "smbfs",  "9p",   "ncpfs", "afs",
    "ceph", "coda",   "lustre", "davfs", "glusterfs", "ocfs2", "gfs2", "orangefs"};
constexpr std::array<std::string_view, 9> kNetworkFuseTypes = {
    "sshfs", "glusterfs", "s3fs", "rclone", "smbnetfs", "davfs2", "curlftpfs", "gcsfuse",
    "cephfs"};

// mountinfo writes blanks, tabs, newlines and backslashes in paths as \ooo.
std::string unescape(std::string_view s) {
  std::string out;
  const auto octal = [&](std::size_t j) { return s[j] >= '0' && s[j] <= '7'; };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += char((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// True when `path` is `point` or lies below it.
bool isBelow(std::string_view path, const std::string& point) {
  if (point == "/") return true;
  if (path.compare(0, point.size(), point) != 0) return false;
  return path.size() == point.size() || path[point.size()] == '/';
}

}  // namespace

bool isNetworkFileSystemType(std::string_view type) {
  const auto in = [](const auto& list, std::string_view t) {
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  if (type.rfind("fuse.", 0) == 0) return in(kNetworkFuseTypes, type.substr(5));
  return in(kNetworkTypes, type);
}

NetworkPaths::NetworkPaths(std::string_view mountinfo) {
  std::istringstream lines{std::string(mountinfo)};
  std::string line;
  while (std::getline(lines, line)) {
    // id parent major:minor root mount-point options [optional fields] - type source ...
    std::istringstream fields(line);
    std::string id, parent, device, root, point, field, type;
    if (!(fields >> id >> parent >> device >> root >> point)) continue;
    while (fields >> field && field != "-") {
    }
    if (field != "-" || !(fields >> type)) continue;
    m_mounts.push_back({unescape(point), isNetworkFileSystemType(type)});
  }
}

bool NetworkPaths::isNetworkPath(std::string_view path) const {
  if (path.rfind("//", 0) == 0) return true;
  const Mount* best = nullptr;
  // Later lines win among equal mount points: they are mounted over the earlier ones.
  for (const Mount& m : m_mounts)
    if (isBelow(path, m.point) && (!best || m.point.size() >= best->point.size())) best = &m;
  return best && best->network;
}

}  // namespace tallowin::results
