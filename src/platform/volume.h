#pragma once
// An NTFS volume as the master file table reader sees it: the volume data and the
// file records, one request at a time. Linux answers both by reading the device or
// an image file itself (platform/linux/ntfs_volume.h); tests answer from memory.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tallowin::platform {

// The volume-data record, field by field under its Windows names.
struct NtfsVolumeData {
  std::int64_t VolumeSerialNumber = 0;
  std::int64_t NumberSectors = 0;
  std::int64_t TotalClusters = 0;
  std::int64_t FreeClusters = 0;
  std::int64_t TotalReserved = 0;
  std::uint32_t BytesPerSector = 0;
  std::uint32_t BytesPerCluster = 0;
  std::uint32_t BytesPerFileRecordSegment = 0;
  std::uint32_t ClustersPerFileRecordSegment = 0;
  std::int64_t MftValidDataLength = 0;
  std::int64_t MftStartLcn = 0;
  std::int64_t Mft2StartLcn = 0;
  std::int64_t MftZoneStart = 0;
  std::int64_t MftZoneEnd = 0;
};

// The answer to a record request. `error` is 0 on success, else an errno value.
struct FileRecordReply {
  int error = 0;
  std::int64_t FileReferenceNumber = 0;  // number of the record delivered
  std::uint32_t FileRecordLength = 0;    // its full length in bytes
  [[nodiscard]] bool ok() const { return error == 0; }
};

// One open volume; closed when destroyed.
// REQUIRES: one thread at a time per object.
class Volume {
 public:
  virtual ~Volume() = default;

  // True when the first sector is an NTFS boot sector with a usable geometry. Reads
  // that sector only, so it is cheap enough to sort mounted file systems.
  [[nodiscard]] virtual bool hasNtfsBootSector() = 0;
  // Fills `out` and returns 0; returns an errno value (EINVAL when this is no NTFS
  // volume it can read) and leaves `out` alone on failure.
  virtual int volumeData(NtfsVolumeData& out) = 0;
  // Delivers the in-use record with the highest number not above `k`, with the
  // update-sequence fix-ups applied, into `out` (at most out.size() bytes; the
  // record's full length is in the reply). Records whose fix-ups do not match are
  // not in use for this purpose. Fails (ENOENT) when no record is at or below `k`,
  // or with the errno of a read that failed.
  virtual FileRecordReply fileRecord(std::int64_t k, std::span<std::uint8_t> out) = 0;
};

// Opens volumes and tells what is mounted.
// REQUIRES: safe to call from any thread.
class Volumes {
 public:
  virtual ~Volumes() = default;
  // Opens an image file or a block device for reading. nullptr with `error` set (an
  // errno value) when it cannot be opened; whether it is NTFS is not checked here.
  virtual std::unique_ptr<Volume> open(const std::string& path, int& error) = 0;
  // The text of the mount table (/proc/self/mountinfo format); empty when unreadable.
  virtual std::string mountTable() = 0;
};

}  // namespace tallowin::platform
