#pragma once
// TUSNReader lists every file and folder of an NTFS volume from its master file table,
// without walking the directory tree: it asks the volume for its records from the
// highest number down and reports each base record through a callback.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prompts.h"
#include "platform/volume.h"
#include "tools/foldersize/file_record_parse.h"

namespace tallowin::foldersize {

// The number of record numbers the walk will cover.
using TSetMaxPro = std::function<void(std::int32_t count)>;
using TFoundAFile = std::function<void(const std::string& filename, std::int32_t fileNum,
                                       std::int32_t parentNum, std::int64_t size,
                                       FileTime modified)>;
using TFoundAFolder = std::function<void(const std::string& filename, std::int32_t fileNum,
                                         std::int32_t parentNum, FileTime modified)>;

class TUSNReader final {
 public:
  // `prompts` shows the error box when the first record request fails; it is called
  // on the walking thread, so a window passes one that hands the box to its own
  // thread. May be null (no box).
  TUSNReader(platform::Volumes& volumes, platform::Prompts* prompts);

  // Walks the NTFS image or device at `DRVIER` and reports, on the calling thread and
  // highest number first, every base record numbered 16 or more: folders through
  // `foundAFolder`, files through `foundAFile`. Unassigned callbacks are not called.
  // Returns when the walk ends, `runMark` is cleared, or it cannot start (then no
  // callback runs and lastError() holds the errno). The volume is closed on return.
  // When the first record request fails the walk still runs, after the error box.
  // REQUIRES: one walk at a time per reader.
  void scanDriver(const std::string& DRVIER, const TSetMaxPro& setMaxProgress,
                  const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder);

  // Cleared by any thread to stop a running walk after its current record.
  std::atomic<bool> runMark{false};

  // 0, or why the last walk could not start (EINVAL: not an NTFS volume).
  [[nodiscard]] int lastError() const { return m_lastError; }

  // The volume as the last walk found it.
  std::unique_ptr<platform::Volume> FHandleVolume;
  std::int64_t FVolumeSerialNumber = 0;
  std::int64_t FNumberSectors = 0;
  std::int64_t FTotalClusters = 0;
  std::int64_t FFreeClusters = 0;
  std::int64_t FTotalReserved = 0;
  std::uint32_t FBytesPerSector = 0;
  std::uint32_t FBytesPerCluster = 0;
  std::uint8_t FSectorsPerClusterBits = 0;
  std::uint32_t FBytesPerFileRecordSegment = 0;
  std::uint32_t FClustersPerFileRecordSegment = 0;
  std::int64_t FMftValidDataLength = 0;
  std::int64_t FMftStartLcn = 0;
  std::int64_t FMft2StartLcn = 0;
  std::int64_t FMftZoneStart = 0;
  std::int64_t FMftZoneEnd = 0;
  std::int64_t Fbitmapsize = 0;
  bool FDefaultFileRecordSize = false;
  std::vector<std::uint8_t> FLastFileRecord;
  std::int32_t FRecordCount = 0;
  std::int32_t FCurrentRecordNum = 0;
  std::vector<std::uint8_t> FFileRecordOutputBuffer;  // the record bytes of the last request

 private:
  void copyVolumeData(const platform::NtfsVolumeData& d);
  [[nodiscard]] std::int32_t highestRecord();
  void walk(const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder);
  void report(std::int32_t k, std::span<const std::uint8_t> record, const TFoundAFile& foundAFile,
              const TFoundAFolder& foundAFolder);

  platform::Volumes& m_volumes;
  platform::Prompts* m_prompts;
  int m_lastError = 0;
};

}  // namespace tallowin::foldersize
