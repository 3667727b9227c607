/*
 * Tests the checksum worker through fileCrcByWorker, where each request names a file and its size
 * and must come back with the CRC-32 of the bytes read, checked against crc32Bytewise. A
 * HookedFileSystem lets a test hold the worker before any block after the first of one file. The
 * hold is a gate made of a mutex, a condition variable and a flag. While the worker is held
 * mid-file, the FakeProcess yield callback raises Stop, cancel or terminate. TearDown opens the
 * gate before terminating so that a held worker can leave its read.
 */
#include "engine/scan_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/crc32.h"
#include "engine/stop_flag.h"
#include "hooked_file_system.h"
#include "platform/fake/fake_process.h"

namespace tallowin::engine {
namespace {

// Block size the tests count in: failure offsets, gate checks and bytesRead totals are multiples
// of it.
constexpr std::int64_t kBlock = 65521;

std::string randomText(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string text(n, '\0');
  // Only the low byte of each 32-bit draw is kept; the seed makes the content repeatable.
  for (auto& c : text) c = static_cast<char>(rng());
  return text;
}

std::uint32_t crcOf(const std::string& text) { return crc32Bytewise(text.data(), text.size()); }

class ScanThread : public testing::Test {
 protected:
  void SetUp() override {
    // stopRequested is a global shared by all tests, so each test starts with it cleared.
    stopRequested = false;
    worker.start();
  }
  void TearDown() override {
    // A worker waiting at the gate must be released first, or it stays inside its read.
    openGate();
    worker.terminate();
    stopRequested = true;
  }

  // Holds every read of `path` past its first block until the gate opens.
  void gateAfterFirstBlock(const std::string& path) {
    fs.beforeRead = [this, path](const std::string& p, std::int64_t offset) {
      // The first block, at offset 0, and every other file pass without waiting.
      if (p != path || offset == 0) return;
      std::unique_lock lock(gateMutex);
      // The predicate covers spurious wake-ups and a notify that came before the wait began.
      gateChanged.wait(lock, [this] { return gateOpen; });
    };
  }
  void openGate() {
    {
      std::lock_guard lock(gateMutex);
      // Set under the mutex, so a waiter cannot check the flag and then miss the change before it
      // sleeps.
      gateOpen = true;
    }
    gateChanged.notify_all();
  }

  std::optional<std::uint32_t> request(const std::string& path, std::int64_t size) {
    return fileCrcByWorker(crcRequest, path, size, process, progress);
  }

  testing_support::HookedFileSystem fs;
  CrcRequest crcRequest;
  TScanThread worker{fs, crcRequest};
  platform::FakeProcess process;
  platform::RecordingProgressSink progress;
  std::mutex gateMutex;
  std::condition_variable gateChanged;
  bool gateOpen = false;
};

TEST_F(ScanThread, GivesTheCrcOfTheWholeFileAndShowsProgress) {
  // 65520, 65521 and 65522 sit at one block's edge, and 3 * 65521 + 5 leaves a 5-byte tail after
  // three full blocks.
  for (std::size_t size : {0, 1, 65520, 65521, 65522, 3 * 65521 + 5, 1 << 20}) {
    const std::string content = randomText(size, unsigned(size));
    fs.fake.addFile("/f/file", content);
    progress.percents.clear();

    EXPECT_EQ(request("/f/file", std::int64_t(size)), crcOf(content)) << size;
    // requested is cleared once the answer is in.
    EXPECT_FALSE(crcRequest.requested.load());
    EXPECT_EQ(crcRequest.progressBytes.load(), std::int64_t(size));
    if (size == 0) {
      // An empty file reports no percent at all.
      EXPECT_TRUE(progress.percents.empty());
    } else {
      ASSERT_FALSE(progress.percents.empty()) << size;
      EXPECT_EQ(progress.percents.back(), 100) << size;
      EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end())) << size;
    }
  }
  EXPECT_GT(process.yields, 0);
}

TEST_F(ScanThread, RequestsInARowEachGetTheirOwnFile) {
  std::vector<std::string> contents;
  for (int i = 0; i < 200; ++i) {
    contents.push_back(randomText(100 + i * 997, unsigned(i)));
    fs.fake.addFile("/f/" + std::to_string(i), contents.back());
  }
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(request("/f/" + std::to_string(i), std::int64_t(contents[i].size())), crcOf(contents[i])) << i;
  }
}

