// The walk goes from the highest record number down. A request for record k brings
// the in-use record at or below k, so every run of free numbers costs one request.

#include "tools/foldersize/usn_reader.h"

#include <algorithm>
#include <cmath>

namespace tallowin::foldersize {
namespace {

constexpr std::int64_t kFirstReported = 16;  // 0..15 are the NTFS system files
constexpr std::uint32_t kDefaultRecordSize = 1024;
constexpr std::uint32_t kMaxRecordSize = 64u << 10;

// Closes the volume however the walk ends.
struct CloseOnReturn {
  std::unique_ptr<platform::Volume>& volume;
  ~CloseOnReturn() { volume.reset(); }
};

}  // namespace

TUSNReader::TUSNReader(platform::Volumes& volumes, platform::Prompts* prompts)
    : m_volumes(volumes), m_prompts(prompts) {}

void TUSNReader::scanDriver(const std::string& DRVIER, const TSetMaxPro& setMaxProgress,
                            const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder) {
  runMark = true;
  m_lastError = 0;
  FHandleVolume = m_volumes.open(DRVIER, m_lastError);
  if (!FHandleVolume) return;
  CloseOnReturn closer{FHandleVolume};
  platform::NtfsVolumeData data;
  if ((m_lastError = FHandleVolume->volumeData(data)) != 0) return;
  copyVolumeData(data);

  FRecordCount = highestRecord() + 1;
  if (setMaxProgress) setMaxProgress(FRecordCount);
  walk(foundAFile, foundAFolder);
}

void TUSNReader::copyVolumeData(const platform::NtfsVolumeData& d) {
  FVolumeSerialNumber = d.VolumeSerialNumber;
  FNumberSectors = d.NumberSectors;
  FTotalClusters = d.TotalClusters;
  FFreeClusters = d.FreeClusters;
  FTotalReserved = d.TotalReserved;
  FBytesPerSector = d.BytesPerSector;
  FBytesPerCluster = d.BytesPerCluster;
  FBytesPerFileRecordSegment = d.BytesPerFileRecordSegment;
  FClustersPerFileRecordSegment = d.ClustersPerFileRecordSegment;
  FMftValidDataLength = d.MftValidDataLength;
  FMftStartLcn = d.MftStartLcn;
  FMft2StartLcn = d.Mft2StartLcn;
  FMftZoneStart = d.MftZoneStart;
  FMftZoneEnd = d.MftZoneEnd;
  FSectorsPerClusterBits = 0;
  if (FBytesPerSector != 0 && FBytesPerCluster >= FBytesPerSector) {
    const double bits = std::nearbyint(std::log2(double(FBytesPerCluster) / FBytesPerSector));
    FSectorsPerClusterBits = std::uint8_t(std::min(bits, 255.0));
  }
  FDefaultFileRecordSize = FBytesPerFileRecordSegment == kDefaultRecordSize;
  // Records of 2,048 and 4,096 bytes get a buffer of their size instead of being cut.
  const std::size_t size = std::clamp(FBytesPerFileRecordSegment, kDefaultRecordSize, kMaxRecordSize);
  FFileRecordOutputBuffer.assign(size, 0);
}

// The number of the highest record in use, or -1 (after the error box) when the
// volume cannot say.
std::int32_t TUSNReader::highestRecord() {
  const std::int64_t estimate = FMftValidDataLength == 0 ? 0 : FMftValidDataLength / 1024 - 1;
  std::vector<std::uint8_t> scratch(FFileRecordOutputBuffer.size());
  const platform::FileRecordReply reply = FHandleVolume->fileRecord(estimate, scratch);
  if (!reply.ok()) {
    if (m_prompts)
      m_prompts->ask({"error", std::to_string(reply.error), platform::Icon::kNone,
                      platform::Buttons::kOk});
    return -1;
  }
  if (FDefaultFileRecordSize) FLastFileRecord = std::move(scratch);
  // Record numbers travel as their low 32 bits.
  return std::int32_t(std::uint32_t(std::clamp<std::int64_t>(reply.FileReferenceNumber, 0, INT32_MAX - 1)));
}

void TUSNReader::walk(const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder) {
  FCurrentRecordNum = FRecordCount;
  while (FCurrentRecordNum > 0) {
    const std::int32_t k = --FCurrentRecordNum;
    const platform::FileRecordReply reply = FHandleVolume->fileRecord(k, FFileRecordOutputBuffer);
    // A failed request, or an answer that is not at or below k, leaves out record k
    // only; the walk goes on below it.
    if (reply.ok() && reply.FileReferenceNumber >= 0 && reply.FileReferenceNumber <= k) {
      if (reply.FileReferenceNumber < k) {
        FCurrentRecordNum = std::int32_t(reply.FileReferenceNumber) + 1;
      } else {
        const std::size_t length = std::min<std::size_t>(reply.FileRecordLength, FFileRecordOutputBuffer.size());
        report(k, std::span(FFileRecordOutputBuffer).first(length), foundAFile, foundAFolder);
      }
    }
    if (!runMark) break;
  }
}

void TUSNReader::report(std::int32_t k, std::span<const std::uint8_t> record,
                        const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder) {
  // Extension records are reported through their base record.
  if (k < kFirstReported || isExtensionRecord(record)) return;
  const auto parsed = parseFileRecord(record, std::uint64_t(k));
  if (!parsed) return;
  const std::int32_t parent = std::int32_t(std::uint32_t(parsed->parent));
  if (parsed->isFolder) {
    if (foundAFolder) foundAFolder(parsed->name, k, parent, parsed->modified);
  } else if (foundAFile) {
    foundAFile(parsed->name, k, parent, parsed->dataSize, parsed->modified);
  }
}

}  // namespace tallowin::foldersize
