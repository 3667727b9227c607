// The direct fingerprints: the whole-file CRC of small files and the three samples of
// large ones, read on the calling thread. The matcher compares samples first, so two
// large files that differ near the start or the end are told apart without a full read.

#include "engine/fingerprints.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/crc32.h"
#include "engine/stop_flag.h"

namespace tallowin::engine {
namespace {

// Large enough that a whole file costs few reads, small enough to stay in cache.
constexpr std::int64_t kDirectBlock = 1 << 20;
constexpr std::int64_t kTailDistance = 2 * kSampleLength - 1;

using OffsetOf = std::int64_t (*)(std::int64_t size);

std::optional<std::uint32_t> sampleCrc(platform::FileSystem& fs, const std::string& path, OffsetOf offsetOf) {
  if (stopRequested.load()) return std::nullopt;
  const auto file = fs.openRead(path);
  if (!file) return std::nullopt;
  const std::int64_t offset = offsetOf(file->size());
  // A file too small for the sample has no such sample.
  if (offset < 0) return std::nullopt;
  std::vector<unsigned char> buffer(kSampleLength);
  if (file->readAt(offset, buffer.data(), buffer.size()) != kSampleLength) return std::nullopt;
  return crc32(buffer.data(), buffer.size());
}

}  // namespace

DirectCrc fileCrcDirect(platform::FileSystem& fs, const std::string& path) {
  if (stopRequested.load()) return {DirectCrcStatus::kStopped, 0};
  const auto file = fs.openRead(path);
  if (!file) return {DirectCrcStatus::kOpenFailed, 0};
  const std::int64_t size = file->size();
  if (size <= 0) return {};
  // Streamed in blocks; the result is that of the whole file loaded at once, which
  // is the size the file had when it was opened.
  const std::int64_t blockSize = std::min(size, kDirectBlock);
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(std::size_t(blockSize));
  Crc32 crc;
  for (std::int64_t done = 0; done < size;) {
    const std::int64_t want = std::min(blockSize, size - done);
    const std::int64_t got = file->readAt(done, buffer.get(), std::size_t(want));
    if (got <= 0) return {};  // ended early or failed
    crc.update(buffer.get(), std::size_t(got));
    done += got;
  }
  return {DirectCrcStatus::kOk, crc.value()};
}

std::int64_t middleSampleOffset(std::int64_t size) {
  const std::int64_t half = size / 2;
  // An odd size sits halfway between half and half + 1: take the even one.
  if (size % 2 != 0 && half % 2 != 0) return half + 1;
  return half;
}

std::int64_t tailSampleOffset(std::int64_t size) { return size - kTailDistance; }

std::optional<std::uint32_t> headSampleCrc(platform::FileSystem& fs, const std::string& path) {
  return sampleCrc(fs, path, [](std::int64_t) { return std::int64_t{0}; });
}

std::optional<std::uint32_t> middleSampleCrc(platform::FileSystem& fs, const std::string& path) {
  return sampleCrc(fs, path, &middleSampleOffset);
}

std::optional<std::uint32_t> tailSampleCrc(platform::FileSystem& fs, const std::string& path) {
  return sampleCrc(fs, path, &tailSampleOffset);
}

}  // namespace tallowin::engine
