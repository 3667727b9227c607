#pragma once
// The file operations behind every single-file and batch resolution.

#include <string>

#include "platform/file_system.h"
#include "platform/process.h"

namespace tallowin::results {

// What solveFiles does with the file.
enum SolveFlags : int { FO_MOVE = 1, FO_DELETE = 3 };

// Resolves one file: FO_DELETE removes `FileName` for good, or moves it to the Trash
// when `allowUndo`; FO_MOVE moves it to the full file name `objName` (missing folders
// are created, an existing file is never replaced). A file in use is left alone
// (false) before anything happens; otherwise the user interface gets one yield first.
// True only when the operation succeeded; on failure the file is where it was.
// REQUIRES: the user-interface thread.
[[nodiscard]] bool solveFiles(platform::FileSystem& fs, platform::Process& process,
                              const std::string& FileName, const std::string& objName, int Flags,
                              bool allowUndo);

// True when something named `name` exists in `folder` (with or without a trailing '/');
// an empty name names the folder itself.
[[nodiscard]] bool fileExistsIn(platform::FileSystem& fs, const std::string& folder,
                                const std::string& name);

// Renames `from` to `to` without ever replacing an existing file. True when renamed
// and `from` no longer exists.
[[nodiscard]] bool renameFile(platform::FileSystem& fs, const std::string& from, const std::string& to);

}  // namespace tallowin::results
