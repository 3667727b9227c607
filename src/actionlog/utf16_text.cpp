/*
 * Converts between UTF-16 code units and UTF-8 for log files that carry a byte-order mark, and
 * checks UTF-8 text. Reading joins a high surrogate and a following low surrogate into one code
 * point and passes every other unit, lone surrogates included, to appendUtf8. Writing splits each
 * code point above 0xFFFF back into a surrogate pair.
 */
#include "actionlog/utf16_text.h"

#include <cstdint>

#include "common/utf8.h"

namespace tallowin::actionlog {
namespace {

constexpr char32_t kBad = kInvalidCodePoint;

void appendUnit(std::string& out, std::uint16_t unit, bool bigEndian) {
  const char hi = char(unit >> 8), lo = char(unit & 0xFF);
  out += bigEndian ? hi : lo;
  out += bigEndian ? lo : hi;
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  auto unitAt = [&](std::size_t k) {
    const auto a = static_cast<unsigned char>(bytes[2 * k]);
    const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
    // E.g. the bytes 0x41 0x00 read little-endian give the unit 0x0041.
    return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
  };
  for (std::size_t k = 0; k < units; ++k) {
    const char32_t u = unitAt(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      const char32_t low = unitAt(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // E.g. 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    appendUtf8(out, u);
  }
  return out;
}

std::string utf8ToUtf16(std::string_view utf8, bool bigEndian) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = decodeUtf8At(utf8, i);
    if (c == kBad) {
      appendUnit(out, '?', bigEndian);
    } else if (c >= 0x10000) {
      // E.g. 0x1F600 minus 0x10000 is 0xF600; its top ten bits, 0x3D, give 0xD83D and its low ten
      // bits, 0x200, give 0xDE00.
      appendUnit(out, std::uint16_t(0xD800 + ((c - 0x10000) >> 10)), bigEndian);
      appendUnit(out, std::uint16_t(0xDC00 + ((c - 0x10000) & 0x3FF)), bigEndian);
    } else {
      appendUnit(out, std::uint16_t(c), bigEndian);
    }
  }
  return out;
}

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = decodeUtf8At(text, i);
    // Surrogates are replaced as well, since they are not valid on their own in UTF-8 output.
    if (c == kBad || isSurrogate(c))
      out += '?';
    else
      out.append(text.substr(start, i - start));
  }
  return out;
}

}  // namespace tallowin::actionlog
