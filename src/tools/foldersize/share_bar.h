#pragma once
// The share of a row in the total of its drive: the bar's length and the text.

#include <cstdint>
#include <string>

namespace tallowin::foldersize {

// Bar length in pixels for a row of `size` in a column `width` wide, stretched by
// `zoom`: size / total × width rounded (halves to even) times zoom, at least 1 when
// the total is above 0, and 0 when it is 0.
[[nodiscard]] int barLength(std::int64_t size, std::int64_t total, int width, int zoom);

// "12.34%": two decimals with `decimalSeparator`; "0.01%" for a share that rounds to
// 0.00 although the size is above 0; "0.00%" when the total is 0.
[[nodiscard]] std::string shareText(std::int64_t size, std::int64_t total, char decimalSeparator);

}  // namespace tallowin::foldersize
