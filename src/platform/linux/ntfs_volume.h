#pragma once
// An NTFS volume read straight from a block device or an image file: the boot sector,
// the $MFT's data runs (through its attribute list when it has one), the $MFT bitmap
// for the records in use, and the records themselves with their fix-ups applied.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/linux/ntfs_volume_stream.h"
#include "platform/volume.h"

namespace tallowin::platform {

class NtfsVolume final : public Volume {
 public:
  // Takes over `fd` and closes it when destroyed.
  explicit NtfsVolume(int fd);
  ~NtfsVolume() override;
  NtfsVolume(const NtfsVolume&) = delete;
  NtfsVolume& operator=(const NtfsVolume&) = delete;

  bool hasNtfsBootSector() override;
  int volumeData(NtfsVolumeData& out) override;
  FileRecordReply fileRecord(std::int64_t k, std::span<std::uint8_t> out) override;

 private:
  // Records are read a chunk at a time and kept with their fix-ups applied.
  struct Chunk {
    std::int64_t first = -1;
    std::vector<std::uint8_t> bytes;
    std::vector<bool> good;
  };

  int setUp();
  int readMft();
  [[nodiscard]] std::int64_t freeClusters();
  [[nodiscard]] std::int64_t highestInUse(std::int64_t r);
  [[nodiscard]] const std::uint8_t* record(std::int64_t r);
  void loadChunk(Chunk& chunk, std::int64_t first);

  int m_fd;
  std::optional<int> m_setUpError;
  ntfs::BootSector m_boot;
  std::optional<ntfs::Device> m_device;
  ntfs::AttributeStream m_mft;
  ntfs::AttributeStream m_mftBitmap;
  std::int64_t m_recordCount = 0;
  std::optional<std::int64_t> m_freeClusters;
  std::array<Chunk, 2> m_chunks;
  std::size_t m_nextChunk = 0;
  std::int64_t m_bitmapFirst = -1;  // first byte of the cached piece of the bitmap
  std::vector<std::uint8_t> m_bitmap;
};

// Opens image files and block devices, and reads /proc/self/mountinfo.
class NtfsVolumes final : public Volumes {
 public:
  std::unique_ptr<Volume> open(const std::string& path, int& error) override;
  std::string mountTable() override;
};

}  // namespace tallowin::platform
