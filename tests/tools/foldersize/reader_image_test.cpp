// TUSNReader on real images, record by record against fsntfsinfo (libfsntfs), and on
// randomly damaged copies of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/fsntfsinfo_entries.h"
#include "platform/linux/ntfs_volume.h"
#include "platform/ntfs_images.h"
#include "tools/foldersize/usn_reader.h"

namespace tallowin::foldersize {
namespace {

using namespace tallowin::ntfstest;

// One report per record number, for files and folders alike; folders keep size 0.
struct Reported {
  bool folder = false;
  std::string name;
  std::int32_t parent = 0;
  std::int64_t size = 0;
  FileTime modified = 0;
};

// Scans the image through the real NTFS volumes, filling reports by record number; a number
// reported twice fails the test, and count receives the count the reader announces when one is
// asked for.
std::map<std::int32_t, Reported> walkImage(const std::string& image, std::int32_t* count = nullptr) {
  platform::NtfsVolumes volumes;
  TUSNReader reader(volumes, nullptr);
  std::map<std::int32_t, Reported> reports;
  reader.scanDriver(
      image, [&](std::int32_t c) { if (count) *count = c; },
      [&](const std::string& n, std::int32_t f, std::int32_t p, std::int64_t s, FileTime t) {
        EXPECT_TRUE(reports.emplace(f, Reported{false, n, p, s, t}).second) << "twice: " << f;
      },
      [&](const std::string& n, std::int32_t f, std::int32_t p, FileTime t) {
        EXPECT_TRUE(reports.emplace(f, Reported{true, n, p, 0, t}).second) << "twice: " << f;
      });
  return reports;
}

// A FILETIME as fsntfsinfo prints it: "Jan 05, 2001 03:04:05.123456700 UTC".
std::string fsntfsTime(FileTime t) {
  // FILETIME counts 100 ns ticks since 1601; 11644473600 seconds separate that from the Unix
  // epoch, so t = 116444736000000000 gives second 0, Jan 01, 1970.
  const std::time_t seconds = std::time_t(t / 10000000) - 11644473600;
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[64];
  std::strftime(text, sizeof text, "%b %d, %Y %H:%M:%S", &tm);
  char fraction[16];
  // The ticks left within the second, times 100, are the nine-digit nanoseconds; the largest,
  // 9999999, gives 999999900, which fits an int.
  std::snprintf(fraction, sizeof fraction, ".%09d UTC", int(t % 10000000) * 100);
  return std::string(text) + fraction;
}

void expectSameAsFsntfsinfo(const std::string& image) {
  std::int32_t count = 0;
  const auto reports = walkImage(image, &count);
  std::size_t compared = 0;
  for (const auto& [n, e] : fsntfsEntries(image)) {
    // System records below 16, records not in use and extension records must never be reported.
    if (n < 16 || !e.allocated || !e.isBase) {
      EXPECT_FALSE(reports.count(std::int32_t(n))) << n << " allocated " << e.allocated << " base " << e.isBase;
      continue;
    }
    ASSERT_TRUE(reports.count(std::int32_t(n))) << n;
    // Each reported number is below the count the reader announced.
    EXPECT_LT(std::int32_t(n), count);
    // fsntfsinfo joins in what an attribute list places elsewhere; the reader takes
    // the base record as it is.
    if (e.hasAttributeList) continue;
    const Reported& r = reports.at(std::int32_t(n));
    SCOPED_TRACE("record " + std::to_string(n) + " " + e.name);
    EXPECT_EQ(r.folder, e.isFolder);
    // fsntfsinfo 20200921 decodes surrogate pairs wrongly; such names are checked
    // against the source tree instead.
    const bool astral = std::any_of(e.name.begin(), e.name.end(), [](char c) { return (c & 0xF8) == 0xF0; });
    if (!astral) {
      // A record without a name must be reported under the generated name holding its record
      // number.
      EXPECT_EQ(r.name, e.hasName ? e.name : "\\$### ID=" + std::to_string(n) + " ###");
    }
    EXPECT_EQ(std::uint64_t(r.parent), e.parent);
    if (!r.folder) {
      // Sizes are compared for files only, since folders are reported with 0.
      EXPECT_EQ(r.size, e.dataSize);
    }
    EXPECT_EQ(fsntfsTime(r.modified), e.modified);
    ++compared;
  }
  // Requiring more than ten compared records keeps a scan that reports almost nothing from
  // passing.
  EXPECT_GT(compared, 10u);
}

// Every file of the sample tree is reported under its own name and size.
void expectSampleFiles(const std::string& image) {
  const auto reports = walkImage(image);
  for (const auto& [path, size] : sampleFiles()) {
    const std::string name = std::filesystem::path(path).filename().string();
    // Reports hold no paths, so a sample file counts as found when any file report has its name
    // and size.
    const bool found = std::any_of(reports.begin(), reports.end(), [&](const auto& r) {
      return !r.second.folder && r.second.name == name && r.second.size == std::int64_t(size);
    });
    EXPECT_TRUE(found) << path;
  }
}

TEST(ReaderOnImages, ReportsWhatFsntfsinfoSeesInEveryFormat) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  if (!haveFsntfsinfo()) GTEST_SKIP() << "fsntfsinfo (libfsntfs-utils) missing";
  for (const std::string& format : imageFormats()) {
    SCOPED_TRACE("mkntfs " + format);
    const std::string image = SampleImages::instance().image(format);
    if (image.empty()) continue;
    expectSameAsFsntfsinfo(image);
    expectSampleFiles(image);
  }
}

TEST(ReaderOnImages, ReportsEveryRecordOfAFragmentedMft) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  if (!haveFsntfsinfo()) GTEST_SKIP() << "fsntfsinfo (libfsntfs-utils) missing";
  const std::string image = SampleImages::instance().fragmented();
  ASSERT_FALSE(image.empty());
  expectSameAsFsntfsinfo(image);
}

