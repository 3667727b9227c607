// The viewer's side of the log folder: which days it lists, reading a day, deleting.

#include "actionlog/log_days.h"

#include <gtest/gtest.h>

#include "log_fixture.h"

namespace tallowin::actionlog {
namespace {

using Dates = std::vector<std::string>;
using platform::Answer;

// Each test starts from an empty in-memory file system and a prompt script with no answers.
class LogDaysTest : public ::testing::Test {
 protected:
  // The path of a day's file is the log folder, a "/" and the date with ".txt".
  std::string day(const std::string& date) { return std::string(kFolder) + "/" + date + ".txt"; }

  platform::FakeFileSystem fs;
  platform::ScriptedPrompts prompts;
};

TEST_F(LogDaysTest, DatesAscendIgnoringCaseNewestLast) {
  for (const char* name : {"24-05-10.txt", "23-12-31.txt", "B.txt", "a.txt", "24-05-09.txt",
                           "24-05-09.txt.tmp~", "notes.doc", ".txt"})
    fs.addFile(std::string(kFolder) + "/" + name, "");
  fs.addFolder(std::string(kFolder) + "/old.txt");
  // Only files named "<name>.txt" with a non-empty name are listed, without the extension; the
  // folder old.txt, ".txt", the .tmp~ file and the .doc file are left out, and the sort ignores
  // case, so "a" comes before "B" and two-digit-year dates come oldest first.
  EXPECT_EQ(listLogDates(fs, kFolder), (Dates{"23-12-31", "24-05-09", "24-05-10", "a", "B"}));
}

TEST_F(LogDaysTest, MissingOrEmptyFolderListsNoDays) {
  // A folder that does not exist gives an empty list, the same as an existing empty folder.
  EXPECT_EQ(listLogDates(fs, kFolder), Dates{});
  fs.addFolder(kFolder);
  EXPECT_EQ(listLogDates(fs, kFolder), Dates{});
}

TEST_F(LogDaysTest, ReadsADayInItsEncodingOrSaysWhyNot) {
  // The file starts with a UTF-8 byte-order mark, which is not part of the first line, and its CR
  // LF line ends are removed.
  fs.addFile(day("24-05-09"),
             "\xEF\xBB\xBF"
             "a\r\n\xD0\x96\r\n");
  const LogDay read = readLogDay(fs, kFolder, "24-05-09");
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.lines, (Dates{"a", "\xD0\x96"}));

  const LogDay missing = readLogDay(fs, kFolder, "24-05-08");
  EXPECT_FALSE(missing.ok());
  // A day that cannot be read gives this message with the full path and no lines.
  EXPECT_EQ(missing.error, "Cannot open file \"" + day("24-05-08") + "\"");
  EXPECT_TRUE(missing.lines.empty());
}

TEST_F(LogDaysTest, DeleteOneDayOnlyOnYesAndOnlyReportsWhatWasDeleted) {
  fs.addFile(day("24-05-09"), "x");
  // Answers are used one per question, in order: the first call is cancelled, and the second is
  // confirmed.
  prompts.answers = {Answer::kCancel, Answer::kYes};
  EXPECT_FALSE(deleteLogDay(fs, prompts, kFolder, "24-05-09"));
  EXPECT_TRUE(fs.exists(day("24-05-09")));
  EXPECT_TRUE(deleteLogDay(fs, prompts, kFolder, "24-05-09"));
  EXPECT_FALSE(fs.exists(day("24-05-09")));
  // Each call asks exactly one question, in this text, with Yes and Cancel buttons and a question
  // icon.
  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(prompts.asked[0].message.text, "Are you sure to delete 24-05-09 log");
  EXPECT_EQ(prompts.asked[0].message.buttons, platform::Buttons::kYesCancel);
  EXPECT_EQ(prompts.asked[0].message.icon, platform::Icon::kQuestion);
}

TEST_F(LogDaysTest, DayThatCannotBeDeletedStaysListed) {
  fs.addFile(day("24-05-09"), "x");
  // failRemove makes removing this path fail, so even after Yes the call reports false and the
  // file stays.
  fs.failRemove.insert(day("24-05-09"));
  prompts.answers = {Answer::kYes};
  EXPECT_FALSE(deleteLogDay(fs, prompts, kFolder, "24-05-09"));
  EXPECT_TRUE(fs.exists(day("24-05-09")));
}

TEST_F(LogDaysTest, NoChosenDayAsksNothing) {
  // An empty date or an empty list returns false without asking anything.
  EXPECT_FALSE(deleteLogDay(fs, prompts, kFolder, ""));
  EXPECT_FALSE(deleteAllLogDays(fs, prompts, kFolder, {}));
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(LogDaysTest, DeleteAllGoesOnPastAFailure) {
  for (const char* d : {"24-05-07", "24-05-08", "24-05-09"}) fs.addFile(day(d), "x");
  fs.failRemove.insert(day("24-05-08"));
  // The list given to deleteAllLogDays is read before anything is deleted.
  const Dates dates = listLogDates(fs, kFolder);

  prompts.answers = {Answer::kCancel};
  EXPECT_FALSE(deleteAllLogDays(fs, prompts, kFolder, dates));
  EXPECT_EQ(listLogDates(fs, kFolder).size(), 3u);

  prompts.answers = {Answer::kYes};
  // After Yes the call returns true although one of the three removals failed; that day is left in
  // the folder and the others are gone.
  EXPECT_TRUE(deleteAllLogDays(fs, prompts, kFolder, dates));
  EXPECT_EQ(listLogDates(fs, kFolder), Dates{"24-05-08"});
  // Each of the two calls asks once, with the same text.
  EXPECT_EQ(prompts.messageTexts(),
            (Dates{"Are you sure to delete all logs?", "Are you sure to delete all logs?"}));
}

}  // namespace
}  // namespace tallowin::actionlog
