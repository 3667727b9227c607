// Damaged images: random bytes of a real image are overwritten (fixed seed, so every
// run damages the same way) and the volume is read from end to end. It must answer
// with error values and records that lie inside their buffers, never crash, and
// every record it hands out must be one it was asked for or below.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "platform/linux/ntfs_volume.h"
#include "platform/ntfs_images.h"

namespace tallowin::platform {
namespace {

using namespace tallowin::ntfstest;

std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the whole volume the way the master file table reader does; the number of
// records handed out in `count`, -1 when the volume data cannot be read.
void readEverything(const std::string& path, int& count) {
  count = -1;
  NtfsVolumes volumes;
  int error = 0;
  auto volume = volumes.open(path, error);
  ASSERT_TRUE(volume);
  (void)volume->hasNtfsBootSector();
  NtfsVolumeData d;
  if (volume->volumeData(d) != 0) return;
  count = 0;
  std::vector<std::uint8_t> record(d.BytesPerFileRecordSegment + 16);
  for (std::int64_t k = d.MftValidDataLength / 1024; k >= 0;) {
    const FileRecordReply reply = volume->fileRecord(k, record);
    if (!reply.ok()) break;
    ASSERT_LE(reply.FileReferenceNumber, k);
    ASSERT_GE(reply.FileReferenceNumber, 0);
    ASSERT_EQ(reply.FileRecordLength, d.BytesPerFileRecordSegment);
    k = reply.FileReferenceNumber - 1;
    ++count;
  }
}

// Damages the first `records` records of the $MFT of `image` (record 0 holds its
// runs, its bitmap and, when fragmented, its attribute list), and now and then the
// boot sector, round after round, reading the whole volume each time.
void damageRounds(const std::string& image, std::size_t records) {
  std::vector<char> original = readBytes(image);
  NtfsVolumes volumes;
  int error = 0;
  NtfsVolumeData d;
  ASSERT_EQ(volumes.open(image, error)->volumeData(d), 0);
  const std::size_t mft = std::size_t(d.MftStartLcn) * d.BytesPerCluster;
  const std::size_t mftBytes = records * std::size_t(d.BytesPerFileRecordSegment);
  ASSERT_LT(mft + mftBytes, original.size());

  TempDir dir;
  const std::string damaged = dir / "damaged.ntfs";
  std::filesystem::copy_file(image, damaged);
  std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
  std::mt19937 rng(20240607);
  std::vector<std::size_t> hit;
  int intact = 0, changed = 0;
  readEverything(image, intact);
  for (int round = 0; round < 300; ++round) {
    for (std::size_t at : hit) file.seekp(std::streamoff(at)).put(original[at]);  // undo
    hit.clear();
    for (int h = 1 + int(rng() % 40); h > 0; --h) {
      const std::size_t at = rng() % 10 == 0 ? rng() % 512 : mft + rng() % mftBytes;
      file.seekp(std::streamoff(at)).put(char(rng() % 4 == 0 ? 0xFF : rng()));
      hit.push_back(at);
    }
    file.flush();
    SCOPED_TRACE("round " + std::to_string(round));
    int count = 0;
    readEverything(damaged, count);
    if (::testing::Test::HasFatalFailure()) return;
    changed += count != intact;
  }
  EXPECT_GT(changed, 30) << "the damage hardly shows; is it applied?";
}

TEST(NtfsVolumeDamage, RandomlyDamagedImagesAreReadWithoutFault) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  for (const std::string& format : {std::string(""), std::string("-s 4096")}) {
    SCOPED_TRACE("mkntfs " + format);
    const std::string image = SampleImages::instance().image(format);
    ASSERT_FALSE(image.empty());
    damageRounds(image, 80);
  }
}

TEST(NtfsVolumeDamage, ADamagedAttributeListIsReadWithoutFault) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  const std::string image = SampleImages::instance().fragmented();
  ASSERT_FALSE(image.empty());
  damageRounds(image, 24);
}

}  // namespace
}  // namespace tallowin::platform
