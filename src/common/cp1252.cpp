#include "common/cp1252.h"

#include <cstdint>

#include "common/utf8.h"

namespace tallowin {
namespace {

// Code points of 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char toCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == c && c != 0) return static_cast<char>(0x80 + k);
  return '?';
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80 && b < 0xA0) {
      // Unassigned bytes map to the C1 controls of the same value, as Windows does.
      appendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(b));
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = decodeUtf8At(utf8, i);
    // C1 controls round-trip to the unassigned bytes they came from.
    out += (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0) ? static_cast<char>(c) : toCp1252(c);
  }
  return out;
}

}  // namespace tallowin
