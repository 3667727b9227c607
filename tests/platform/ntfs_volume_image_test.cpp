// The volume reader on real images made by mkntfs and wimlib, checked against the
// independent readers ntfsinfo (ntfs-3g) and fsntfsinfo (libfsntfs).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "platform/fsntfsinfo_entries.h"
#include "platform/linux/ntfs_volume.h"
#include "platform/ntfs_images.h"

namespace tallowin::platform {
namespace {

using namespace tallowin::ntfstest;

// A failed open leaves the pointer null and prints the errno text; callers assert on the result
// where they go on to use it.
std::unique_ptr<Volume> openVolume(const std::string& path) {
  NtfsVolumes volumes;
  int error = -1;
  auto volume = volumes.open(path, error);
  EXPECT_TRUE(volume) << path << ": " << std::strerror(error);
  return volume;
}

// Every record the volume hands out, walking down from the top as the reader does.
std::set<std::uint64_t> inUseRecords(Volume& volume, std::uint32_t recordSize) {
  std::set<std::uint64_t> numbers;
  std::vector<std::uint8_t> record(recordSize);
  // Each reply is the highest record in use at or below k, and the next request starts one below
  // it, so the walk visits each handed-out record once from the top: for example k = INT32_MAX
  // brings 70, then k = 69 brings the next one down, until the request falls below record 0.
  for (std::int64_t k = INT32_MAX;;) {
    const FileRecordReply reply = volume.fileRecord(k, record);
    if (!reply.ok()) {
      // The walk must end with ENOENT; any other error is a failure, not the end of the table.
      EXPECT_EQ(reply.error, ENOENT);
      break;
    }
    EXPECT_LE(reply.FileReferenceNumber, k);
    EXPECT_EQ(reply.FileRecordLength, recordSize);
    // Every record handed out must start with the "FILE" signature.
    EXPECT_EQ(std::memcmp(record.data(), "FILE", 4), 0) << reply.FileReferenceNumber;
    numbers.insert(std::uint64_t(reply.FileReferenceNumber));
    k = reply.FileReferenceNumber - 1;
  }
  return numbers;
}

// The allocated record numbers as fsntfsinfo lists them, for comparison with the walk.
std::set<std::uint64_t> allocatedIn(const std::map<std::uint64_t, FsntfsEntry>& entries) {
  std::set<std::uint64_t> numbers;
  for (const auto& [n, e] : entries)
    if (e.allocated) numbers.insert(n);
  return numbers;
}

// "Free Clusters: 7528 (91.9%)" -> 7528
std::int64_t leadingNumber(const std::string& s) { return s.empty() ? -1 : std::stoll(s); }

// The $DATA attribute of record 0 is the $MFT's own data; 17 is the length of "Initialized size:",
// and stoll skips the spaces after it. When neither text is found, find from npos gives npos and
// the result is -1.
std::int64_t mftInitializedSize(const std::string& image) {
  const std::string info = run("ntfsinfo -i 0 " + quote(image) + " 2>/dev/null");
  const auto data = info.find("Dumping attribute $DATA");
  const auto field = info.find("Initialized size:", data);
  return field == std::string::npos ? -1 : std::stoll(info.substr(field + 17));
}

TEST(NtfsVolumeImage, VolumeDataMatchesNtfsinfoInEveryFormat) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  for (const std::string& format : imageFormats()) {
    SCOPED_TRACE("mkntfs " + format);
    const std::string image = SampleImages::instance().image(format);
    // A format whose image could not be made has already been reported by image(), so it is passed
    // over.
    if (image.empty()) continue;
    auto volume = openVolume(image);
    ASSERT_TRUE(volume);
    EXPECT_TRUE(volume->hasNtfsBootSector());
    NtfsVolumeData d;
    ASSERT_EQ(volume->volumeData(d), 0);
    auto info = ntfsinfoFields(image);
    EXPECT_EQ(d.BytesPerSector, leadingNumber(info["Sector Size"]));
    EXPECT_EQ(d.BytesPerCluster, leadingNumber(info["Cluster Size"]));
    EXPECT_EQ(d.BytesPerFileRecordSegment, leadingNumber(info["MFT Record Size"]));
    // Integer division: with 2 MiB clusters and 1024-byte records this is 0.
    EXPECT_EQ(d.ClustersPerFileRecordSegment, d.BytesPerFileRecordSegment / d.BytesPerCluster);
    EXPECT_EQ(d.TotalClusters, leadingNumber(info["Volume Size in Clusters"]));
    // Sectors divided by sectors per cluster give the clusters, for example 4096-byte clusters of
    // 512-byte sectors group 8 sectors each.
    EXPECT_EQ(d.NumberSectors / (d.BytesPerCluster / d.BytesPerSector), d.TotalClusters);
    EXPECT_EQ(d.FreeClusters, leadingNumber(info["Free Clusters"]));
    EXPECT_EQ(d.MftStartLcn, leadingNumber(info["LCN of Data Attribute for FILE_MFT"]));
    EXPECT_EQ(d.Mft2StartLcn, leadingNumber(info["LCN of Data Attribute for File_MFTMirr"]));
    EXPECT_EQ(d.MftZoneStart, leadingNumber(info["MFT Zone Start"]));
    EXPECT_EQ(d.MftZoneEnd, leadingNumber(info["MFT Zone End"]));
    EXPECT_EQ(d.MftValidDataLength, mftInitializedSize(image));
    if (haveFsntfsinfo()) {
      // sed keeps only the text after the serial number label, which is read as hexadecimal.
      const std::string serial = run("fsntfsinfo " + quote(image) + " | sed -n 's/.*Serial number[^:]*: //p'");
      EXPECT_EQ(std::stoull(serial, nullptr, 16), std::uint64_t(d.VolumeSerialNumber));
    }
  }
}

TEST(NtfsVolumeImage, HandsOutExactlyTheRecordsInUse) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  if (!haveFsntfsinfo()) GTEST_SKIP() << "fsntfsinfo (libfsntfs-utils) missing";
  for (const std::string& format : imageFormats()) {
    SCOPED_TRACE("mkntfs " + format);
    const std::string image = SampleImages::instance().image(format);
    if (image.empty()) continue;
    auto volume = openVolume(image);
    NtfsVolumeData d;
    ASSERT_EQ(volume->volumeData(d), 0);
    // The walk must hand out exactly the records fsntfsinfo sees as allocated, no more and no
    // fewer.
    EXPECT_EQ(inUseRecords(*volume, d.BytesPerFileRecordSegment), allocatedIn(fsntfsEntries(image)));
  }
}

