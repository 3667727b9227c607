#pragma once
// Checksums of file content computed on the calling thread: the whole file, and three
// fixed 11,025-byte samples of a large file.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace tallowin::engine {

inline constexpr std::int64_t kSampleLength = 11025;

enum class DirectCrcStatus { kOk, kStopped, kOpenFailed };
struct DirectCrc {
  DirectCrcStatus status = DirectCrcStatus::kOk;
  std::uint32_t crc = 0;
};

// CRC-32 of the whole file. kStopped at once when stopRequested is set; kOpenFailed
// when the file cannot be opened (the walker then ends the folder's listing); an empty
// file, or a read that ends early or fails, gives kOk with 0. Any thread.
[[nodiscard]] DirectCrc fileCrcDirect(platform::FileSystem& fs, const std::string& path);

// Sample offsets for a file of `size` bytes: the head at 0, the middle at size / 2
// rounded half to even, the tail at size - 22,049.
[[nodiscard]] std::int64_t middleSampleOffset(std::int64_t size);
[[nodiscard]] std::int64_t tailSampleOffset(std::int64_t size);

// CRC-32 of 11,025 bytes at the sample's offset. Nothing when stopRequested is set or
// the file cannot be opened or fully read. Meant for files above 10,000,000 bytes.
[[nodiscard]] std::optional<std::uint32_t> headSampleCrc(platform::FileSystem& fs, const std::string& path);
[[nodiscard]] std::optional<std::uint32_t> middleSampleCrc(platform::FileSystem& fs, const std::string& path);
[[nodiscard]] std::optional<std::uint32_t> tailSampleCrc(platform::FileSystem& fs, const std::string& path);

}  // namespace tallowin::engine
