// Placeholder until the resolving operations land; every operation fails safely.
#include "platform/linux/linux_file_system.h"

#include <sys/stat.h>

#include <cerrno>

namespace tallowin::platform {

bool LinuxFileSystem::isFileInUse(const std::string&) { return true; }
bool LinuxFileSystem::removeFile(const std::string&) { return false; }
bool LinuxFileSystem::moveToTrash(const std::string&) { return false; }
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
MoveResult LinuxFileSystem::renameNoReplace(const std::string&, const std::string&) {
  return MoveResult::kFailed;
}
MoveResult LinuxFileSystem::moveFile(const std::string&, const std::string&) {
  return MoveResult::kFailed;
}
bool LinuxFileSystem::removeFolder(const std::string&) { return false; }

}  // namespace tallowin::platform
