/*
 * Checks the content fingerprints: fileCrcDirect, a CRC of a whole file with a status, and CRCs of
 * kSampleLength-byte samples from the head, middle and tail, along with the sample offsets.
 * HookedFileSystem wraps a fake file system so a test can report a size other than the stored one
 * (claimedSize) or make reads fail from a given offset (failFrom). The global stopRequested flag
 * makes every call give up before opening anything; the fixture clears it in SetUp and sets it
 * again in TearDown. One test reads a sparse file on the real Linux file system to reach offsets
 * past 4 GiB.
 */
#include "engine/fingerprints.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/crc32.h"
#include "engine/stop_flag.h"
#include "hooked_file_system.h"
#include "platform/linux/linux_file_system.h"

namespace tallowin::engine {
namespace {

using testing_support::HookedFileSystem;

std::string randomText(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string text(n, '\0');
  for (auto& c : text) c = static_cast<char>(rng());
  return text;
}

// CRC of a slice of text; a negative length means up to the end.
std::uint32_t crcOf(const std::string& text, std::int64_t offset = 0, std::int64_t length = -1) {
  const std::string part = text.substr(std::size_t(offset), length < 0 ? std::string::npos : std::size_t(length));
  return crc32Bytewise(part.data(), part.size());
}

class Fingerprints : public testing::Test {
 protected:
  void SetUp() override { stopRequested = false; }
  void TearDown() override { stopRequested = true; }
  HookedFileSystem fs;
};

TEST_F(Fingerprints, DirectCrcOfWholeFiles) {
  const std::string big = randomText((3 << 20) + 12345, 1);  // several read blocks
  fs.fake.addFile("/d/empty", "");
  fs.fake.addFile("/d/digits", "123456789");
  fs.fake.addFile("/d/big", big);
  fs.fake.addFile("/d/grew", big);
  // A claimed size of 1000 makes only the first 1000 bytes count, as the expected CRC shows.
  fs.claimedSize["/d/grew"] = 1000;  // larger now than when it was opened

  struct Case {
    const char* path;
    std::uint32_t crc;
  } cases[] = {{"/d/empty", 0u}, {"/d/digits", 0xCBF43926u}, {"/d/big", crcOf(big)}, {"/d/grew", crcOf(big, 0, 1000)}};
  for (const Case& c : cases) {
    const DirectCrc result = fileCrcDirect(fs, c.path);
    EXPECT_EQ(result.status, DirectCrcStatus::kOk) << c.path;
    EXPECT_EQ(result.crc, c.crc) << c.path;
  }
}

// A read that fails, ends early or breaks partway still gives kOk, with CRC 0, the same value as
// an empty file. Only a failed open, including a missing file, gives kOpenFailed.
TEST_F(Fingerprints, DirectCrcFailures) {
  const std::string big = randomText(3 << 20, 2);
  fs.fake.addFile("/d/unreadable", big);
  fs.fake.failRead.insert("/d/unreadable");
  fs.fake.addFile("/d/shrunk", big);
  fs.claimedSize["/d/shrunk"] = std::int64_t(big.size()) + 10;  // the read ends early
  fs.fake.addFile("/d/bad-sector", big);
  // Reads of this file fail from byte 2 MiB onwards, after some blocks have already been read.
  fs.failFrom["/d/bad-sector"] = 2 << 20;
  fs.fake.addFile("/d/vanished", "x");
  fs.fake.failOpen.insert("/d/vanished");

  for (const char* path : {"/d/unreadable", "/d/shrunk", "/d/bad-sector"}) {
    const DirectCrc result = fileCrcDirect(fs, path);
    EXPECT_EQ(result.status, DirectCrcStatus::kOk) << path;
    EXPECT_EQ(result.crc, 0u) << path;
  }
  EXPECT_EQ(fileCrcDirect(fs, "/d/vanished").status, DirectCrcStatus::kOpenFailed);
  EXPECT_EQ(fileCrcDirect(fs, "/d/missing").status, DirectCrcStatus::kOpenFailed);
}

// With the stop flag set, even a missing path answers kStopped and the samples give nothing;
// openCount stays 0, so the flag is checked before any open.
TEST_F(Fingerprints, StopRequestedAnswersBeforeOpening) {
  fs.fake.addFile("/d/file", randomText(30000, 3));
  stopRequested = true;
  EXPECT_EQ(fileCrcDirect(fs, "/d/file").status, DirectCrcStatus::kStopped);
  EXPECT_EQ(fileCrcDirect(fs, "/d/missing").status, DirectCrcStatus::kStopped);
  EXPECT_FALSE(headSampleCrc(fs, "/d/file"));
  EXPECT_FALSE(middleSampleCrc(fs, "/d/file"));
  EXPECT_FALSE(tailSampleCrc(fs, "/d/file"));
  EXPECT_EQ(fs.fake.openCount, 0);
}

// Middle is half the size, with a half rounded to even: 10,000,001 gives 5,000,000.5, so
// 5,000,000; 10,000,003 gives 5,000,001.5, so 5,000,002. Tail is size minus 22,049. From the bytes
// below, kSampleLength is 19,988,975 - 19,977,951 + 1 = 11,025, so the tail sample stops 11,024
// bytes before the last byte.
TEST(SampleOffsets, MiddleRoundsHalvesToEvenAndTailEndsBeforeTheEnd) {
  struct Case {
    std::int64_t size, middle, tail;
  } cases[] = {
      {10'000'000, 5'000'000, 9'977'951},
      {10'000'001, 5'000'000, 9'977'952},
      {10'000'002, 5'000'001, 9'977'953},
      {10'000'003, 5'000'002, 9'977'954},
      {20'000'000, 10'000'000, 19'977'951},
      {(5LL << 30) + 1, 5LL << 29, (5LL << 30) + 1 - 22'049},
      {(5LL << 30) + 3, (5LL << 29) + 2, (5LL << 30) + 3 - 22'049},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(middleSampleOffset(c.size), c.middle) << c.size;
    EXPECT_EQ(tailSampleOffset(c.size), c.tail) << c.size;
  }
  // The tail sample of 20,000,000 bytes covers bytes 19,977,951 to 19,988,975.
  EXPECT_EQ(tailSampleOffset(20'000'000) + kSampleLength - 1, 19'988'975);
}

// For 20,000,003 bytes, half is 10,000,001.5, which rounds to the even 10,000,002. Each sample
// opens the file once, so three opens.
TEST_F(Fingerprints, SamplesReadTheirOwnBytes) {
  const std::string content = randomText(20'000'003, 4);
  fs.fake.addFile("/d/large", content);
  EXPECT_EQ(headSampleCrc(fs, "/d/large"), crcOf(content, 0, kSampleLength));
  EXPECT_EQ(middleSampleCrc(fs, "/d/large"), crcOf(content, 10'000'002, kSampleLength));
  EXPECT_EQ(tailSampleCrc(fs, "/d/large"), crcOf(content, 20'000'003 - 22'049, kSampleLength));
  EXPECT_EQ(fs.fake.openCount, 3);
}

// The shrunk file really has 100,000 bytes but claims 300,000, so the middle (150,000) and tail
// (277,951) offsets fall past its end. The tiny file's tail offset would be 22,048 - 22,049 = -1,
// so there is no tail sample.
TEST_F(Fingerprints, SampleFailuresGiveNothing) {
  const std::string content = randomText(100'000, 5);
  fs.fake.addFile("/d/unreadable", content);
  fs.fake.failRead.insert("/d/unreadable");
  fs.fake.addFile("/d/shrunk", content);
  fs.claimedSize["/d/shrunk"] = 300'000;  // every sample lies past the real end
  fs.fake.addFile("/d/tiny", randomText(22'048, 6));  // one byte short of a tail sample

  for (const char* path : {"/d/unreadable", "/d/shrunk", "/d/missing"}) {
    EXPECT_FALSE(middleSampleCrc(fs, path)) << path;
    EXPECT_FALSE(tailSampleCrc(fs, path)) << path;
  }
  EXPECT_FALSE(headSampleCrc(fs, "/d/unreadable"));
  EXPECT_FALSE(tailSampleCrc(fs, "/d/tiny"));
}

// A sparse file on disk, so that offsets beyond 4 GiB are really read.
TEST_F(Fingerprints, SamplesOfAFileAbove4GiBComeFromItsTrueMiddleAndEnd) {
  const auto dir = std::filesystem::temp_directory_path() / ("tallowin-sparse-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "huge.bin").string();
  // 9 GiB + 3 bytes puts the middle offset near 4.5 GiB, past 4 GiB like the tail.
  const std::int64_t size = (9LL << 30) + 3;  // the middle lies beyond 4 GiB too
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  // Without sparse file support, the folder is removed and the test is skipped instead of writing
  // 9 GiB.
  if (ftruncate(fd, size) != 0) {
    close(fd);
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "no sparse files here";
  }
  // A marker a few bytes into each sample; everything else reads as zero.
  const std::string marker = "middle-or-tail";
  const std::int64_t middle = middleSampleOffset(size), tail = tailSampleOffset(size);
  // The marker sits 7 bytes into the middle sample, and 'T' is the last byte of the tail sample,
  // so a sample that starts or ends one byte off gives a different CRC. The head sample reads only
  // zeros.
  ASSERT_EQ(pwrite(fd, marker.data(), marker.size(), middle + 7), ssize_t(marker.size()));
  ASSERT_EQ(pwrite(fd, "T", 1, tail + kSampleLength - 1), 1);
  close(fd);

  std::string middleBytes(kSampleLength, '\0'), tailBytes(kSampleLength, '\0');
  middleBytes.replace(7, marker.size(), marker);
  tailBytes.back() = 'T';
  const std::string zeros(kSampleLength, '\0');

  platform::LinuxFileSystem disk;
  EXPECT_EQ(headSampleCrc(disk, path), crcOf(zeros));
  EXPECT_EQ(middleSampleCrc(disk, path), crcOf(middleBytes));
  EXPECT_EQ(tailSampleCrc(disk, path), crcOf(tailBytes));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tallowin::engine
