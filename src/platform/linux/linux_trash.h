#pragma once
// The freedesktop.org Trash: a file goes to the home trash when it lies on the same
// file system, else to the trash at the top of its own file system. The .trashinfo is
// written first under a name no one else holds, then the file is renamed beside it.

#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>

namespace tallowin::platform::posix {

// Percent-encodes a path for a .trashinfo file; unreserved characters and '/' stay.
[[nodiscard]] std::string trashPathEncode(std::string_view path);
// Local time of `t` as "YYYY-MM-DDThh:mm:ss".
[[nodiscard]] std::string trashDeletionDate(std::time_t t);
// $XDG_DATA_HOME/Trash (when absolute), else ~/.local/share/Trash, with the data folder
// created first. Empty when there is no home folder or it cannot be created.
[[nodiscard]] std::string homeTrash();
// $topdir/.Trash/$uid when $topdir/.Trash is a sticky folder and not a link, else
// $topdir/.Trash-$uid; created with mode 0700 when missing. Empty when neither is usable.
[[nodiscard]] std::string topdirTrash(const std::string& topdir, uid_t uid);
// The topmost folder above `folder` (canonical) that is still on device `dev`.
[[nodiscard]] std::string mountTop(const std::string& folder, dev_t dev);
// Moves `path` into the trash folder `trash` (files/ and info/ made as needed) with
// `infoPath` as the Path= text. True only when the file has left `path`; on failure the
// .trashinfo is removed again.
[[nodiscard]] bool trashInto(const std::string& trash, const std::string& path,
                             const std::string& infoPath);

}  // namespace tallowin::platform::posix
