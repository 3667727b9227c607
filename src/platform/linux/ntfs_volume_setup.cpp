// Learning a volume's layout: boot sector, then record 0 ($MFT) for the runs of the
// master file table and its bitmap, then record 6 ($Bitmap) for the free clusters.

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/linux/ntfs_volume.h"
#include "platform/linux/ntfs_volume_attributes.h"

namespace tallowin::platform {
namespace {

constexpr std::uint32_t kData = 0x80;
constexpr std::uint32_t kBitmap = 0xB0;
constexpr std::uint64_t kBitmapFile = 6;
constexpr std::size_t kBitmapPiece = 64 << 10;

// Record `n` of `mft`, or nothing when it lies outside it or does not check out.
std::optional<std::vector<std::uint8_t>> loadRecord(const ntfs::Device& device,
                                                    const ntfs::AttributeStream& mft,
                                                    std::uint64_t n, std::uint32_t recordSize) {
  if (n >= std::uint64_t(mft.size() / recordSize)) return std::nullopt;
  return ntfs::readRecord(device, mft, std::int64_t(n) * recordSize, recordSize);
}

// The zone a driver keeps free for the MFT to grow into: an eighth of the volume
// after the MFT start, halved until it fits, and reaching back to the volume start
// when the MFT sits where a fresh format puts it.
std::pair<std::int64_t, std::int64_t> mftZone(const ntfs::BootSector& b) {
  const std::int64_t cluster = b.bytesPerCluster;
  std::int64_t zoneSize = b.totalClusters >> 3;
  std::int64_t freshLcn = (8192 + 2 * cluster - 1) / cluster;
  if (freshLcn * cluster < 16 * 1024) freshLcn = (16 * 1024 + cluster - 1) / cluster;
  const std::int64_t start = b.mftLcn <= freshLcn ? 0 : b.mftLcn;
  std::int64_t end = b.mftLcn + zoneSize;
  while (end >= b.totalClusters && zoneSize > 0) end = b.mftLcn + (zoneSize >>= 1);
  return {start, end};
}

}  // namespace

bool NtfsVolume::hasNtfsBootSector() {
  std::array<std::uint8_t, 512> sector{};
  return ntfs::Device(m_fd, 512).read(0, sector) == 0 && ntfs::parseBootSector(sector);
}

int NtfsVolume::setUp() {
  if (!m_setUpError) m_setUpError = readMft();
  return *m_setUpError;
}

int NtfsVolume::readMft() {
  std::array<std::uint8_t, 512> sector{};
  if (int e = ntfs::Device(m_fd, 512).read(0, sector)) return e;
  const auto boot = ntfs::parseBootSector(sector);
  if (!boot) return EINVAL;
  m_boot = *boot;
  const ntfs::Device& device = m_device.emplace(m_fd, m_boot.bytesPerCluster);
  const std::uint32_t size = m_boot.recordSize;

  std::vector<std::uint8_t> first(size);
  if (int e = device.read(m_boot.mftLcn * m_boot.bytesPerCluster, first)) return e;
  if (!ntfs::applyFixups(first) || std::memcmp(first.data(), "FILE", 4) != 0) return EINVAL;

  const ntfs::RecordLoader fromMapped = [&](std::uint64_t n, const ntfs::NonResident& mapped) {
    return loadRecord(device, ntfs::AttributeStream(mapped, m_boot.bytesPerCluster), n, size);
  };
  auto mft = ntfs::collectAttribute(first, 0, kData, device, m_boot.totalClusters, fromMapped);
  if (!mft) return EINVAL;
  m_mft = std::move(*mft);
  const ntfs::RecordLoader fromMft = [&](std::uint64_t n, const ntfs::NonResident&) {
    return loadRecord(device, m_mft, n, size);
  };
  auto bitmap = ntfs::collectAttribute(first, 0, kBitmap, device, m_boot.totalClusters, fromMft);
  if (!bitmap) return EINVAL;
  m_mftBitmap = std::move(*bitmap);
  m_recordCount = std::min(m_mft.initializedSize() / size, m_mftBitmap.size() * 8);
  return m_recordCount > 0 ? 0 : EINVAL;
}

std::int64_t NtfsVolume::freeClusters() {
  if (m_freeClusters) return *m_freeClusters;
  m_freeClusters = 0;
  const ntfs::Device& device = *m_device;
  const auto base = loadRecord(device, m_mft, kBitmapFile, m_boot.recordSize);
  if (!base) return 0;
  const ntfs::RecordLoader fromMft = [&](std::uint64_t n, const ntfs::NonResident&) {
    return loadRecord(device, m_mft, n, m_boot.recordSize);
  };
  const auto bitmap =
      ntfs::collectAttribute(*base, kBitmapFile, kData, device, m_boot.totalClusters, fromMft);
  if (!bitmap || bitmap->size() * 8 < m_boot.totalClusters) return 0;
  std::int64_t used = 0;
  std::vector<std::uint8_t> piece(kBitmapPiece);
  for (std::int64_t bit = 0; bit < m_boot.totalClusters;) {
    const std::int64_t bits = std::min<std::int64_t>(kBitmapPiece * 8, m_boot.totalClusters - bit);
    const std::span<std::uint8_t> bytes(piece.data(), std::size_t((bits + 7) / 8));
    if (bitmap->read(device, bit / 8, bytes) != 0) return 0;
    if (bits % 8) bytes.back() &= std::uint8_t((1u << (bits % 8)) - 1);  // bits past the end
    for (std::uint8_t b : bytes) used += std::popcount(b);
    bit += bits;
  }
  return *m_freeClusters = m_boot.totalClusters - used;
}

int NtfsVolume::volumeData(NtfsVolumeData& out) {
  if (int e = setUp()) return e;
  out.VolumeSerialNumber = static_cast<std::int64_t>(m_boot.serial);
  out.NumberSectors = m_boot.numberSectors;
  out.TotalClusters = m_boot.totalClusters;
  out.FreeClusters = freeClusters();
  out.TotalReserved = 0;  // a figure of the running Windows driver; nothing on disk holds it
  out.BytesPerSector = m_boot.bytesPerSector;
  out.BytesPerCluster = m_boot.bytesPerCluster;
  out.BytesPerFileRecordSegment = m_boot.recordSize;
  out.ClustersPerFileRecordSegment = m_boot.recordSize / m_boot.bytesPerCluster;
  out.MftValidDataLength = m_mft.initializedSize();
  out.MftStartLcn = m_boot.mftLcn;
  out.Mft2StartLcn = m_boot.mft2Lcn;
  std::tie(out.MftZoneStart, out.MftZoneEnd) = mftZone(m_boot);
  return 0;
}

}  // namespace tallowin::platform
