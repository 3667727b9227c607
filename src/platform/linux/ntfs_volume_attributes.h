#pragma once
// Gathering one attribute of a file whose attributes may be spread over extension
// records through an attribute list (the $MFT of a fragmented volume is one).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/linux/ntfs_volume_stream.h"

namespace tallowin::platform::ntfs {

// Record `number` of the MFT with fix-ups applied, or nothing. While the $MFT's own
// data is being gathered, `mapped` is the part of it known so far.
using RecordLoader =
    std::function<std::optional<std::vector<std::uint8_t>>(std::uint64_t number,
                                                           const NonResident& mapped)>;

// The content of the unnamed attribute `type` of the file with base record `base`
// (number `baseNumber`). Pieces in extension records are followed through the
// attribute list; a non-resident content ends at the first VCN no piece maps.
// Nothing when the attribute is absent or its first piece is damaged.
[[nodiscard]] std::optional<AttributeStream> collectAttribute(Bytes base, std::uint64_t baseNumber,
                                                              std::uint32_t type,
                                                              const Device& device,
                                                              std::int64_t totalClusters,
                                                              const RecordLoader& load);

// Applies the fix-ups to the record at `offset` of `stream` read from `device`.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readRecord(const Device& device,
                                                                  const AttributeStream& stream,
                                                                  std::int64_t offset,
                                                                  std::uint32_t recordSize);

}  // namespace tallowin::platform::ntfs
