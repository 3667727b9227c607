/*
 * Test base that builds a ScanSession over a fake file system, process, progress sink and locale.
 * The session shares one CrcRequest with a TScanThread worker, which SetUp starts and TearDown
 * terminates. options() gives scan options with the system and hidden filters off. scan() runs one
 * scan, expecting it to be accepted, and returns its rows.
 */
#pragma once
// A scan over the in-memory file system, with the checksum worker running.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scan_session.h"
#include "engine/scan_thread.h"
#include "engine/stop_flag.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_process.h"
#include "platform/locale_format.h"

namespace tallowin::engine::testing {

class ScanFixture : public ::testing::Test {
 protected:
  platform::FakeFileSystem fs;
  platform::FakeProcess process;
  platform::RecordingProgressSink progress;
  platform::PlainLocaleFormat locale;
  CrcRequest crcRequest;
  // Declared after fs and crcRequest because members are built in declaration order and the worker
  // needs both.
  TScanThread worker{fs, crcRequest};
  ScanSession session{{fs, process, progress, locale, crcRequest}};

  void SetUp() override { worker.start(); }
  void TearDown() override {
    worker.terminate();
    stopRequested.store(true);
  }

  // Every filter off, so a test switches on only what it examines.
  static ScanOptions options(CompareMode mode, std::vector<std::string> folders = {"/d/"}) {
    ScanOptions o;
    o.compareMode = mode;
    o.folders = std::move(folders);
    o.excludeSystemFolders = false;
    o.excludeHidden = false;
    return o;
  }

  ResultList scan(const ScanOptions& o) {
    // A refused scan marks the test failed but still returns whatever the session holds.
    EXPECT_TRUE(session.runScan(o));
    return session.result();
  }

  static std::vector<std::string> paths(const ResultList& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.fullPath());
    return out;
  }
};

}  // namespace tallowin::engine::testing