TEST(NtfsVolumeImage, AppliesTheFixupsInsideNames) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  if (!haveFsntfsinfo()) GTEST_SKIP() << "fsntfsinfo (libfsntfs-utils) missing";
  const std::string image = SampleImages::instance().image("");
  ASSERT_FALSE(image.empty());
  std::uint64_t number = 0;
  for (const auto& [n, e] : fsntfsEntries(image))
    if (e.name == kLongName) number = n;
  ASSERT_NE(number, 0u);
  auto volume = openVolume(image);
  std::vector<std::uint8_t> record(1024);
  // Asking for a record that is in use brings that record itself, not one below it.
  ASSERT_EQ(volume->fileRecord(std::int64_t(number), record).FileReferenceNumber, std::int64_t(number));
  std::vector<std::uint8_t> utf16;
  // The name is ASCII, so each character followed by a zero byte is its UTF-16LE form.
  for (char c : kLongName) utf16.insert(utf16.end(), {std::uint8_t(c), 0});
  const auto at = std::search(record.begin(), record.end(), utf16.begin(), utf16.end());
  ASSERT_NE(at, record.end());
  // Starting before 510 and ending past 512, the name covers bytes 510 and 511, where the fix-up
  // value stands on disk; finding it whole shows those two bytes were restored.
  EXPECT_LT(at - record.begin(), 510);
  EXPECT_GT(at - record.begin() + std::ptrdiff_t(utf16.size()), 512);
}

TEST(NtfsVolumeImage, FollowsAnMftSplitOverAnAttributeList) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  if (!haveFsntfsinfo()) GTEST_SKIP() << "fsntfsinfo (libfsntfs-utils) missing";
  const std::string image = SampleImages::instance().fragmented();
  ASSERT_FALSE(image.empty());
  const auto entries = fsntfsEntries(image);
  // Record 0 must hold an attribute list, or the image does not exercise the split $MFT at all.
  ASSERT_TRUE(entries.at(0).hasAttributeList);
  auto volume = openVolume(image);
  NtfsVolumeData d;
  ASSERT_EQ(volume->volumeData(d), 0);
  const auto inUse = inUseRecords(*volume, d.BytesPerFileRecordSegment);
  // More than 8300 records in use shows the walk got past the first part of the $MFT.
  EXPECT_GT(inUse.size(), 8300u);
  EXPECT_EQ(inUse, allocatedIn(entries));
  EXPECT_EQ(d.FreeClusters, leadingNumber(ntfsinfoFields(image)["Free Clusters"]));
}

