// Appends from several threads and the batch writer at the same time: every
// entry must arrive whole. The slow file system widens the gap between reading the day
// and writing it back, where an unguarded append would lose the other's entry.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "actionlog/action_log.h"
#include "actionlog/log_text.h"
#include "log_fixture.h"
#include "platform/linux/linux_file_system.h"

namespace tallowin::actionlog {
namespace {

// Forwards to a file system, one call at a time, and yields inside every read.
class SlowFileSystem final : public platform::FileSystem {
 public:
  explicit SlowFileSystem(platform::FileSystem& inner) : m_inner(inner) {}

  std::unique_ptr<platform::DirListing> list(const std::string& f) override {
    auto held = lock();
    return m_inner.list(f);
  }
  std::unique_ptr<platform::ReadableFile> openRead(const std::string& p) override {
    auto held = lock();
    return m_inner.openRead(p);
  }
  bool exists(const std::string& p) override {
    auto held = lock();
    return m_inner.exists(p);
  }
  bool isFolder(const std::string& p) override {
    auto held = lock();
    return m_inner.isFolder(p);
  }
  bool isFileInUse(const std::string& p) override {
    auto held = lock();
    return m_inner.isFileInUse(p);
  }
  bool removeFile(const std::string& p) override {
    auto held = lock();
    return m_inner.removeFile(p);
  }
  bool moveToTrash(const std::string& p) override {
    auto held = lock();
    return m_inner.moveToTrash(p);
  }
  bool makeFolders(const std::string& f) override {
    auto held = lock();
    return m_inner.makeFolders(f);
  }
  platform::MoveResult renameNoReplace(const std::string& a, const std::string& b) override {
    auto held = lock();
    return m_inner.renameNoReplace(a, b);
  }
  platform::MoveResult moveFile(const std::string& a, const std::string& b) override {
    auto held = lock();
    return m_inner.moveFile(a, b);
  }
  bool removeFolder(const std::string& f) override {
    auto held = lock();
    return m_inner.removeFolder(f);
  }
  bool writeAll(const std::string& p, const std::string& d) override {
    auto held = lock();
    return m_inner.writeAll(p, d);
  }
  std::optional<std::string> readAll(const std::string& p) override {
    std::optional<std::string> data;
    {
      std::lock_guard guard(m_mutex);
      data = m_inner.readAll(p);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    return data;
  }

 private:
  // Serialises the calls themselves (the in-memory fake is not thread-safe); whole
  // appends are the log's business.
  std::unique_lock<std::mutex> lock() { return std::unique_lock(m_mutex); }
  platform::FileSystem& m_inner;
  std::mutex m_mutex;
};

std::vector<std::string> entry(const char* who, int i) {
  const std::string n = std::to_string(i);
  return {std::string("Vellagrim Action:") + who + " (" + n + ")",
          "1 " + std::string(who) + ": /f" + n};
}

// Two threads append directly while a third hands entries to the writer.
void appendFromThreeThreads(ActionLog& log, int perThread) {
  auto direct = [&](const char* who) {
    for (int i = 0; i < perThread; ++i) ASSERT_FALSE(log.appendActionLog(entry(who, i)));
  };
  std::thread first(direct, "First");
  std::thread second(direct, "Second");
  std::thread batches([&] {
    for (int i = 0; i < perThread; ++i) log.appendInBackground(entry("Batch", i));
  });
  first.join();
  second.join();
  batches.join();
  log.waitForWriter();
}

void expectEveryEntryWholeOnce(const std::vector<std::string>& lines, int perThread) {
  ASSERT_EQ(lines.size(), std::size_t(6 * perThread));
  for (const char* who : {"First", "Second", "Batch"}) {
    for (int i = 0; i < perThread; ++i) {
      const auto e = entry(who, i);
      const auto at = std::find(lines.begin(), lines.end(), e[0]);
      ASSERT_NE(at, lines.end()) << e[0];
      ASSERT_NE(at + 1, lines.end());
      EXPECT_EQ(at[1], e[1]);  // the detail line directly below its own header
    }
  }
}

TEST(ActionLogConcurrency, ConcurrentAppendsLoseNothingInMemory) {
  platform::FakeFileSystem fake;
  SlowFileSystem fs(fake);
  platform::PlainLocaleFormat locale;
  TestClock clock;
  ActionLog log(fs, locale, kFolder, clock.clock());
  appendFromThreeThreads(log, 60);
  expectEveryEntryWholeOnce(decodeLogText(fake.find(kToday)->content).lines, 60);
}

TEST(ActionLogConcurrency, ConcurrentAppendsLoseNothingOnDisk) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tallowin-log-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    platform::LinuxFileSystem disk;
    SlowFileSystem fs(disk);
    platform::PlainLocaleFormat locale;
    TestClock clock;
    ActionLog log(fs, locale, (dir / "TallowinLog").string(), clock.clock());
    appendFromThreeThreads(log, 30);
    const auto bytes = disk.readAll(log.dailyPath());
    ASSERT_TRUE(bytes);
    expectEveryEntryWholeOnce(decodeLogText(*bytes).lines, 30);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tallowin::actionlog
