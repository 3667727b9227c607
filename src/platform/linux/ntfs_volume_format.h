#pragma once
// The NTFS on-disk structures the volume reader needs: boot sector, update-sequence
// fix-ups, attribute headers and data runs. Every read is checked against the span it
// comes from, so damaged bytes give a refusal, never a read out of bounds.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace tallowin::platform::ntfs {

using Bytes = std::span<const std::uint8_t>;

// The little-endian integer at `offset`; nothing when it does not fit in `b`.
template <class T>
[[nodiscard]] std::optional<T> readLe(Bytes b, std::size_t offset) {
  if (offset > b.size() || b.size() - offset < sizeof(T)) return std::nullopt;
  T v;
  std::memcpy(&v, b.data() + offset, sizeof(T));  // x86 and arm64 are little-endian
  return v;
}

// The geometry from the boot sector.
struct BootSector {
  std::uint32_t bytesPerSector = 0;
  std::uint32_t bytesPerCluster = 0;
  std::uint32_t recordSize = 0;
  std::int64_t numberSectors = 0;
  std::int64_t totalClusters = 0;
  std::int64_t mftLcn = 0;
  std::int64_t mft2Lcn = 0;
  std::uint64_t serial = 0;
};

// Nothing when the sector is not NTFS or its geometry is out of range.
[[nodiscard]] std::optional<BootSector> parseBootSector(Bytes sector);

// Applies the update-sequence fix-ups of a record in place. False (record left in an
// undefined state) when the update-sequence fields or a sector end do not match.
[[nodiscard]] bool applyFixups(std::span<std::uint8_t> record);

// One attribute header inside a record, already checked to lie within it.
struct Attribute {
  std::uint32_t type = 0;
  Bytes bytes;  // the whole attribute
  bool nonResident = false;
  bool unnamed = true;
};

// The attributes of a record, in order, up to the end marker or the first one that
// does not fit. Empty when the record has no valid "FILE" header.
[[nodiscard]] std::vector<Attribute> attributesOf(Bytes record);

// The value of a resident attribute, checked against the attribute.
[[nodiscard]] std::optional<Bytes> residentValue(const Attribute& a);

// A stretch of clusters: `length` clusters from `vcn` lie at `lcn` (-1: sparse).
struct Run {
  std::int64_t vcn = 0;
  std::int64_t lcn = 0;
  std::int64_t length = 0;
};

// The header fields of a non-resident attribute.
struct NonResident {
  std::int64_t lowestVcn = 0;
  std::int64_t highestVcn = 0;
  std::int64_t allocatedSize = 0;
  std::int64_t dataSize = 0;
  std::int64_t initializedSize = 0;
  std::vector<Run> runs;
};

// Decodes the header and data runs of a non-resident attribute. Nothing when a field
// is out of range, a run points outside the volume's `totalClusters`, or the runs do
// not cover exactly lowestVcn..highestVcn.
[[nodiscard]] std::optional<NonResident> decodeNonResident(const Attribute& a,
                                                           std::int64_t totalClusters);

}  // namespace tallowin::platform::ntfs
