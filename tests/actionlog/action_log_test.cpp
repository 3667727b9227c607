// The append procedure: read the day's file, add the entry, write the whole file back
// in its own encoding; failures reported, never written over a day we could not read.

#include <gtest/gtest.h>

#include <atomic>

#include "actionlog/batch_entry.h"
#include "actionlog/log_entries.h"
#include "actionlog/log_text.h"
#include "log_fixture.h"

namespace tallowin::actionlog {
namespace {

using platform::FakeFileSystem;

class ActionLogTest : public ::testing::Test {
 protected:
  // Today's file content, or a marker text when no file exists, so a missing file fails the
  // comparisons with a readable value.
  std::string today() {
    auto* node = fs.find(kToday);
    return node ? node->content : "<missing>";
  }

  FakeFileSystem fs;
  platform::PlainLocaleFormat locale;
  platform::ScriptedPrompts prompts;
  TestClock clock;
  // Declared last because members are built in declaration order and the log refers to the file
  // system, locale and clock above it.
  ActionLog log{fs, locale, kFolder, clock.clock()};
};

TEST_F(ActionLogTest, FirstEntryOfTheDayCreatesTheFileWithExactlyThatEntry) {
  // This is the fixture clock's time, and the expected headers below carry it.
  ASSERT_EQ(log.timeText(), "14:03:22");
  EXPECT_TRUE(log.appendActionLog(deleteFileEntry("/Photos/a.jpg", log.timeText()), prompts));
  EXPECT_EQ(today(),
            "Vellagrim Action:Delete File :  /Photos/a.jpg(14:03:22)\r\n"
            "1 Delete File: /Photos/a.jpg\r\n");
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ActionLogTest, AppendKeepsEarlierLinesAndNeverTouchesOtherDays) {
  fs.addFile(kToday, "old 1\nold \xE9");  // written elsewhere: LF ends, no final break
  fs.addFile(std::string(kFolder) + "/24-05-08.txt", "yesterday\r\n");
  // Without prompts the call returns false on success, whereas the overload taking prompts returns
  // true.
  ASSERT_FALSE(log.appendActionLog({"Vellagrim Action:X (1)", "1 x"}));
  // Earlier lines gain CRLF endings and a final break, while their bytes stay unchanged.
  EXPECT_EQ(today(), "old 1\r\nold \xE9\r\nVellagrim Action:X (1)\r\n1 x\r\n");
  EXPECT_EQ(fs.find(std::string(kFolder) + "/24-05-08.txt")->content, "yesterday\r\n");
}

TEST_F(ActionLogTest, EachFileKeepsItsEncodingAndOnlyCp1252LosesCharacters) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string existing;
    LogEncoding encoding;
    std::string added;  // the added line as read back
  } cases[] = {
      {"new file", "", LogEncoding::kAnsi, "1 x/?"},
      {"cp1252", "old\r\n", LogEncoding::kAnsi, "1 x/?"},
      {"utf-8", "\xEF\xBB\xBFold\r\n", LogEncoding::kUtf8, "1 x/\xD0\x96"},
      {"utf-16le", "\xFF\xFEo\0l\0d\0\r\0\n\0"s, LogEncoding::kUtf16Le, "1 x/\xD0\x96"},
      {"utf-16be", "\xFE\xFF\0o\0l\0d\0\r\0\n"s, LogEncoding::kUtf16Be, "1 x/\xD0\x96"},
  };
  for (const Case& c : cases) {
    FakeFileSystem files;
    // No existing text means no file, and a new file is written in the ANSI encoding.
    if (!c.existing.empty()) files.addFile(kToday, c.existing);
    ActionLog caseLog(files, locale, kFolder, clock.clock());
    ASSERT_FALSE(caseLog.appendActionLog({"1 x/\xD0\x96"})) << c.name;
    const LogText text = decodeLogText(files.find(kToday)->content);
    EXPECT_EQ(text.encoding, c.encoding) << c.name;
    // ANSI files read the added bytes back as a question mark, while the UTF-8 and UTF-16 files
    // return them as given.
    EXPECT_EQ(text.lines.back(), c.added) << c.name;
    // A new file holds one line; otherwise the file holds the old line and the added one.
    EXPECT_EQ(text.lines.size(), c.existing.empty() ? 1u : 2u) << c.name;
  }
}

TEST_F(ActionLogTest, ADayThatCannotBeReadIsNeitherOverwrittenNorSilentlyLost) {
  fs.addFile(kToday, "earlier entries\r\n");
  // The file exists but cannot be read, so appending must refuse instead of writing only the new
  // entry.
  fs.failRead.insert(kToday);
  EXPECT_FALSE(log.appendActionLog({"Vellagrim Action:X (1)"}, prompts));
  EXPECT_EQ(today(), "earlier entries\r\n");
  ASSERT_EQ(prompts.messageTexts(),
            std::vector<std::string>{"Cannot open file \"" + std::string(kToday) + "\""});
  EXPECT_EQ(prompts.asked[0].message.icon, platform::Icon::kError);
}

TEST_F(ActionLogTest, FailedWriteIsReportedWithItsTextAndUndoesNothing) {
  fs.addFile("/Photos/a.jpg", "picture");
  ASSERT_TRUE(fs.removeFile("/Photos/a.jpg"));  // the operation the entry records
  fs.failWrite.insert(kToday);
  EXPECT_FALSE(log.appendActionLog(deleteFileEntry("/Photos/a.jpg", log.timeText()), prompts));
  EXPECT_EQ(prompts.messageTexts(),
            std::vector<std::string>{"Cannot create file \"" + std::string(kToday) + "\""});
  // A failed log write does not undo the deletion it records, and it leaves no partial day file.
  EXPECT_FALSE(fs.exists("/Photos/a.jpg"));
  EXPECT_FALSE(fs.exists(kToday));
  // The next append, once the file can be written, works and holds only its own entry.
  fs.failWrite.clear();
  EXPECT_TRUE(log.appendActionLog({"Vellagrim Action:Y (2)"}, prompts));
  // The file holds only its own entry, so the failed entry is neither kept nor written later.
  EXPECT_EQ(today(), "Vellagrim Action:Y (2)\r\n");
}