// Runs without the NTFS tools: a missing path gives ENOENT and a folder gives EISDIR.
TEST(NtfsVolumeImage, OpenAndReadFailuresAreErrorValues) {
  TempDir dir;
  NtfsVolumes volumes;
  int error = 0;
  EXPECT_FALSE(volumes.open(dir / "missing", error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(volumes.open(dir.path(), error));
  EXPECT_EQ(error, EISDIR);

  writeFile(dir / "random.img", 1 << 20);
  auto notNtfs = volumes.open(dir / "random.img", error);
  // A file of random bytes still opens, but as no NTFS volume: both its volume data and its
  // records answer EINVAL.
  ASSERT_TRUE(notNtfs);
  EXPECT_FALSE(notNtfs->hasNtfsBootSector());
  NtfsVolumeData d;
  EXPECT_EQ(notNtfs->volumeData(d), EINVAL);
  std::vector<std::uint8_t> record(1024);
  EXPECT_EQ(notNtfs->fileRecord(100, record).error, EINVAL);

  writeFile(dir / "empty.img", 0);
  // An empty file gives an error from volumeData.
  EXPECT_NE(volumes.open(dir / "empty.img", error)->volumeData(d), 0);
}

TEST(NtfsVolumeImage, ADamagedRecordIsLeftOutAndTheOthersStay) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  const std::string image = SampleImages::instance().image("-c 512");
  ASSERT_FALSE(image.empty());
  auto whole = openVolume(image);
  NtfsVolumeData d;
  ASSERT_EQ(whole->volumeData(d), 0);
  const auto all = inUseRecords(*whole, 1024);
  // Records 64 and 66 must both be in use at the start, or their removal below would prove
  // nothing.
  ASSERT_TRUE(all.count(64) && all.count(66));

  TempDir dir;
  const std::string damaged = dir / "damaged.ntfs";
  std::filesystem::copy_file(image, damaged);
  {
    // Record 64 torn (one sector end changed), record 66 zeroed.
    std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
    // The byte offset of the $MFT; with 1024-byte records, byte 1022 of record 64 is the end of
    // its second sector, which must match the sequence number.
    const std::int64_t mft = d.MftStartLcn * d.BytesPerCluster;
    f.seekp(mft + 64 * 1024 + 1022);
    f.put('\x5A');
    f.seekp(mft + 66 * 1024);
    f << std::string(1024, '\0');
  }
  auto volume = openVolume(damaged);
  auto expected = all;
  expected.erase(64);
  expected.erase(66);
  EXPECT_EQ(inUseRecords(*volume, 1024), expected);
  // Asking for a damaged record brings the one below it.
  std::vector<std::uint8_t> record(1024);
  // Record 66 is left out, so the request falls to record 65 below it.
  EXPECT_EQ(volume->fileRecord(66, record).FileReferenceNumber, 65);
}

TEST(NtfsVolumeImage, ACutOffImageIsReadAsFarAsItGoes) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  const std::string image = SampleImages::instance().image("");
  ASSERT_FALSE(image.empty());
  auto whole = openVolume(image);
  NtfsVolumeData d;
  ASSERT_EQ(whole->volumeData(d), 0);
  const auto all = inUseRecords(*whole, 1024);
  TempDir dir;
  for (std::int64_t records : {0, 20, 70}) {
    const std::string cut = dir / ("cut" + std::to_string(records));
    // The image is cut right after the first 0, 20 or 70 records of the $MFT.
    const std::int64_t end = d.MftStartLcn * d.BytesPerCluster + records * 1024;
    std::filesystem::copy_file(image, cut);
    std::filesystem::resize_file(cut, std::uintmax_t(end));
    auto volume = openVolume(cut);
    NtfsVolumeData cutData;
    // With nothing of the $MFT left, record 0 itself is missing and the volume data cannot be
    // read, so that cut is passed over.
    if (volume->volumeData(cutData) != 0) continue;  // record 0 itself is gone
    for (std::uint64_t n : inUseRecords(*volume, 1024)) {
      // Every record still handed out must be one of the original records and lie below the cut.
      EXPECT_TRUE(all.count(n)) << n;
      EXPECT_LT(n, std::uint64_t(records));
    }
  }
}

}  // namespace
}  // namespace tallowin::platform
