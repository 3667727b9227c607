#pragma once
// What the resolution tests share: an in-memory file system that can make a target
// appear just before a move or keep a file the Trash claims to have taken, scripted
// prompts, an action log in a file system of its own, and a recording observer.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "actionlog/action_log.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_process.h"
#include "platform/fake/fake_prompts.h"
#include "platform/locale_format.h"
#include "results/batch_observer.h"
#include "results/resolve_services.h"

namespace tallowin::results::testing {

class RacingFileSystem final : public platform::FileSystem {
 public:
  platform::FakeFileSystem fake;
  // Runs once before the next move or rename, e.g. to create its target.
  std::function<void(const std::string& to)> beforeMove;
  std::set<std::string> trashKeeps;  // the Trash says yes and keeps the file

  std::unique_ptr<platform::DirListing> list(const std::string& f) override { return fake.list(f); }
  std::unique_ptr<platform::ReadableFile> openRead(const std::string& p) override { return fake.openRead(p); }
  bool exists(const std::string& p) override { return fake.exists(p); }
  bool isFolder(const std::string& p) override { return fake.isFolder(p); }
  bool isFileInUse(const std::string& p) override { return fake.isFileInUse(p); }
  bool removeFile(const std::string& p) override { return fake.removeFile(p); }
  bool moveToTrash(const std::string& p) override {
    return trashKeeps.count(p) ? fake.exists(p) : fake.moveToTrash(p);
  }
  bool makeFolders(const std::string& f) override { return fake.makeFolders(f); }
  platform::MoveResult renameNoReplace(const std::string& a, const std::string& b) override {
    race(b);
    return fake.renameNoReplace(a, b);
  }
  platform::MoveResult moveFile(const std::string& a, const std::string& b) override {
    race(b);
    return fake.moveFile(a, b);
  }
  bool removeFolder(const std::string& f) override { return fake.removeFolder(f); }
  std::optional<std::string> readAll(const std::string& p) override { return fake.readAll(p); }
  bool writeAll(const std::string& p, const std::string& d) override { return fake.writeAll(p, d); }

 private:
  void race(const std::string& to) {
    if (!beforeMove) return;
    auto hook = std::move(beforeMove);
    beforeMove = nullptr;
    hook(to);
  }
};

class RecordingObserver final : public BatchObserver {
 public:
  std::vector<std::string> events;  // "running", "1", "2", ..., "end"
  void onRunningMode() override { events.push_back("running"); }
  void onResolved(int count) override { events.push_back(std::to_string(count)); }
  void onEnd() override { events.push_back("end"); }
};

inline constexpr const char* kLogFolder = "/log";
inline constexpr int kTwoPastTwo = 14 * 3600 + 3 * 60 + 22;  // "14:03:22"

class ResolveTest : public ::testing::Test {
 protected:
  // The lines of today's log file; waits for the writer first.
  std::vector<std::string> logLines() {
    log.waitForWriter();
    std::vector<std::string> lines;
    const auto* node = logFs.find(log.dailyPath());
    if (!node) return lines;
    const std::string& text = node->content;
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  std::string content(const std::string& path) {
    const auto* node = fs.fake.find(path);
    return node ? node->content : "<missing>";
  }

  RacingFileSystem fs;
  platform::FakeFileSystem logFs;  // the writer thread never shares a fake with the test
  platform::FakeProcess process;
  platform::ScriptedPrompts prompts;
  platform::PlainLocaleFormat locale;
  actionlog::ActionLog log{logFs, locale, kLogFolder,
                           [] { return actionlog::LocalMoment{2024, 5, 9, kTwoPastTwo}; }};
  settings::ProgramSettings settings;
  NetworkPaths network;
  ResolveServices services{fs, process, prompts, log, settings, network};
};

}  // namespace tallowin::results::testing
