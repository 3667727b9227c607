#pragma once
// Moving a file to another file system: copy to a temporary name beside the target,
// flush, put it in place without replacing anything, and only then remove the source.

#include <string>

#include "platform/file_system.h"

namespace tallowin::platform::posix {

// Copies the regular file `from` (data, permissions, owner where allowed, times) to
// `to`, whose folder must exist, then removes `from`. kTargetExists when `to` exists
// at any point before the copy is put in place. On any failure the source is intact
// and neither the copy nor its temporary name is left behind. Any thread.
[[nodiscard]] MoveResult copyAcross(const std::string& from, const std::string& to);

}  // namespace tallowin::platform::posix
