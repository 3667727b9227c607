#pragma once
// Renames that never replace an existing name: the building block of every move, of
// renames and of the trash.

#include <string>

namespace tallowin::platform::posix {

// Renames `from` to `to` unless `to` exists, atomically (renameat2 with
// RENAME_NOREPLACE, or a hard link and unlink where the file system lacks it).
// Returns 0, or the errno value: EEXIST when `to` exists, EXDEV across file systems.
// Any thread.
[[nodiscard]] int renameNoReplaceErrno(const std::string& from, const std::string& to);

// The fallback: hard-links `from` as `to` (fails with EEXIST when taken), then removes
// `from`. When `from` cannot be removed the new link is taken back. Returns 0 or errno.
[[nodiscard]] int linkThenUnlink(const std::string& from, const std::string& to);

// The folder part of `path` ("/" for "/x", empty for a bare name).
[[nodiscard]] std::string folderOf(const std::string& path);

}  // namespace tallowin::platform::posix
