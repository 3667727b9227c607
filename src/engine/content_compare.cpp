/*
 * Decides whether two files hold the same content by comparing CRC pieces cached per file in
 * ContentCache. sameContent and sameSamples choose the pieces by size. samePiece asks piece for
 * each side, and piece returns a cached value, a remembered failure, or a fresh result from
 * compute. compute reads the quick block and samples directly. It gets the whole CRC directly or,
 * above the direct limit, through wholeByWorker.
 */
#include "engine/content_compare.h"

#include "engine/crc32.h"
#include "engine/fingerprints.h"
#include "engine/scan_texts.h"
#include "engine/stop_flag.h"

namespace tallowin::engine {
namespace {

constexpr std::int64_t kSampleLimit = 10'000'000;
constexpr std::int64_t kQuickBlock = 4096;

// Maps a piece bit to its index in the cache's value array; an unlisted value falls to slot 0.
int slotOf(ContentCache::Piece p) {
  switch (p) {
    case ContentCache::kQuick: return 0;
    case ContentCache::kWhole: return 1;
    case ContentCache::kHead: return 2;
    case ContentCache::kMiddle: return 3;
    case ContentCache::kTail: return 4;
  }
  return 0;
}

// CRC of the first 4096 bytes; a file shorter than that, or a short read, gives nothing.
std::optional<std::uint32_t> quickBlockCrc(platform::FileSystem& fs, const std::string& path) {
  auto file = fs.openRead(path);
  if (!file) return std::nullopt;
  char block[kQuickBlock];
  if (file->readAt(0, block, sizeof block) != kQuickBlock) return std::nullopt;
  return crc32(block, sizeof block);
}

}  // namespace

std::optional<std::uint32_t> ContentCompare::piece(ContentSide side, ContentCache::Piece which,
                                                   std::int64_t size) {
  ContentCache& c = side.cache;
  // have and failed are bit sets keyed by piece, so each piece of a side is read at most once.
  if (c.have & which) return c.value[slotOf(which)];
  if (c.failed & which) return std::nullopt;
  const auto value = compute(side, which, size);
  if (value) {
    c.have |= which;
    c.value[slotOf(which)] = *value;
  } else if (!stopRequested.load(std::memory_order_relaxed)) {
    c.failed |= which;  // unreadable: later comparisons fail without trying again
  }
  return value;
}

std::optional<std::uint32_t> ContentCompare::compute(ContentSide side, ContentCache::Piece which,
                                                     std::int64_t size) {
  const std::string path = side.folder->str() + *side.name;
  switch (which) {
    case ContentCache::kQuick: return quickBlockCrc(m_s.fs, path);
    case ContentCache::kHead: return headSampleCrc(m_s.fs, path);
    case ContentCache::kMiddle: return middleSampleCrc(m_s.fs, path);
    case ContentCache::kTail: return tailSampleCrc(m_s.fs, path);
    case ContentCache::kWhole: break;
  }
  // At or below m_directLimit the file is read on this thread, and any status other than kOk gives
  // nothing.
  if (size > m_directLimit) return wholeByWorker(side, size);
  const DirectCrc direct = fileCrcDirect(m_s.fs, path);
  if (direct.status != DirectCrcStatus::kOk) return std::nullopt;
  return direct.crc;
}

std::optional<std::uint32_t> ContentCompare::wholeByWorker(ContentSide side, std::int64_t size) {
  m_s.progress.setStatus(gettingCrcText(side.folder->str(), *side.name));
  // progressBytes ends at the size only when the whole file was read: a file the worker
  // cannot open (its CRC reads 0) or one that changed must not count as a match.
  const std::string path = side.folder->str() + *side.name;
  const auto crc = fileCrcByWorker(m_s.crcRequest, path, size, m_s.process, m_s.progress);
  m_s.progress.setPercent(0);
  if (!crc || m_s.crcRequest.progressBytes.load(std::memory_order_acquire) != size) return std::nullopt;
  return crc;
}

bool ContentCompare::samePiece(ContentSide a, ContentSide b, ContentCache::Piece which, std::int64_t size) {
  const auto x = piece(a, which, size);
  // When the first side fails, the second is never read.
  if (!x) return false;
  const auto y = piece(b, which, size);
  return y && *x == *y;
}

std::optional<std::uint32_t> ContentCompare::sameContent(ContentSide file, ContentSide record,
                                                         std::int64_t size) {
  // Above 10,000,000 bytes, head and tail must agree before any whole CRC. From 4097 bytes up to
  // that, the first 4096-byte block must agree. Files of 4096 bytes or less go straight to the
  // whole CRC.
  if (size > kSampleLimit) {
    if (!samePiece(file, record, ContentCache::kHead, size)) return std::nullopt;
    if (!samePiece(file, record, ContentCache::kTail, size)) return std::nullopt;
  } else if (size > kQuickBlock && !samePiece(file, record, ContentCache::kQuick, size)) {
    return std::nullopt;
  }
  // Small files: F first, as its CRC becomes the match value; the worker takes R first.
  const bool byWorker = size > m_directLimit;
  // With a direct limit of 1,000,000, a 2,000,000-byte pair asks the worker for R's CRC first,
  // then for F's.
  const auto a = piece(byWorker ? record : file, ContentCache::kWhole, size);
  if (!a) return std::nullopt;
  const auto b = piece(byWorker ? file : record, ContentCache::kWhole, size);
  if (!b || *a != *b) return std::nullopt;
  return a;
}

bool ContentCompare::sameSamples(ContentSide file, ContentSide record, std::int64_t size) {
  // Large files never get a whole CRC here; all three samples must agree.
  if (size > kSampleLimit) {
    return samePiece(file, record, ContentCache::kHead, size) &&
           samePiece(file, record, ContentCache::kMiddle, size) &&
           samePiece(file, record, ContentCache::kTail, size);
  }
  // Smaller files use the quick block and then the whole CRC, as in sameContent.
  if (size > kQuickBlock && !samePiece(file, record, ContentCache::kQuick, size)) return false;
  return samePiece(file, record, ContentCache::kWhole, size);
}

}  // namespace tallowin::engine
