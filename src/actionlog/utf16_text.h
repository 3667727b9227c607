#pragma once
// UTF-16 and UTF-8 for log files that carry a byte-order mark. Lines live in memory as
// UTF-8; a lone surrogate read from a UTF-16 file is kept in the 3-byte form UTF-8 would
// give it, so that the file is written back unchanged.

#include <string>
#include <string_view>

namespace tallowin::actionlog {

// UTF-16 code units (without a byte-order mark) to UTF-8. A trailing odd byte is dropped.
[[nodiscard]] std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);
// UTF-8 to UTF-16 code units (without a byte-order mark). Malformed bytes become '?'.
[[nodiscard]] std::string utf8ToUtf16(std::string_view utf8, bool bigEndian);
// The text with every malformed UTF-8 sequence (and every surrogate) replaced by '?'.
[[nodiscard]] std::string validUtf8(std::string_view text);

}  // namespace tallowin::actionlog
