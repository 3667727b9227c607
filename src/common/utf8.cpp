/*
 * Encodes single code points to UTF-8 and decodes them from it. The decoder rejects lead bytes
 * that cannot start a valid sequence, truncated sequences and overlong forms.
 */
#include "common/utf8.h"

namespace tallowin {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

char32_t decodeUtf8At(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // Lead bytes 0x80..0xC1 are continuation bytes or would start overlong two-byte forms, so they
  // get -1.
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
  // Lead bytes above 0xF4 could only start values above 0x10FFFF.
  if (extra < 0 || b > 0xF4) return kInvalidCodePoint;
  // 0x3F >> extra keeps the payload bits of the lead byte: 5 for two bytes, 4 for three, 3 for
  // four.
  char32_t c = b & (0x3F >> extra);
  std::size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) return kInvalidCodePoint;
    c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  }
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[extra] || c > 0x10FFFF) return kInvalidCodePoint;  // overlong or out of range
  // `i` moves past the continuation bytes only on success.
  i = j;
  return c;
}

}  // namespace tallowin