TEST_F(ActionLogTest, WriterFailuresWaitForTheUserInterfaceToReportThem) {
  // The counter is atomic, since the notifier can be called on the writer's thread.
  std::atomic<int> notified{0};
  log.setWriterFailureNotifier([&] { ++notified; });
  fs.failWrite.insert(kToday);
  log.appendInBackground({"Vellagrim Action:Batch Delete (14:03:22)", "1 Delete: /a"});
  // Waits until the queued entry has been tried, so the count is settled.
  log.waitForWriter();
  EXPECT_EQ(notified.load(), 1);
  EXPECT_TRUE(prompts.asked.empty());  // nothing shown from the writer's thread
  EXPECT_EQ(log.reportWriterFailures(prompts), 1);
  EXPECT_EQ(prompts.messageTexts(),
            std::vector<std::string>{"Cannot create file \"" + std::string(kToday) + "\""});
  EXPECT_EQ(log.reportWriterFailures(prompts), 0);  // each failure once
}

TEST_F(ActionLogTest, SingleEntryWaitsForTheBatchEntryHandedOverBeforeIt) {
  // This entry is queued first, so the direct append below must land after it in the file.
  log.appendInBackground({"Vellagrim Action:Batch Delete (1)", "1 Delete: /a"});
  ASSERT_FALSE(log.appendActionLog({"Vellagrim Action:Delete File :  /b(2)", "1 Delete File: /b"}));
  EXPECT_EQ(today(),
            "Vellagrim Action:Batch Delete (1)\r\n1 Delete: /a\r\n"
            "Vellagrim Action:Delete File :  /b(2)\r\n1 Delete File: /b\r\n");
}

TEST_F(ActionLogTest, EntriesStillQueuedAtExitAreWritten) {
  {
    ActionLog exiting(fs, locale, kFolder, clock.clock());
    // The log is destroyed with entries still queued, and its destructor must write all twenty,
    // one line each.
    for (int i = 0; i < 20; ++i)
      exiting.appendInBackground({"Vellagrim Action:B (" + std::to_string(i) + ")"});
  }
  EXPECT_EQ(decodeLogText(today()).lines.size(), 20u);
}

TEST_F(ActionLogTest, BatchEntryCarriesItsStartTimeAndNumbersItsLines) {
  {
    BatchEntry batch(log, BatchKind::kDelete);
    // 14*3600 + 5*60 is 14:05:00, yet the header keeps 14:03:22, the time the batch began.
    clock.set({2024, 5, 9, 14 * 3600 + 5 * 60});  // files take time
    batch.add(batchDeleteLine(batch.nextNumber(), "/p/b.jpg"));
    batch.add(batchDeleteLine(batch.nextNumber(), "/p/c.jpg"));
  }  // leaving the batch in any way writes the entry
  // The entry goes through the background writer, so the test waits before reading the file.
  log.waitForWriter();
  EXPECT_EQ(today(),
            "Vellagrim Action:Batch Delete (14:03:22)\r\n"
            "1 Delete: /p/b.jpg\r\n2 Delete: /p/c.jpg\r\n");
}

TEST_F(ActionLogTest, BatchEndedAtOnceWritesItsHeaderAlone) {
  BatchEntry batch(log, BatchKind::kRecycle);
  // finish ends the batch before any line, so the entry is the header alone.
  batch.finish();
  batch.add("1 Move to Recycle Bin: /late");  // after the end: not part of the entry
  log.waitForWriter();
  EXPECT_EQ(today(), "Vellagrim Action:Batch Move files to Recycle Bin (14:03:22)\r\n");
}

TEST_F(ActionLogTest, SwitchOffComposesAndWritesNothing) {
  // Turns logging off: a batch is then inactive, keeps no lines, and no file appears.
  log.setLogFileResolve(false);
  {
    BatchEntry batch(log, BatchKind::kMove);
    EXPECT_FALSE(batch.active());
    batch.add(batchMoveLine(batch.nextNumber(), "/a", "/b"));
    EXPECT_TRUE(batch.lines().empty());
  }
  log.waitForWriter();
  EXPECT_FALSE(fs.exists(kToday));
}

TEST_F(ActionLogTest, BatchRunningPastMidnightGoesWholeIntoTheDayItIsWrittenOn) {
  // 86399 seconds is the day's last second, the 23:59:59 the header shows.
  clock.set({2024, 5, 9, 86399});
  BatchEntry batch(log, BatchKind::kRename);
  // The clock moves five seconds into the next day before anything is written, so the whole entry
  // goes to that day's file and today's file never appears.
  clock.set({2024, 5, 10, 5});
  batch.add(batchRenameLine(batch.nextNumber(), "/a/x", "/a/Copy_x"));
  batch.finish();
  log.waitForWriter();
  EXPECT_FALSE(fs.exists(kToday));
  EXPECT_EQ(fs.find(std::string(kFolder) + "/24-05-10.txt")->content,
            "Vellagrim Action:Batch Rename File (23:59:59)\r\n1  Old Name: /a/x  New Name: "
            "/a/Copy_x\r\n");
}

}  // namespace
}  // namespace tallowin::actionlog
