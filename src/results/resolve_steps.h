#pragma once
// Steps shared by the single-file and batch resolutions: target folders, name checks
// and the file operations that never replace a file and say why they failed.

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/process.h"

namespace tallowin::results {

// `chosen` with a '/' added unless it ends with one; with `keepStructure` followed by
// the part of `path` after its first '/' (/home/ann/Photos/ gives home/ann/Photos/),
// so the file's folders are rebuilt below the chosen folder.
[[nodiscard]] std::string targetFolder(const std::string& chosen, const std::string& path,
                                       bool keepStructure);

// `text` without leading and trailing blanks.
[[nodiscard]] std::string trimBlanks(std::string_view text);

// True when `name` can only name a file in its own folder: not empty, not "." or "..",
// and without '/' or NUL. A typed name that is not is treated like a taken one.
[[nodiscard]] bool isPlainFileName(std::string_view name);

// Deletes `full` for good (or to the Trash with `toTrash`) unless it is in use, after
// one yield. True only when it succeeded and nothing is left at `full`.
[[nodiscard]] bool removeWithoutTrace(platform::FileSystem& fs, platform::Process& process,
                                      const std::string& full, bool toTrash);

// Moves `from` to the full name `to` (missing folders created) unless `from` is in use,
// after one yield. kTargetExists when `to` appeared before the move could take it; on
// anything but kMoved the file is where it was.
[[nodiscard]] platform::MoveResult moveWithoutReplace(platform::FileSystem& fs,
                                                      platform::Process& process,
                                                      const std::string& from,
                                                      const std::string& to);

// Renames `from` to `to` in place. kMoved only when `from` is gone afterwards.
[[nodiscard]] platform::MoveResult renameWithoutReplace(platform::FileSystem& fs,
                                                        const std::string& from,
                                                        const std::string& to);

}  // namespace tallowin::results
