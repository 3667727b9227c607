/*
 * Decides whether a path is on a network file system. The constructor parses a mountinfo text once
 * into mount points flagged by type. isNetworkPath then takes the longest mount point containing
 * the path.
 */
#include "results/network_paths.h"

#include <algorithm>
#include <array>

#include "common/mount_table.h"

namespace tallowin::results {
namespace {

constexpr std::array<std::string_view, 16> kNetworkTypes = {
    "nfs",  "nfs4",   "cifs",   "smb3",  "smbfs",  "9p",   "ncpfs", "afs",
    "ceph", "coda",   "lustre", "davfs", "glusterfs", "ocfs2", "gfs2", "orangefs"};
constexpr std::array<std::string_view, 9> kNetworkFuseTypes = {
    "sshfs", "glusterfs", "s3fs", "rclone", "smbnetfs", "davfs2", "curlftpfs", "gcsfuse",
    "cephfs"};

}  // namespace

bool isNetworkFileSystemType(std::string_view type) {
  const auto in = [](const auto& list, std::string_view t) {
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  // FUSE types carry their subtype after "fuse.", so "fuse.sshfs" is looked up as "sshfs" in the
  // FUSE list only.
  if (type.rfind("fuse.", 0) == 0) return in(kNetworkFuseTypes, type.substr(5));
  return in(kNetworkTypes, type);
}

NetworkPaths::NetworkPaths(std::string_view mountinfo) {
  for (const MountEntry& m : parseMountTable(mountinfo))
    m_mounts.push_back({m.mountPoint, isNetworkFileSystemType(m.fsType)});
}

bool NetworkPaths::isNetworkPath(std::string_view path) const {
  // "//" paths count as network without consulting the mounts.
  if (path.rfind("//", 0) == 0) return true;
  const Mount* best = nullptr;
  // Later lines win among equal mount points: they are mounted over the earlier ones.
  for (const Mount& m : m_mounts)
    if (pathIsWithin(path, m.point) && (!best || m.point.size() >= best->point.size())) best = &m;
  return best && best->network;
}

}  // namespace tallowin::results
