#pragma once
// UTF-8 encoding and decoding of single code points, shared by the text converters.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallowin {

inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Appends the UTF-8 form of `c` (any value up to 0x10FFFF, surrogates included).
void appendUtf8(std::string& out, char32_t c);

// Decodes the sequence at `i` and moves `i` past it. Surrogates are accepted (a lone
// one can round-trip); an overlong, truncated or out-of-range sequence gives
// kInvalidCodePoint and moves `i` past its first byte only.
[[nodiscard]] char32_t decodeUtf8At(std::string_view s, std::size_t& i);

}  // namespace tallowin
