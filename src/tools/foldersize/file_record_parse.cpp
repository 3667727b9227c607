/*
 * Parses one NTFS base file record. After the signature and offset checks it steps through the
 * attributes by type and length. It takes times and flags from the standard information, parent
 * and name from the file names, and sizes from the first readable data attribute.
 */
#include "tools/foldersize/file_record_parse.h"

#include <cstring>

#include "tools/foldersize/utf16.h"

namespace tallowin::foldersize {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The low 48 bits of a file reference are the record number; the high 16 bits are the sequence
// number.
constexpr std::uint64_t kNumberMask = 0x0000FFFFFFFFFFFFull;
constexpr std::size_t kHeaderSize = 0x30;
constexpr std::size_t kValue = 0x18;  // resident values are taken at this fixed offset
constexpr std::uint8_t kShortNameOnly = 2;

// Copies sizeof(T) bytes at `at` in host byte order; callers check the bounds first.
template <class T>
T le(Bytes b, std::size_t at) {
  T v;
  std::memcpy(&v, b.data() + at, sizeof(T));
  return v;
}

void readStandardInformation(Bytes a, ParsedRecord& r) {
  if (a.size() < kValue + 0x24) return;
  r.created = le<std::uint64_t>(a, kValue + 0x00);
  r.modified = le<std::uint64_t>(a, kValue + 0x08);
  r.accessed = le<std::uint64_t>(a, kValue + 0x18);
  r.attributes |= le<std::uint32_t>(a, kValue + 0x20);
}

bool readFileName(Bytes a, ParsedRecord& r) {
  if (a.size() < kValue + 0x42) return false;
  // Byte 0x40 of the value is the name length in UTF-16 units and byte 0x41 its namespace; the
  // name starts at 0x42.
  const std::size_t units = a[kValue + 0x40];
  if (a.size() < kValue + 0x42 + 2 * units) return false;
  r.parent = le<std::uint64_t>(a, kValue) & kNumberMask;
  r.allocatedSize = le<std::int64_t>(a, kValue + 0x28);
  r.dataSize = le<std::int64_t>(a, kValue + 0x30);
  r.attributes |= le<std::uint32_t>(a, kValue + 0x38);
  if (a[kValue + 0x41] != kShortNameOnly) r.name = utf8FromUtf16Le(a.subspan(kValue + 0x42), units);
  return true;
}

bool readData(Bytes a, ParsedRecord& r) {
  // Byte 8 of the header is the non-resident flag: the sizes then come from the header, else the
  // resident value length serves as both.
  if (a.size() > 8 && a[8] == 1) {
    if (a.size() < 0x38) return false;
    r.allocatedSize = le<std::int64_t>(a, 0x28);
    r.dataSize = le<std::int64_t>(a, 0x30);
  } else {
    if (a.size() < 0x14) return false;
    r.allocatedSize = r.dataSize = le<std::uint32_t>(a, 0x10);
  }
  return true;
}

}  // namespace

bool isExtensionRecord(Bytes record) {
  return record.size() >= 0x28 && le<std::uint64_t>(record, 0x20) != 0;
}

std::optional<ParsedRecord> parseFileRecord(Bytes rec, std::uint64_t n) {
  if (rec.size() < kHeaderSize || std::memcmp(rec.data(), "FILE", 4) != 0) return std::nullopt;
  const std::size_t first = le<std::uint16_t>(rec, 0x14);
  if (first > 1023 || isExtensionRecord(rec)) return std::nullopt;
  ParsedRecord r;
  r.isFolder = (le<std::uint16_t>(rec, 0x16) & 0x0002) != 0;
  bool seenName = false, seenData = false;
  for (std::size_t at = first; at + 8 <= rec.size();) {
    const std::uint32_t type = le<std::uint32_t>(rec, at);
    if (type == 0xFFFFFFFF) break;
    // A zero length would never advance the loop and one past the end would read outside the
    // record, so either ends it.
    const std::size_t length = le<std::uint32_t>(rec, at + 4) & 0xFFFF;
    if (length == 0 || length > rec.size() - at) break;
    const Bytes a = rec.subspan(at, length);
    if (type == 0x10) readStandardInformation(a, r);
    else if (type == 0x30) seenName |= readFileName(a, r);
    else if (type == 0x80 && !seenData) seenData = readData(a, r);
    at += length;
  }
  if (!seenData) r.allocatedSize = r.dataSize = 0;
  // For example, record 42 without a usable file name gets "\$### ID=42 ###".
  if (!seenName) r.name = "\\$### ID=" + std::to_string(n) + " ###";
  return r;
}

}  // namespace tallowin::foldersize