TEST(ReaderOnImages, DamagedImagesGiveFewerReportsButNoFault) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  const std::string image = SampleImages::instance().image("");
  ASSERT_FALSE(image.empty());
  std::int32_t count = 0;
  const std::size_t intact = walkImage(image, &count).size();
  std::ifstream in(image, std::ios::binary);
  const std::vector<char> original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The first 80 records lie in the first 80 KiB after the $MFT start.
  platform::NtfsVolumes volumes;
  int error = 0;
  platform::NtfsVolumeData d;
  ASSERT_EQ(volumes.open(image, error)->volumeData(d), 0);
  // The $MFT starts this many bytes into the image: its first cluster times the cluster size.
  const std::size_t mft = std::size_t(d.MftStartLcn) * d.BytesPerCluster;

  TempDir dir;
  const std::string damaged = dir / "damaged.ntfs";
  std::filesystem::copy_file(image, damaged);
  std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
  // A fixed seed makes each run damage the same bytes.
  std::mt19937 rng(77);
  std::vector<std::size_t> hit;
  for (int round = 0; round < 300; ++round) {
    // Bytes hit in the last round are restored from the original first, so each round starts from
    // an intact image and damages only its own 1 to 30 bytes.
    for (std::size_t at : hit) file.seekp(std::streamoff(at)).put(original[at]);
    hit.clear();
    for (int h = 1 + int(rng() % 30); h > 0; --h) {
      // With 1 KiB records, offsets 16 KiB to 80 KiB past the $MFT start hit records 16 to 79,
      // leaving the system records whole.
      hit.push_back(mft + 16 * 1024 + rng() % (64 * 1024));  // the user records
      file.seekp(std::streamoff(hit.back())).put(char(rng()));
    }
    file.flush();
    std::int32_t damagedCount = 0;
    const auto reports = walkImage(damaged, &damagedCount);
    // Damage may lose reports but never adds any, and each number left stays at 16 or above and
    // below the count.
    EXPECT_LE(reports.size(), intact);
    for (const auto& [n, r] : reports) EXPECT_TRUE(n >= 16 && n < damagedCount) << n;
    // The first round that fails ends the test instead of repeating failures for the remaining
    // rounds.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace tallowin::foldersize
