#pragma once
// Which paths lie on a network: those beginning with "//" and those on a mounted
// network file system (NFS, SMB, 9p, sshfs and other FUSE network mounts). The mount
// table is read by the caller (platform::Volumes::mountTable()) and parsed here.

#include <string>
#include <string_view>
#include <vector>

namespace tallowin::results {

class NetworkPaths final {
 public:
  // Knows only the "//" rule.
  NetworkPaths() = default;
  // `mountinfo`: a text in the /proc/self/mountinfo format; malformed lines are skipped.
  explicit NetworkPaths(std::string_view mountinfo);

  // True when `path` begins with "//" or its file system (the mount with the longest
  // mount point above it) is a network file system. Any thread.
  [[nodiscard]] bool isNetworkPath(std::string_view path) const;

 private:
  struct Mount {
    std::string point;
    bool network;
  };
  std::vector<Mount> m_mounts;
};

// True when a mountinfo file-system type (e.g. "nfs4", "cifs", "fuse.sshfs") is a
// network file system.
[[nodiscard]] bool isNetworkFileSystemType(std::string_view type);

}  // namespace tallowin::results
