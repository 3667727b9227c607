#pragma once
// The rows of the folder tree: made when a folder is expanded, from its child
// folders in the table and its files as listed on disk at that moment.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tools/foldersize/drive_record.h"

namespace tallowin::foldersize {

// True when folder `num` has a child folder, so that its row can be expanded.
[[nodiscard]] bool hasChildFolders(const FolderTable& table, std::int64_t num);

// The rows below folder `num`: one per child folder with its rolled-up size, then one
// per file that `fs` lists in `folderPath` (none when the path is empty or cannot be
// listed), all ordered by size, largest first; rows of equal size keep that order.
[[nodiscard]] std::vector<TMyRec> childRows(const FolderTable& table, std::int64_t num,
                                            const std::string& folderPath,
                                            platform::FileSystem& fs);

// The path of the top row: the mount point ending with '/' ("/" for the root file
// system), or empty for a drive that is not mounted.
[[nodiscard]] std::string topRowPath(const TDriverRecord& drive);
// The path of a row below a row with path `parentPath`: a folder's ends with '/', a
// file's is the plain path. Empty when the parent's is.
[[nodiscard]] std::string childRowPath(const std::string& parentPath, const TMyRec& row);

// The top row of a loaded drive.
[[nodiscard]] TMyRec topRow(const TDriverRecord& drive);

}  // namespace tallowin::foldersize
