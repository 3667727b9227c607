#pragma once
// The title, artist and album of an MP3 file's ID3v1 tag (its last 128 bytes).

#include <string>

#include "engine/records.h"
#include "platform/file_system.h"

namespace tallowin::engine {

// Each field cut at its first zero byte and decoded from Windows-1252 to UTF-8;
// trailing blanks kept. Three empty texts when the file cannot be opened, is shorter
// than 128 bytes or has no "TAG". Any thread.
[[nodiscard]] Mp3Texts readId3v1(platform::FileSystem& fs, const std::string& path);

}  // namespace tallowin::engine
