// Record requests: the bitmap says which records are in use, and the records come
// from a small cache of chunks read with one call each, so that a walk over every
// record costs few reads and no memory that grows with the volume.

#include "platform/linux/ntfs_volume.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tallowin::platform {
namespace {

constexpr std::int64_t kChunkBytes = 1 << 20;
constexpr std::int64_t kBitmapPieceBytes = 64 << 10;

}  // namespace

NtfsVolume::NtfsVolume(int fd) : m_fd(fd) {}

NtfsVolume::~NtfsVolume() { close(m_fd); }

FileRecordReply NtfsVolume::fileRecord(std::int64_t k, std::span<std::uint8_t> out) {
  if (int e = setUp()) return {e};
  for (std::int64_t r = std::min(k, m_recordCount - 1); r >= 0; --r) {
    r = highestInUse(r);
    if (r < 0) break;
    if (const std::uint8_t* bytes = record(r)) {
      std::memcpy(out.data(), bytes, std::min<std::size_t>(out.size(), m_boot.recordSize));
      return {0, r, m_boot.recordSize};
    }
  }
  return {ENOENT};
}

std::int64_t NtfsVolume::highestInUse(std::int64_t r) {
  const std::int64_t bitmapBytes = m_mftBitmap.size();
  while (r >= 0) {
    const std::int64_t byte = r / 8;
    if (byte < m_bitmapFirst || byte >= m_bitmapFirst + std::int64_t(m_bitmap.size())) {
      m_bitmapFirst = byte / kBitmapPieceBytes * kBitmapPieceBytes;
      m_bitmap.assign(std::size_t(std::min(kBitmapPieceBytes, bitmapBytes - m_bitmapFirst)), 0);
      // An unreadable piece leaves its records out, as if none were in use.
      if (m_mftBitmap.read(*m_device, m_bitmapFirst, m_bitmap) != 0)
        std::fill(m_bitmap.begin(), m_bitmap.end(), 0);
    }
    const unsigned bit = unsigned(r % 8);
    const std::uint8_t bits = m_bitmap[std::size_t(byte - m_bitmapFirst)] & (0xFFu >> (7 - bit));
    if (bits) return byte * 8 + (7 - std::countl_zero(bits));
    r = byte * 8 - 1;
  }
  return -1;
}

const std::uint8_t* NtfsVolume::record(std::int64_t r) {
  const std::int64_t perChunk = std::max<std::int64_t>(1, kChunkBytes / m_boot.recordSize);
  const std::int64_t first = r / perChunk * perChunk;
  auto it = std::find_if(m_chunks.begin(), m_chunks.end(),
                         [&](const Chunk& c) { return c.first == first; });
  if (it == m_chunks.end()) {
    it = m_chunks.begin() + std::ptrdiff_t(m_nextChunk);
    m_nextChunk = (m_nextChunk + 1) % m_chunks.size();
    loadChunk(*it, first);
  }
  const std::size_t i = std::size_t(r - first);
  if (i >= it->good.size() || !it->good[i]) return nullptr;
  return it->bytes.data() + i * m_boot.recordSize;
}

void NtfsVolume::loadChunk(Chunk& chunk, std::int64_t first) {
  const std::int64_t perChunk = std::max<std::int64_t>(1, kChunkBytes / m_boot.recordSize);
  const std::size_t count = std::size_t(std::min(perChunk, m_recordCount - first));
  const std::size_t size = m_boot.recordSize;
  chunk.first = first;
  chunk.bytes.resize(count * size);
  chunk.good.assign(count, false);
  const std::int64_t offset = first * std::int64_t(size);
  const bool whole = m_mft.read(*m_device, offset, chunk.bytes) == 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::span<std::uint8_t> one(chunk.bytes.data() + i * size, size);
    // After a failed read, try record by record so that one bad sector costs one record.
    if (!whole && m_mft.read(*m_device, offset + std::int64_t(i * size), one) != 0) continue;
    chunk.good[i] = ntfs::applyFixups(one);
  }
}

std::unique_ptr<Volume> NtfsVolumes::open(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode))) {
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return nullptr;
  }
  error = 0;
  return std::make_unique<NtfsVolume>(fd);
}

std::string NtfsVolumes::mountTable() {
  std::ifstream in("/proc/self/mountinfo");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tallowin::platform