TEST_F(ScanThread, UnreadableFiles) {
  const std::string content = randomText(5 * kBlock, 7);
  fs.fake.addFile("/f/vanished", content);
  fs.fake.failOpen.insert("/f/vanished");
  fs.fake.addFile("/f/unreadable", content);
  fs.fake.failRead.insert("/f/unreadable");
  fs.fake.addFile("/f/bad-sector", content);
  fs.failFrom["/f/bad-sector"] = 2 * kBlock;

  // A file that cannot be opened still answers 0, not nullopt, and bytesDone is set to the size
  // passed in.
  EXPECT_EQ(request("/f/vanished", 12345), 0u);
  EXPECT_EQ(crcRequest.bytesDone.load(), 12345);  // nothing was read
  // A read that fails from offset 0 also answers 0.
  EXPECT_EQ(request("/f/unreadable", std::int64_t(content.size())), 0u);
  // A read error ends the file; the CRC covers what was read.
  EXPECT_EQ(request("/f/bad-sector", std::int64_t(content.size())), crcOf(content.substr(0, 2 * kBlock)));
  // bytesDone stops at the failing offset, 2 * 65521 = 131042.
  EXPECT_EQ(crcRequest.bytesDone.load(), 2 * kBlock);
}

// The worker is held inside the large file's second block when Stop comes; the next
// request must not be taken for the old one, which would give the large file's CRC.
TEST_F(ScanThread, StopMidFileThenTheNextRequestGetsItsOwnFile) {
  const std::string large = randomText(40 * kBlock, 8), small = randomText(1000, 9);
  fs.fake.addFile("/f/large", large);
  fs.fake.addFile("/f/small", small);
  gateAfterFirstBlock("/f/large");
  // progressBytes above 0 means the first block is counted, and the gate then holds the worker
  // before the block at 65521.
  process.onYield = [this](int) {
    if (crcRequest.progressBytes.load() > 0) stopRequested = true;
  };

  // Stop gives nullopt while the worker is still held, so busy stays true.
  EXPECT_EQ(request("/f/large", std::int64_t(large.size())), std::nullopt);
  EXPECT_FALSE(crcRequest.requested.load());
  EXPECT_TRUE(crcRequest.busy.load());  // still held in the second block

  stopRequested = false;
  // The gate opens at the new request's first yield, letting the held read finish.
  process.onYield = [this](int) { openGate(); };
  EXPECT_EQ(request("/f/small", std::int64_t(small.size())), crcOf(small));
  // The cancelled file was left after the block under way.
  EXPECT_EQ(fs.fake.bytesRead, 2 * kBlock + std::int64_t(small.size()));
}

TEST_F(ScanThread, CancelWithoutStopStillGivesNothing) {
  const std::string large = randomText(40 * kBlock, 10);
  fs.fake.addFile("/f/large", large);
  gateAfterFirstBlock("/f/large");
  process.onYield = [this](int) {
    // cancelCrcRequest on its own, with stopRequested left clear, also makes the wait give
    // nullopt.
    if (crcRequest.progressBytes.load() > 0) cancelCrcRequest(crcRequest);
  };
  EXPECT_EQ(request("/f/large", std::int64_t(large.size())), std::nullopt);
}

// Closing the program while a scan waits: its handler raises Stop, cancels and ends
// the worker from inside the wait.
TEST_F(ScanThread, ExitDuringAWaitEndsWorkerAndWait) {
  const std::string large = randomText(40 * kBlock, 11);
  fs.fake.addFile("/f/large", large);
  gateAfterFirstBlock("/f/large");
  process.onYield = [this](int) {
    if (crcRequest.progressBytes.load() == 0) return;
    stopRequested = true;
    cancelCrcRequest(crcRequest);
    openGate();
    // terminate runs inside the wait, after the gate is open, so the worker can leave its read;
    // the wait still returns nullopt and busy ends cleared.
    worker.terminate();
  };
  EXPECT_EQ(request("/f/large", std::int64_t(large.size())), std::nullopt);
  EXPECT_FALSE(crcRequest.busy.load());
  // At most the first two blocks, 131042 bytes, were read.
  EXPECT_LE(fs.fake.bytesRead, 2 * kBlock);
}

}  // namespace
}  // namespace tallowin::engine
