#pragma once
// The real file system, through POSIX calls.

#include <string>
#include <unordered_set>

#include "platform/file_system.h"

namespace tallowin::platform {

class LinuxFileSystem final : public FileSystem {
 public:
  // Reads /proc/self/mountinfo once to learn which mount points are pseudo file
  // systems that listings must not enter.
  LinuxFileSystem();

  std::unique_ptr<DirListing> list(const std::string& folder) override;
  std::unique_ptr<ReadableFile> openRead(const std::string& path) override;
  bool exists(const std::string& path) override;
  bool isFolder(const std::string& path) override;

  bool isFileInUse(const std::string& path) override;
  bool removeFile(const std::string& path) override;
  bool moveToTrash(const std::string& path) override;
  bool makeFolders(const std::string& folder) override;
  MoveResult renameNoReplace(const std::string& from, const std::string& to) override;
  MoveResult moveFile(const std::string& from, const std::string& to) override;
  bool removeFolder(const std::string& folder) override;
  std::optional<std::string> readAll(const std::string& path) override;
  bool writeAll(const std::string& path, const std::string& data) override;

 private:
  std::unordered_set<std::string> m_pseudoMounts;
};

// The mount points of pseudo file systems (proc, sysfs, ...) in a mountinfo text.
[[nodiscard]] std::unordered_set<std::string> pseudoMountPoints(const std::string& mountinfo);

}  // namespace tallowin::platform
