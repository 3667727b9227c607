/*
 * Turns mountinfo text into MountEntry records and tests whether one path lies inside another.
 * parseMountTable reads each line's five leading fields, skips the optional fields up to the lone
 * '-' separator, and then reads the type and source. The three path fields then go through
 * unescape.
 */
#include "common/mount_table.h"

#include <sstream>

namespace tallowin {
namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in paths as \ooo.
std::string unescape(std::string_view s) {
  std::string out;
  const auto octal = [&](std::size_t j) { return s[j] >= '0' && s[j] <= '7'; };
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash is decoded only when three octal digits follow it; any other backslash is copied
    // as is. For example, \040 gives 0*64 + 4*8 + 0 = 32, a blank.
    if (s[i] == '\\' && i + 3 < s.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += char((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::vector<MountEntry> parseMountTable(std::string_view text) {
  std::vector<MountEntry> out;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    // id parent major:minor root mount-point options [optional fields] - type source ...
    std::istringstream fields(line);
    std::string id, parent, field;
    MountEntry m;
    if (!(fields >> id >> parent >> m.deviceId >> m.root >> m.mountPoint)) continue;
    // Optional fields vary in number, so they are read until the '-' separator.
    while (fields >> field && field != "-") {
    }
    // A line with no '-', or without both type and source after it, is dropped.
    if (field != "-" || !(fields >> m.fsType >> m.source)) continue;
    m.root = unescape(m.root);
    m.mountPoint = unescape(m.mountPoint);
    m.source = unescape(m.source);
    out.push_back(std::move(m));
  }
  return out;
}

bool pathIsWithin(std::string_view inner, std::string_view outer) {
  if (outer == "/" || inner == outer) return true;
  // The character after the prefix must be '/', so "/mnt/ab" is not within "/mnt/a".
  return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/';
}

}  // namespace tallowin
