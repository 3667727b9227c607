/*
 * Builds target folders and checks names for resolving. Its wrappers around delete, move and
 * rename report success only when nothing is left at the source path. The move and rename wrappers
 * turn file-system exceptions into kFailed.
 */
#include "results/resolve_steps.h"

#include "results/file_primitives.h"

namespace tallowin::results {

std::string targetFolder(const std::string& chosen, const std::string& path, bool keepStructure) {
  std::string dir = chosen;
  if (dir.empty() || dir.back() != '/') dir += '/';
  if (keepStructure) {
    // With keepStructure, chosen "/backup" and path "/home/ann/" give "/backup/home/ann/". A path
    // without '/' adds nothing.
    const auto first = path.find('/');
    // A "//server/share/" path would otherwise give a doubled separator.
    const auto rest = first == std::string::npos ? std::string::npos : path.find_first_not_of('/', first);
    if (rest != std::string::npos) dir += path.substr(rest);
  }
  return dir;
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A text of blanks only gives an empty string; only spaces are trimmed, not tabs.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool removeWithoutTrace(platform::FileSystem& fs, platform::Process& process,
                        const std::string& full, bool toTrash) {
  // The Trash may claim success and keep the file; only an empty place counts.
  return solveFiles(fs, process, full, "", FO_DELETE, toTrash) && !fs.exists(full);
}

platform::MoveResult moveWithoutReplace(platform::FileSystem& fs, platform::Process& process,
                                        const std::string& from, const std::string& to) {
  // The in-use test precedes the yield, as in solveFiles, but the platform result is passed on so
  // kTargetExists stays distinguishable.
  if (fs.isFileInUse(from)) return platform::MoveResult::kFailed;
  process.yield();
  try {
    const auto result = fs.moveFile(from, to);
    if (result == platform::MoveResult::kMoved && fs.exists(from)) return platform::MoveResult::kFailed;
    return result;
  } catch (...) {
    return platform::MoveResult::kFailed;
  }
}

platform::MoveResult renameWithoutReplace(platform::FileSystem& fs, const std::string& from,
                                          const std::string& to) {
  try {
    const auto result = fs.renameNoReplace(from, to);
    if (result == platform::MoveResult::kMoved && fs.exists(from)) return platform::MoveResult::kFailed;
    return result;
  } catch (...) {
    return platform::MoveResult::kFailed;
  }
}

}  // namespace tallowin::results
