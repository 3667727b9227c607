#pragma once
// The content tests of the CRC modes. Sizes decide the route: files above 10,000,000
// bytes compare 11,025-byte samples first; otherwise a head block is compared before
// whole CRCs are computed, so same-size files that differ early are never read in
// full. Whole CRCs of files above 1,000,000 bytes come from the checksum worker.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scan_thread.h"
#include "engine/working_list.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/progress_sink.h"

namespace tallowin::engine {

// One file of a comparison. Its folder and name are read only when a checksum has to
// be computed, which keeps cached comparisons away from the records' text.
struct ContentSide {
  const SharedText* folder;
  const std::string* name;
  ContentCache& cache;
};

struct ContentServices {
  platform::FileSystem& fs;
  platform::Process& process;
  platform::ProgressSink& progress;
  CrcRequest& crcRequest;
};

class ContentCompare final {
 public:
  // Whole CRCs of files above `directLimit` bytes come from the worker.
  ContentCompare(ContentServices services, std::int64_t directLimit)
      : m_s(services), m_directLimit(directLimit) {}

  // Modes Name+CRC and CRC: the whole CRC both files share, or nothing when they
  // differ or one cannot be read. `file` is the new file F, `record` the earlier R.
  std::optional<std::uint32_t> sameContent(ContentSide file, ContentSide record, std::int64_t size);
  // Mode CRC Sampling: true when the files agree (whole CRCs up to 10,000,000 bytes,
  // else the head, middle and tail samples).
  bool sameSamples(ContentSide file, ContentSide record, std::int64_t size);

 private:
  // The piece of one side, computed on first use; nothing when it cannot be had.
  std::optional<std::uint32_t> piece(ContentSide side, ContentCache::Piece which, std::int64_t size);
  std::optional<std::uint32_t> compute(ContentSide side, ContentCache::Piece which, std::int64_t size);
  std::optional<std::uint32_t> wholeByWorker(ContentSide side, std::int64_t size);
  bool samePiece(ContentSide a, ContentSide b, ContentCache::Piece which, std::int64_t size);

  ContentServices m_s;
  std::int64_t m_directLimit;
};

}  // namespace tallowin::engine
