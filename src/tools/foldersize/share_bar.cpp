/*
 * Turns a row's size against its drive total into a bar length and a percent text.
 */
#include "tools/foldersize/share_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tallowin::foldersize {

int barLength(std::int64_t size, std::int64_t total, int width, int zoom) {
  if (total <= 0) return 0;
  // Example: 30 of 120 in width 200 at zoom 2 gives round(50) × 2 = 100; the clamp keeps a tiny
  // share at 1 pixel.
  const double length = std::nearbyint(double(size) / double(total) * width) * zoom;
  return int(std::clamp(length, 1.0, 1e9));
}

std::string shareText(std::int64_t size, std::int64_t total, char decimalSeparator) {
  char text[64] = "0.00";
  if (total != 0) std::snprintf(text, sizeof text, "%.2f", double(size) / double(total) * 100.0);
  std::string out = text;
  if (total != 0 && out == "0.00" && size > 0) out = "0.01";
  std::replace(out.begin(), out.end(), '.', decimalSeparator);
  return out + '%';
}

}  // namespace tallowin::foldersize
