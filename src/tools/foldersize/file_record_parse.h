#pragma once
// What the master file table reader takes from one base file record.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tallowin::foldersize {

// A Windows FILETIME: 100-nanosecond ticks since 1601-01-01 UTC.
using FileTime = std::uint64_t;

struct ParsedRecord {
  std::string name;
  bool isFolder = false;
  std::uint64_t parent = 5;  // the root folder unless a file name says otherwise
  FileTime created = 0, modified = 0, accessed = 0;
  std::int64_t allocatedSize = 0, dataSize = 0;
  std::uint32_t attributes = 0;
};

// Parses base record `n`. Nothing when the record is refused: no "FILE" signature, a
// first attribute beyond offset 1023, or an extension record (base reference set).
// Every field is read only where it lies inside the record and its attribute.
[[nodiscard]] std::optional<ParsedRecord> parseFileRecord(std::span<const std::uint8_t> record,
                                                          std::uint64_t n);

// True when the base record reference at 0x20 is set, sequence number included: an
// extension record of record 0 (the $MFT) has a base number of 0 but is no file.
[[nodiscard]] bool isExtensionRecord(std::span<const std::uint8_t> record);

}  // namespace tallowin::foldersize
