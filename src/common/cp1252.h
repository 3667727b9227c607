#pragma once
// Windows-1252, the 8-bit code page of log files and ID3v1 tags.

#include <string>
#include <string_view>

namespace tallowin {

[[nodiscard]] std::string cp1252ToUtf8(std::string_view bytes);
// Characters the code page cannot hold (and invalid UTF-8) become '?'.
[[nodiscard]] std::string utf8ToCp1252(std::string_view utf8);

}  // namespace tallowin
