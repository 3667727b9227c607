#pragma once
// Reading the content of one attribute: resident bytes, or data runs on the device.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/linux/ntfs_volume_format.h"

namespace tallowin::platform::ntfs {

// Positional reads from the open device or image.
class Device {
 public:
  Device(int fd, std::uint32_t clusterSize) : m_fd(fd), m_clusterSize(clusterSize) {}
  // Fills `out` from byte `offset`. 0, or an errno value (EIO for a short read).
  [[nodiscard]] int read(std::int64_t offset, std::span<std::uint8_t> out) const;
  [[nodiscard]] std::uint32_t clusterSize() const { return m_clusterSize; }

 private:
  int m_fd;
  std::uint32_t m_clusterSize;
};

// The content of an attribute. Bytes past the initialized size read as zero, like
// the sparse runs.
class AttributeStream {
 public:
  AttributeStream() = default;
  explicit AttributeStream(std::vector<std::uint8_t> resident);
  // `data` holds runs from VCN 0 without a gap.
  AttributeStream(NonResident data, std::uint32_t clusterSize);

  // Length of the content that can be read: the data size, cut to what the runs map.
  [[nodiscard]] std::int64_t size() const { return m_size; }
  [[nodiscard]] std::int64_t initializedSize() const { return m_initialized; }
  // Fills `out` from `offset`. 0, ERANGE past size(), or the errno of a failed read.
  [[nodiscard]] int read(const Device& device, std::int64_t offset,
                         std::span<std::uint8_t> out) const;

 private:
  int readRuns(const Device& device, std::int64_t offset, std::span<std::uint8_t> out) const;

  std::vector<std::uint8_t> m_resident;
  std::vector<Run> m_runs;
  bool m_isResident = true;
  std::int64_t m_size = 0;
  std::int64_t m_initialized = 0;
};

}  // namespace tallowin::platform::ntfs
