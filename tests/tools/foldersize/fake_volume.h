#pragma once
// A volume held in memory: file records built field by field, answered the way the
// record request answers (the in-use record at or below the number asked for), with
// faults that can be switched on per record number.

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/volume.h"

namespace tallowin::foldersize::testing {

// One FILE record, attribute by attribute.
class RecordBuilder {
 public:
  explicit RecordBuilder(bool folder = false, std::uint32_t size = 1024) : m_bytes(size, 0) {
    std::memcpy(m_bytes.data(), "FILE", 4);
    put<std::uint16_t>(0x14, 0x38);
    put<std::uint16_t>(0x16, folder ? 0x0003 : 0x0001);
    m_end = 0x38;
  }
  RecordBuilder& extensionOf(std::uint64_t base) {
    put<std::uint64_t>(0x20, base | (std::uint64_t(3) << 48));  // sequence number above bit 48
    return *this;
  }
  RecordBuilder& standardInformation(std::uint64_t modified, std::uint32_t attributes = 0x20) {
    std::vector<std::uint8_t> v(0x48, 0);
    std::memcpy(&v[0x08], &modified, 8);
    std::memcpy(&v[0x20], &attributes, 4);
    return resident(0x10, v);
  }
  // nameSpace: 0 POSIX, 1 Win32, 2 DOS, 3 Win32 and DOS.
  RecordBuilder& fileName(std::uint64_t parent, const std::u16string& name, std::uint8_t nameSpace = 1,
                          std::int64_t size = 0) {
    std::vector<std::uint8_t> v(0x42 + 2 * name.size(), 0);
    parent |= std::uint64_t(7) << 48;
    std::memcpy(&v[0x00], &parent, 8);
    std::memcpy(&v[0x28], &size, 8);
    std::memcpy(&v[0x30], &size, 8);
    v[0x40] = std::uint8_t(name.size());
    v[0x41] = nameSpace;
    std::memcpy(&v[0x42], name.data(), 2 * name.size());
    return resident(0x30, v);
  }
  RecordBuilder& residentData(std::uint32_t length) {
    return resident(0x80, std::vector<std::uint8_t>(length, 'x'));
  }
  RecordBuilder& nonResidentData(std::int64_t size) {
    std::vector<std::uint8_t> a(0x48, 0);
    const std::uint32_t type = 0x80, length = 0x48;
    std::memcpy(&a[0], &type, 4);
    std::memcpy(&a[4], &length, 4);
    a[8] = 1;
    const std::int64_t allocated = (size + 4095) / 4096 * 4096;
    std::memcpy(&a[0x28], &allocated, 8);
    std::memcpy(&a[0x30], &size, 8);
    std::memcpy(&a[0x38], &size, 8);
    return raw(a);
  }
  // Any bytes as the next attribute.
  RecordBuilder& raw(const std::vector<std::uint8_t>& attribute) {
    std::memcpy(&m_bytes[m_end], attribute.data(), attribute.size());
    m_end += attribute.size();
    return *this;
  }
  [[nodiscard]] std::vector<std::uint8_t> bytes() const {
    auto out = m_bytes;
    std::memset(&out[m_end], 0xFF, 4);
    return out;
  }

 private:
  template <class T>
  void put(std::size_t at, T v) {
    std::memcpy(&m_bytes[at], &v, sizeof v);
  }
  RecordBuilder& resident(std::uint32_t type, const std::vector<std::uint8_t>& value) {
    std::vector<std::uint8_t> a(0x18 + ((value.size() + 7) & ~std::size_t(7)), 0);
    const std::uint32_t length = std::uint32_t(a.size()), valueLength = std::uint32_t(value.size());
    const std::uint16_t valueOffset = 0x18;
    std::memcpy(&a[0], &type, 4);
    std::memcpy(&a[4], &length, 4);
    std::memcpy(&a[0x10], &valueLength, 4);
    std::memcpy(&a[0x14], &valueOffset, 2);
    std::memcpy(&a[0x18], value.data(), value.size());
    return raw(a);
  }
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_end;
};

class FakeVolumes;

class FakeVolume final : public platform::Volume {
 public:
  FakeVolume(FakeVolumes& owner, std::string path);
  ~FakeVolume() override;
  bool hasNtfsBootSector() override;
  int volumeData(platform::NtfsVolumeData& out) override;
  platform::FileRecordReply fileRecord(std::int64_t k, std::span<std::uint8_t> out) override;

 private:
  FakeVolumes& m_owner;
  std::string m_path;
};

// The volumes: every path in `paths` opens; those in `notNtfs` carry no NTFS boot
// sector. All share one set of records.
class FakeVolumes final : public platform::Volumes {
 public:
  FakeVolumes() {
    data.BytesPerSector = 512;
    data.BytesPerCluster = 4096;
    data.BytesPerFileRecordSegment = 1024;
  }
  // Records 0..15 as system records and 5 as the root, like every NTFS volume.
  void addSystemRecords() {
    for (std::int64_t n = 0; n < 16; ++n)
      records[n] = RecordBuilder(n == 5).standardInformation(0).fileName(5, u"$sys").bytes();
  }
  // MftValidDataLength so that the walk starts at `highest`.
  void coverUpTo(std::int64_t highest) { data.MftValidDataLength = (highest + 1) * 1024; }

  std::unique_ptr<platform::Volume> open(const std::string& path, int& error) override {
    if (!paths.count(path)) {
      error = ENOENT;
      return nullptr;
    }
    ++opened;
    return std::make_unique<FakeVolume>(*this, path);
  }
  std::string mountTable() override { return table; }

  platform::NtfsVolumeData data;
  int volumeDataError = 0;
  std::map<std::int64_t, std::vector<std::uint8_t>> records;
  std::set<std::int64_t> failing;      // requests for these numbers fail with EIO
  std::int64_t answerAbove = -1;       // requests for this number answer with a higher record
  std::vector<std::int64_t> requests;  // every number asked for
  std::string table;
  std::set<std::string> paths{"vol"};
  std::set<std::string> notNtfs;
  int opened = 0, alive = 0;
};

inline FakeVolume::FakeVolume(FakeVolumes& owner, std::string path)
    : m_owner(owner), m_path(std::move(path)) {
  ++m_owner.alive;
}
inline FakeVolume::~FakeVolume() { --m_owner.alive; }
inline bool FakeVolume::hasNtfsBootSector() { return !m_owner.notNtfs.count(m_path); }
inline int FakeVolume::volumeData(platform::NtfsVolumeData& out) {
  const int error = m_owner.notNtfs.count(m_path) ? EINVAL : m_owner.volumeDataError;
  if (error == 0) out = m_owner.data;
  return error;
}
inline platform::FileRecordReply FakeVolume::fileRecord(std::int64_t k, std::span<std::uint8_t> out) {
  m_owner.requests.push_back(k);
  if (m_owner.failing.count(k)) return {EIO};
  auto it = m_owner.records.upper_bound(k);
  if (k == m_owner.answerAbove) it = m_owner.records.upper_bound(k);
  else if (it == m_owner.records.begin()) return {ENOENT};
  else --it;
  if (it == m_owner.records.end()) return {ENOENT};
  const auto& bytes = it->second;
  std::memcpy(out.data(), bytes.data(), std::min(out.size(), bytes.size()));
  return {0, it->first, std::uint32_t(bytes.size())};
}

}  // namespace tallowin::foldersize::testing
