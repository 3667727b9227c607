/*
 * Assembles the content of one unnamed attribute of a file record: either its resident value, or a
 * run list put together from pieces that may sit in extension records named by an attribute list.
 * collectAttribute scans the base record and turns the list into pending (record, lowest VCN)
 * pairs with listContent and listEntries. It then loads those records through the caller's
 * RecordLoader, takes matching pieces with pieceIn, and stitches all pieces with joinPieces into
 * an AttributeStream. readRecord is the shared step that reads one record out of a stream and
 * applies its fix-ups.
 */
#include "platform/linux/ntfs_volume_attributes.h"

#include <algorithm>

namespace tallowin::platform::ntfs {
namespace {

constexpr std::uint32_t kAttributeList = 0x20;
constexpr std::int64_t kMaxAttributeList = 1 << 20;  // NTFS itself stops at 256 KiB
// Keeps the low 48 bits of a 64-bit reference as the record number and discards the top 16 bits.
constexpr std::uint64_t kRecordNumberMask = 0x0000FFFFFFFFFFFFull;

// An extension record still to be read, and the lowest VCN of the piece expected in it.
struct Pending {
  std::uint64_t record = 0;
  std::int64_t lowestVcn = 0;
};

// The pieces that follow each other from VCN 0, joined; sizes from the first piece.
// Nothing without a first piece.
std::optional<NonResident> joinPieces(std::vector<NonResident> pieces) {
  // Sorting lets one pass join contiguous pieces; for example pieces 0..9, 10..19 and 30..39 give
  // highestVcn 19, and the third is skipped because `next` is 20 when it is reached.
  std::sort(pieces.begin(), pieces.end(),
            [](const NonResident& a, const NonResident& b) { return a.lowestVcn < b.lowestVcn; });
  if (pieces.empty() || pieces.front().lowestVcn != 0) return std::nullopt;
  NonResident joined;
  joined.allocatedSize = pieces.front().allocatedSize;
  joined.dataSize = pieces.front().dataSize;
  joined.initializedSize = pieces.front().initializedSize;
  std::int64_t next = 0;
  for (const NonResident& p : pieces) {
    if (p.lowestVcn != next) continue;  // a duplicate, or a gap: nothing past it maps
    joined.runs.insert(joined.runs.end(), p.runs.begin(), p.runs.end());
    next = p.highestVcn + 1;
  }
  // Sizes still come from the first piece even when later pieces were lost, and AttributeStream
  // later cuts the readable size to what the joined runs map.
  joined.highestVcn = next - 1;
  return joined;
}

std::optional<std::vector<std::uint8_t>> listContent(const Attribute& a, const Device& device,
                                                     std::int64_t totalClusters) {
  if (!a.nonResident) {
    const auto value = residentValue(a);
    if (!value) return std::nullopt;
    return std::vector<std::uint8_t>(value->begin(), value->end());
  }
  auto data = decodeNonResident(a, totalClusters);
  // A list whose runs do not start at VCN 0 is refused, since the stream constructor expects runs
  // from VCN 0.
  if (!data || data->lowestVcn != 0) return std::nullopt;
  const AttributeStream stream(std::move(*data), device.clusterSize());
  // At most kMaxAttributeList bytes are read, so entries past that point are not seen.
  std::vector<std::uint8_t> bytes(std::size_t(std::min(stream.size(), kMaxAttributeList)));
  if (stream.read(device, 0, bytes) != 0) return std::nullopt;
  return bytes;
}

// The entries of an attribute list that place pieces of `type` in other records.
std::vector<Pending> listEntries(Bytes list, std::uint32_t type, std::uint64_t baseNumber) {
  std::vector<Pending> out;
  std::size_t at = 0;
  // Each entry's length must be at least 0x1A and fit in what remains; this also guarantees the
  // loop advances. The first bad entry ends parsing, and the entries before it are kept.
  while (at + 0x1A <= list.size()) {
    const std::uint16_t length = *readLe<std::uint16_t>(list, at + 4);
    if (length < 0x1A || length > list.size() - at) break;
    const std::uint64_t record = *readLe<std::uint64_t>(list, at + 0x10) & kRecordNumberMask;
    // Pieces in the base record itself are skipped here because collectAttribute's own scan
    // already picks them up.
    if (*readLe<std::uint32_t>(list, at) == type && list[at + 6] == 0 && record != baseNumber)
      out.push_back({record, *readLe<std::int64_t>(list, at + 8)});
    at += length;
  }
  return out;
}

// The piece starting at `p.lowestVcn` in extension record `record`.
std::optional<NonResident> pieceIn(Bytes record, std::uint32_t type, std::uint64_t baseNumber,
                                   const Pending& p, std::int64_t totalClusters) {
  // The extension record must point back to the same base record, so a record that now belongs to
  // another file gives nothing.
  const auto base = readLe<std::uint64_t>(record, 0x20);
  if (!base || (*base & kRecordNumberMask) != baseNumber) return std::nullopt;
  for (const Attribute& a : attributesOf(record)) {
    if (a.type != type || !a.unnamed || !a.nonResident) continue;
    auto piece = decodeNonResident(a, totalClusters);
    // Only the piece starting at the VCN the list entry promised is taken.
    if (piece && piece->lowestVcn == p.lowestVcn) return piece;
  }
  return std::nullopt;
}

}  // namespace

std::optional<AttributeStream> collectAttribute(Bytes base, std::uint64_t baseNumber,
                                                std::uint32_t type, const Device& device,
                                                std::int64_t totalClusters,
                                                const RecordLoader& load) {
  std::vector<NonResident> pieces;
  std::vector<Pending> pending;
  for (const Attribute& a : attributesOf(base)) {
    // A resident instance is returned at once, and any pieces or list entries gathered before it
    // are dropped.
    if (a.type == type && a.unnamed && !a.nonResident) {
      const auto value = residentValue(a);
      if (!value) return std::nullopt;
      return AttributeStream(std::vector<std::uint8_t>(value->begin(), value->end()));
    }
    if (a.type == type && a.unnamed) {
      if (auto piece = decodeNonResident(a, totalClusters)) pieces.push_back(std::move(*piece));
    } else if (a.type == kAttributeList && pending.empty()) {
      if (auto list = listContent(a, device, totalClusters))
        pending = listEntries(*list, type, baseNumber);
    }
  }
  // An extension record of the $MFT can lie in a part that only an earlier extension
  // maps, so go round until a pass finds nothing new.
  for (bool found = true; found && !pending.empty();) {
    found = false;
    // Each pass rebuilds the mapping from the pieces found so far, so a loader reading the $MFT
    // through it can reach records in newly mapped clusters. With no VCN-0 piece yet, the mapping
    // is empty.
    const NonResident mapped = joinPieces(pieces).value_or(NonResident{});
    for (auto it = pending.begin(); it != pending.end();) {
      const auto record = load(it->record, mapped);
      // A record that cannot be loaded stays pending for the next pass; once a pass adds no piece,
      // any records still unreachable are left out.
      if (!record) {
        ++it;
        continue;
      }
      if (auto piece = pieceIn(*record, type, baseNumber, *it, totalClusters)) {
        pieces.push_back(std::move(*piece));
        found = true;
      }
      // A loaded record leaves the pending list whether or not it held the piece, so each entry is
      // examined once.
      it = pending.erase(it);
    }
  }
  // Without a piece starting at VCN 0, joinPieces fails and the result is nothing.
  auto joined = joinPieces(std::move(pieces));
  if (!joined) return std::nullopt;
  return AttributeStream(std::move(*joined), device.clusterSize());
}

std::optional<std::vector<std::uint8_t>> readRecord(const Device& device,
                                                    const AttributeStream& stream,
                                                    std::int64_t offset, std::uint32_t recordSize) {
  std::vector<std::uint8_t> record(recordSize);
  // A read outside the stream, a failed device read or a fix-up mismatch all give nothing.
  if (stream.read(device, offset, record) != 0 || !applyFixups(record)) return std::nullopt;
  return record;
}

}  // namespace tallowin::platform::ntfs
