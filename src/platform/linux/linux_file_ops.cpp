// Placeholder until the resolving operations land; every operation fails safely.
#include "platform/linux/linux_file_system.h"

namespace tallowin::platform {

bool LinuxFileSystem::isFileInUse(const std::string&) { return true; }
bool LinuxFileSystem::removeFile(const std::string&) { return false; }
bool LinuxFileSystem::moveToTrash(const std::string&) { return false; }
bool LinuxFileSystem::makeFolders(const std::string&) { return false; }
MoveResult LinuxFileSystem::renameNoReplace(const std::string&, const std::string&) {
  return MoveResult::kFailed;
}
MoveResult LinuxFileSystem::moveFile(const std::string&, const std::string&) {
  return MoveResult::kFailed;
}
bool LinuxFileSystem::removeFolder(const std::string&) { return false; }

}  // namespace tallowin::platform
