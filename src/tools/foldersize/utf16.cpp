/*
 * Converts a run of UTF-16 little-endian code units to UTF-8, pairing surrogates and replacing
 * unpaired ones with U+FFFD.
 */
#include "tools/foldersize/utf16.h"

#include "common/utf8.h"

namespace tallowin::foldersize {

std::string utf8FromUtf16Le(std::span<const std::uint8_t> bytes, std::size_t units) {
  std::string out;
  out.reserve(units);
  auto unit = [&](std::size_t i) { return std::uint32_t(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
      const std::uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low < 0xE000) {
        // For example, high 0xD83D and low 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
        // and ++i then skips the low unit already used.
        appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    appendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
  }
  return out;
}

}  // namespace tallowin::foldersize
