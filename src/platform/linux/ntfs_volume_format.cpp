/*
 * Parses the raw NTFS structures: boot sector geometry, update-sequence fix-ups, a record's
 * attribute headers, resident values and non-resident run lists. Each function checks every offset
 * and length against the span it is given. Instead of reading past the end, it returns nothing,
 * false or a shorter list. The totalClusters value from parseBootSector is what decodeNonResident
 * checks every run against, and the runs it produces are the clusters AttributeStream reads.
 */
#include "platform/linux/ntfs_volume_format.h"

#include <bit>
#include <limits>

namespace tallowin::platform::ntfs {
namespace {

// Fix-ups patch the last two bytes of each 512-byte stride of a record.
constexpr std::uint32_t kFixupStride = 512;
constexpr std::uint32_t kMaxClusterSize = 2u << 20;
constexpr std::uint32_t kMaxRecordSize = 64u << 10;
constexpr std::uint32_t kEndMarker = 0xFFFFFFFF;

// A signed little-endian number of `n` bytes (1..8).
std::int64_t signedLe(const std::uint8_t* p, unsigned n) {
  std::uint64_t v = 0;
  for (unsigned i = 0; i < n; ++i) v |= std::uint64_t(p[i]) << (8 * i);
  // Sign extension from the top byte: with n = 1, byte 0xFF becomes -1 and 0x7F stays 127.
  if (n < 8 && (p[n - 1] & 0x80)) v |= ~std::uint64_t(0) << (8 * n);
  return static_cast<std::int64_t>(v);
}

// Both NTFS size fields use a signed power-of-two form for values that no longer fit:
// a byte above 0x80 (sectors per cluster) or a negative byte (clusters per record).
std::optional<std::uint32_t> sectorsPerCluster(std::uint8_t v) {
  // For example 0xF4 gives shift 12, so 4096 sectors per cluster. At or below 0x80 the byte is the
  // count itself and must be a power of two.
  if (v > 0x80) {
    const unsigned shift = 256u - v;
    if (shift > 21) return std::nullopt;
    return 1u << shift;
  }
  if (v == 0 || !std::has_single_bit(unsigned(v))) return std::nullopt;
  return v;
}

std::optional<std::uint32_t> recordSize(std::int8_t v, std::uint32_t clusterSize) {
  std::uint64_t size = 0;
  if (v < 0) {
    // For example -10 gives 1024 bytes; a positive value counts clusters, so 1 with 4096-byte
    // clusters gives 4096. In both forms the result must be a power of two from 512 to 64 KiB.
    if (-v > 16) return std::nullopt;
    size = std::uint64_t(1) << -v;
  } else {
    size = std::uint64_t(std::uint8_t(v)) * clusterSize;
  }
  if (size < kFixupStride || size > kMaxRecordSize || !std::has_single_bit(size))
    return std::nullopt;
  return static_cast<std::uint32_t>(size);
}

}  // namespace

std::optional<BootSector> parseBootSector(Bytes s) {
  if (s.size() < 512 || std::memcmp(s.data() + 3, "NTFS    ", 8) != 0) return std::nullopt;
  BootSector b;
  b.bytesPerSector = *readLe<std::uint16_t>(s, 0x0B);
  if (b.bytesPerSector < 256 || b.bytesPerSector > 4096 || !std::has_single_bit(b.bytesPerSector))
    return std::nullopt;
  const auto spc = sectorsPerCluster(s[0x0D]);
  // For example 512-byte sectors with 4096 sectors per cluster make 2 MiB and pass, while 8192
  // sectors per cluster would be refused.
  if (!spc || std::uint64_t(*spc) * b.bytesPerSector > kMaxClusterSize) return std::nullopt;
  b.bytesPerCluster = *spc * b.bytesPerSector;
  const auto rs = recordSize(static_cast<std::int8_t>(s[0x40]), b.bytesPerCluster);
  if (!rs) return std::nullopt;
  b.recordSize = *rs;
  b.numberSectors = *readLe<std::int64_t>(s, 0x28);
  // Whole clusters only: 1000 sectors at 8 per cluster give 125, and the trailing partial cluster
  // is dropped.
  b.totalClusters = b.numberSectors > 0 ? b.numberSectors / *spc : 0;
  b.mftLcn = *readLe<std::int64_t>(s, 0x30);
  b.mft2Lcn = *readLe<std::int64_t>(s, 0x38);
  b.serial = *readLe<std::uint64_t>(s, 0x48);
  // Byte offsets of every cluster must stay within 64 bits.
  if (b.numberSectors > std::numeric_limits<std::int64_t>::max() / b.bytesPerSector)
    return std::nullopt;
  // Only the first MFT location is checked against the volume; mft2Lcn is stored as read.
  if (b.totalClusters <= 0 || b.mftLcn < 0 || b.mftLcn >= b.totalClusters) return std::nullopt;
  return b;
}

bool applyFixups(std::span<std::uint8_t> r) {
  const auto offset = readLe<std::uint16_t>(r, 4);
  const auto count = readLe<std::uint16_t>(r, 6);
  if (!offset || !count || r.size() % kFixupStride != 0) return false;
  // The count holds the check value plus one replacement per stride, so a 1024-byte record needs a
  // count of 3.
  if (*count != r.size() / kFixupStride + 1) return false;
  if ((*offset & 1) || std::size_t(*offset) + std::size_t(*count) * 2 > r.size()) return false;
  const std::uint8_t* usa = r.data() + *offset;
  for (std::size_t i = 1; i < *count; ++i) {
    std::uint8_t* end = r.data() + i * kFixupStride - 2;
    // Every stride must end with the check value before its last two bytes are replaced by entry i
    // of the array.
    if (end[0] != usa[0] || end[1] != usa[1]) return false;
    end[0] = usa[2 * i];
    end[1] = usa[2 * i + 1];
  }
  return true;
}

std::vector<Attribute> attributesOf(Bytes r) {
  std::vector<Attribute> out;
  if (r.size() < 0x30 || std::memcmp(r.data(), "FILE", 4) != 0) return out;
  // Record size is at least 0x30 here, so this read cannot fail; the value is the offset of the
  // first attribute.
  std::size_t at = *readLe<std::uint16_t>(r, 0x14);
  while (at + 8 <= r.size()) {
    const std::uint32_t type = *readLe<std::uint32_t>(r, at);
    if (type == kEndMarker) break;
    const std::uint32_t length = *readLe<std::uint32_t>(r, at + 4);
    // A length of at least 0x18 keeps bytes 8 and 9 in range and ensures progress; the first
    // attribute that does not fit ends the scan.
    if (length < 0x18 || length > r.size() - at) break;
    Attribute a;
    a.type = type;
    a.bytes = r.subspan(at, length);
    a.nonResident = a.bytes[8] != 0;
    a.unnamed = a.bytes[9] == 0;
    out.push_back(a);
    at += length;
  }
  return out;
}

std::optional<Bytes> residentValue(const Attribute& a) {
  if (a.nonResident) return std::nullopt;
  const auto length = readLe<std::uint32_t>(a.bytes, 0x10);
  const auto offset = readLe<std::uint16_t>(a.bytes, 0x14);
  if (!length || !offset || *offset > a.bytes.size() || *length > a.bytes.size() - *offset)
    return std::nullopt;
  return a.bytes.subspan(*offset, *length);
}

std::optional<NonResident> decodeNonResident(const Attribute& a, std::int64_t totalClusters) {
  if (!a.nonResident || a.bytes.size() < 0x40) return std::nullopt;
  NonResident n;
  n.lowestVcn = *readLe<std::int64_t>(a.bytes, 0x10);
  n.highestVcn = *readLe<std::int64_t>(a.bytes, 0x18);
  const std::size_t pairs = *readLe<std::uint16_t>(a.bytes, 0x20);
  n.allocatedSize = *readLe<std::int64_t>(a.bytes, 0x28);
  n.dataSize = *readLe<std::int64_t>(a.bytes, 0x30);
  n.initializedSize = *readLe<std::int64_t>(a.bytes, 0x38);
  // highestVcn may be lowestVcn - 1, which is a piece with no runs. Requiring the run list to
  // start at 0x40 or later keeps it after the header fields read above.
  if (n.lowestVcn < 0 || n.highestVcn < n.lowestVcn - 1 || n.highestVcn >= totalClusters ||
      n.allocatedSize < 0 || n.dataSize < 0 || n.initializedSize < 0 || pairs < 0x40)
    return std::nullopt;
  std::int64_t vcn = n.lowestVcn, lcn = 0;
  std::size_t at = pairs;
  // The low nibble of each run header byte gives the size of the length field and the high nibble
  // the size of the offset field; a zero byte ends the list.
  while (at < a.bytes.size() && a.bytes[at] != 0) {
    const unsigned lengthSize = a.bytes[at] & 0x0F, offsetSize = a.bytes[at] >> 4;
    if (lengthSize == 0 || lengthSize > 8 || offsetSize > 8 ||
        a.bytes.size() - at - 1 < lengthSize + offsetSize)
      return std::nullopt;
    const std::int64_t length = signedLe(&a.bytes[at + 1], lengthSize);
    // Run lengths are bounded by the clusters not yet covered from lowestVcn.
    if (length <= 0 || length > totalClusters - (vcn - n.lowestVcn)) return std::nullopt;
    Run run{vcn, -1, length};
    // With no offset field, the run is sparse: it keeps lcn -1 and leaves the running lcn
    // unchanged.
    if (offsetSize > 0) {
      const std::int64_t delta = signedLe(&a.bytes[at + 1 + lengthSize], offsetSize);
      // The offset is a signed delta from the previous run's LCN, and these comparisons are
      // ordered to avoid overflow while keeping the result within 0..totalClusters.
      if ((delta > 0 && lcn > totalClusters - delta) || (delta < 0 && lcn + delta < 0))
        return std::nullopt;
      lcn += delta;
      if (lcn > totalClusters - length) return std::nullopt;
      run.lcn = lcn;
    }
    n.runs.push_back(run);
    vcn += length;
    at += 1 + lengthSize + offsetSize;
  }
  // The runs must end exactly at highestVcn + 1: for 0..99, runs of 60 and 40 clusters pass, but
  // 60 and 30 are refused.
  if (vcn != n.highestVcn + 1) return std::nullopt;
  return n;
}

}  // namespace tallowin::platform::ntfs
