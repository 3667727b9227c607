// The scan driver: top folders, texts, stop, speed and the refused second scan.

#include <gmock/gmock.h>

#include "engine/scan_texts.h"
#include "scan_fixture.h"

namespace tallowin::engine::testing {
namespace {

using ::testing::ElementsAre;

// topFolders keeps each listed folder that is not inside another listed one and drops repeats. The
// match is case-sensitive and by whole folder, so "/data2/" is not inside "/data/", while "/"
// covers every other folder.
TEST(TopFolders, SkipsFoldersInsideOthersAndRepeats) {
  struct Case {
    std::vector<std::string> listed, walked;
  } cases[] = {
      {{"/data/", "/data/sub/"}, {"/data/"}},
      {{"/data/sub/", "/data/"}, {"/data/"}},
      {{"/data/", "/data2/"}, {"/data/", "/data2/"}},
      {{"/Data/", "/data/"}, {"/Data/", "/data/"}},  // different folders on Linux
      {{"/data/", "/data/"}, {"/data/"}},            // listed twice, walked once
      {{"/", "/home/"}, {"/"}},
  };
  for (const auto& c : cases) EXPECT_EQ(topFolders(c.listed), c.walked);
}

using ScanSessionTest = ScanFixture;

TEST_F(ScanSessionTest, NestedFolderIsWalkedOnce) {
  fs.addFile("/d/a", "1");
  fs.addFile("/d/sub/a", "1");
  const ResultList rows = scan(options(CompareMode::kName, {"/d/", "/d/sub/"}));
  // If "/d/sub/" were walked a second time, the count would be 3 instead of 2.
  EXPECT_EQ(session.totals().filesScanned, 2);
  EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ScanSessionTest, ShowsModeCountsAndSummaryTexts) {
  for (int i = 0; i < 12; ++i) fs.addFile("/d/f" + std::to_string(i), std::string(std::size_t(i), 'x'));
  scan(options(CompareMode::kName));
  EXPECT_EQ(session.summary(),
            "Compare Mode: Name         Scanned Files: 12      Duplicate Files: 0      Groups: 0");
  EXPECT_THAT(progress.modeTexts, ElementsAre("Compare Mode : Name    Scan Speed : Fast"));
  EXPECT_EQ(progress.counts.front(), "0 Files Scanned   0 Files Duplicate       0:00:00");
  // The last counts text shows 11 while the summary says 12, so in Name mode the counts text is
  // written before each file is added to the total.
  EXPECT_EQ(progress.counts.back(), "11 Files Scanned   0 Files Duplicate     0:00:00");
  EXPECT_EQ(progress.statuses.back(), " Scanning: /d/f11");

  scan(options(CompareMode::kCrcSampling));
  EXPECT_EQ(progress.modeTexts.back(), "Compare Mode : CRC Sampling    Scan Speed : Fast");
  EXPECT_THAT(session.summary(), ::testing::StartsWith("Compare Mode: CRC Sampling "));
}

TEST_F(ScanSessionTest, ContentModesShowEachCandidate) {
  fs.addFile("/d/a", "12");
  fs.addFile("/d/b", "34");
  scan(options(CompareMode::kCrc));
  // Here the counts text reaches the full 2, unlike Name mode.
  EXPECT_EQ(progress.counts.back(), "2 Files Scanned   0 Files Duplicate       0:00:00");
}

TEST_F(ScanSessionTest, StopKeepsWhatWasFoundAndFinishes) {
  for (int i = 0; i < 10; ++i) fs.addFile("/d/" + std::to_string(i) + "/same", "x");
  // onYield receives a running yield count. Raising Stop at the eighth yield ends the walk before
  // all ten folders, each holding one file named "same", are done.
  process.onYield = [](int n) {
    if (n == 8) stopRequested.store(true);
  };
  const ResultList rows = scan(options(CompareMode::kName));
  EXPECT_LT(session.totals().filesScanned, 10);
  // The rows kept after a stop still agree with the duplicate total.
  EXPECT_EQ(std::int64_t(rows.size()), session.totals().duplicateCount);
  EXPECT_FALSE(session.summary().empty());
  EXPECT_TRUE(stopRequested.load());
}

TEST_F(ScanSessionTest, ASecondScanWhileOneRunsIsRefused) {
  fs.addFile("/d/a", "1");
  bool nestedResult = true;
  process.onYield = [&](int n) {
    // The nested runScan is called from inside the first scan's yield, so it finds a scan running
    // and returns false without adding to the totals.
    if (n == 1) nestedResult = session.runScan(options(CompareMode::kName));
  };
  scan(options(CompareMode::kName));
  EXPECT_FALSE(nestedResult);
  EXPECT_EQ(session.totals().filesScanned, 1);
}

TEST_F(ScanSessionTest, SpeedDecidesTheFolderPauses) {
  for (int i = 0; i < 9; ++i) fs.addFolder("/d/" + std::to_string(i));
  struct Case {
    ScanSpeed speed;
    int slept;
  } cases[] = {{ScanSpeed::kSlow, 10}, {ScanSpeed::kMiddle, 10}, {ScanSpeed::kFast, 0}};
  for (const auto& c : cases) {
    process.sleptMs = 0;
    ScanOptions o = options(CompareMode::kName);
    o.speed = c.speed;
    scan(o);
    // Slow and middle both give 10 ms over nine folders, so this table does not tell them apart.
    EXPECT_EQ(process.sleptMs, c.slept) << int(c.speed);  // no files: 0 is a multiple of 5
  }
}

TEST_F(ScanSessionTest, TheClockTicksIntoTheCountsText) {
  fs.addFile("/d/a", "1");
  fs.addFile("/d/b", "1");
  process.onYield = [&](int n) {
    // One tick raised from the first yield shows up as 0:00:01 in the counts text written after
    // it.
    if (n == 1) session.tickSecond();
  };
  scan(options(CompareMode::kName));
  EXPECT_EQ(session.totals().elapsedSeconds, 1);
  EXPECT_EQ(progress.counts.back(), "1 Files Scanned   0 Files Duplicate     0:00:01");
}

}  // namespace
}  // namespace tallowin::engine::testing
