/*
 * Wrappers over platform::FileSystem that resolve one file, test for a name in a folder and rename
 * without replacing. Each reports its outcome as a bool.
 */
#include "results/file_primitives.h"

namespace tallowin::results {

bool solveFiles(platform::FileSystem& fs, platform::Process& process, const std::string& FileName,
                const std::string& objName, int Flags, bool allowUndo) {
  // The in-use test comes before the yield, so a busy file is refused without giving the interface
  // a turn.
  if (fs.isFileInUse(FileName)) return false;
  process.yield();
  try {
    switch (Flags) {
      case FO_DELETE: return allowUndo ? fs.moveToTrash(FileName) : fs.removeFile(FileName);
      case FO_MOVE:
        return !objName.empty() && fs.moveFile(FileName, objName) == platform::MoveResult::kMoved;
      default: return false;
    }
  } catch (...) {
    return false;
  }
}

bool fileExistsIn(platform::FileSystem& fs, const std::string& folder, const std::string& name) {
  // "/tmp" and "/tmp/" with "a" both give "/tmp/a"; an empty folder leaves the name unchanged.
  return fs.exists(folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name);
}

bool renameFile(platform::FileSystem& fs, const std::string& from, const std::string& to) {
  return fs.renameNoReplace(from, to) == platform::MoveResult::kMoved && !fs.exists(from);
}

}  // namespace tallowin::results
