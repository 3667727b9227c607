#pragma once
// NTFS names are UTF-16; the program keeps names as UTF-8 bytes.

#include <cstdint>
#include <span>
#include <string>

namespace tallowin::foldersize {

// UTF-8 of `units` UTF-16 little-endian code units at `bytes`; a lone surrogate
// becomes U+FFFD. REQUIRES: bytes.size() >= 2 * units.
[[nodiscard]] std::string utf8FromUtf16Le(std::span<const std::uint8_t> bytes, std::size_t units);

}  // namespace tallowin::foldersize
