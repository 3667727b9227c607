/*
 * Implements positional device reads and the reads of an attribute's content. Device::read loops
 * on pread until the span is full. AttributeStream holds either resident bytes or a run list
 * starting at VCN 0. Its read turns a byte offset into run positions, zero-filling sparse runs and
 * any bytes past the initialized size.
 */
#include "platform/linux/ntfs_volume_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tallowin::platform::ntfs {

int Device::read(std::int64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    // pread may return fewer bytes than asked, so each retry continues at offset plus the bytes
    // already done.
    const ssize_t n = pread(m_fd, out.data() + done, out.size() - done, offset + std::int64_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // End of file before the span is full is reported as EIO.
    if (n == 0) return EIO;
    done += std::size_t(n);
  }
  return 0;
}

AttributeStream::AttributeStream(std::vector<std::uint8_t> resident)
    : m_resident(std::move(resident)),
      m_size(std::int64_t(m_resident.size())),
      m_initialized(m_size) {}

AttributeStream::AttributeStream(NonResident data, std::uint32_t clusterSize)
    : m_runs(std::move(data.runs)), m_isResident(false) {
  std::int64_t mapped = 0;
  if (!m_runs.empty()) mapped = m_runs.back().vcn + m_runs.back().length;
  const std::int64_t mappedBytes =
      mapped > INT64_MAX / clusterSize ? INT64_MAX : mapped * std::int64_t(clusterSize);
  m_size = std::min(data.dataSize, mappedBytes);
  m_initialized = std::min(data.initializedSize, m_size);
}

int AttributeStream::read(const Device& device, std::int64_t offset,
                          std::span<std::uint8_t> out) const {
  // The bounds check is written as a subtraction so that offset plus length cannot overflow.
  if (offset < 0 || offset > m_size || std::int64_t(out.size()) > m_size - offset) return ERANGE;
  if (m_isResident) {
    std::memcpy(out.data(), m_resident.data() + offset, out.size());
    return 0;
  }
  // Past the initialized size the content is zero whatever the disk holds.
  const std::int64_t valid = std::clamp<std::int64_t>(m_initialized - offset, 0, out.size());
  std::memset(out.data() + valid, 0, out.size() - std::size_t(valid));
  return readRuns(device, offset, out.first(std::size_t(valid)));
}

int AttributeStream::readRuns(const Device& device, std::int64_t offset,
                              std::span<std::uint8_t> out) const {
  const std::int64_t cluster = device.clusterSize();
  while (!out.empty()) {
    const std::int64_t vcn = offset / cluster;
    // The run before the first one starting after `vcn` is the run holding it, because the runs
    // are contiguous from VCN 0. An offset before the first run gives ERANGE.
    auto it = std::upper_bound(m_runs.begin(), m_runs.end(), vcn,
                               [](std::int64_t v, const Run& r) { return v < r.vcn; });
    if (it == m_runs.begin()) return ERANGE;
    const Run& run = *--it;
    const std::int64_t runEnd = (run.vcn + run.length) * cluster;
    // Each step copies up to the end of the current run or of `out`, whichever comes first.
    const std::size_t n = std::size_t(std::min<std::int64_t>(runEnd - offset, out.size()));
    if (run.lcn < 0) {
      std::memset(out.data(), 0, n);
    } else if (int e = device.read(run.lcn * cluster + (offset - run.vcn * cluster), out.first(n))) {
      return e;
    }
    out = out.subspan(n);
    offset += std::int64_t(n);
  }
  return 0;
}

}  // namespace tallowin::platform::ntfs
