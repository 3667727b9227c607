#pragma once
// The mount table in the /proc/self/mountinfo format.

#include <string>
#include <string_view>
#include <vector>

namespace tallowin {

// One line of the table.
struct MountEntry {
  std::string deviceId;  // major:minor
  std::string root;      // the folder of the file system that is mounted here
  std::string mountPoint;
  std::string fsType;
  std::string source;
};

// The lines of a mountinfo text, escapes (\040 and the like) undone; malformed lines
// are skipped.
[[nodiscard]] std::vector<MountEntry> parseMountTable(std::string_view text);

// True when `inner` is the folder `outer` or lies below it (both without a trailing
// '/', except the root "/").
[[nodiscard]] bool pathIsWithin(std::string_view inner, std::string_view outer);

}  // namespace tallowin
