/*
 * Tests writeIni, which gives every written setting a [key] section of its own. Written settings
 * must read back through readIni, except keys that are only written or only read. Anything else in
 * an existing file must be kept, including its line ends. A second write must change nothing. A
 * failed read or write must return false and leave the file as it was.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "settings/program_settings.h"

namespace tallowin::settings {
namespace {

constexpr const char* kPath = "/opt/tallowin/programSet.ini";
constexpr std::int32_t kNow = 0x5A8F6B2C;

// Every field away from its first-start value.
ProgramSettings changedSettings() {
  ProgramSettings s;
  s.DoNotSearchSys = false;
  s.DoNotSearchHiddenFiles = false;
  s.doNotSearchZeroFile = true;
  s.cmpMode = 7;
  // These dates use the packed layout that readIni checks: year offset from bit 25, month from bit
  // 21, day from bit 16, hour from bit 11 and minute from bit 5.
  s.Date1 = (40 << 25) | (6 << 21) | (1 << 16) | (8 << 11);
  s.Date2 = (46 << 25) | (12 << 21) | (31 << 16) | (23 << 11) | (59 << 5) | 29;
  s.FileDateScope = true;
  s.SizeScope = true;
  s.minEditText = "5";
  s.maxEditText = "9999";
  s.minScopeType = 2;
  s.maxScopeType = 3;
  // 5 at unit 2 is 5 * 1048576 bytes, and 9999 at unit 3 is 9999 GB, which does not fit in 32
  // bits.
  s.minSize = 5 * 1048576LL;
  s.maxSize = 9999LL * 1073741824LL;
  s.excludeTypeStr = ".tmp.bak";
  s.ExcludeType = true;
  s.includeTypeStr = ".jpg";
  s.includeType = true;
  s.showChart = false;
  s.logScanResult = true;
  s.logFileResolve = true;
  s.checkUpgradWhenStart = false;
  s.speedControl = 1;
  s.moveWithFolderStructure = true;
  s.SkinIndex = 9;
  s.sameMp3Title = false;
  s.sameMP3Artist = true;
  s.sameMp3Album = true;
  return s;
}

TEST(WriteIni, RoundTripOfEveryField) {
  platform::FakeFileSystem fs;
  const ProgramSettings written = changedSettings();
  ASSERT_TRUE(writeIni(fs, kPath, written));
  ProgramSettings expected = written;
  expected.logScanResult = false;        // never read
  expected.checkUpgradWhenStart = true;  // never read
  expected.SkinIndex = 0;                // never written
  EXPECT_EQ(readIni(fs, kPath, kNow), expected);
}

TEST(WriteIni, NewFileHoldsOneSectionPerKeyInWriteOrder) {
  platform::FakeFileSystem fs;
  // With no file present, readIni gives first-start settings, and this write creates a new file.
  ProgramSettings s = readIni(fs, kPath, kNow);
  s.sameMP3Artist = true;
  ASSERT_TRUE(writeIni(fs, kPath, s));
  const std::string now = std::to_string(kNow);
  std::string expected;
  // YES/NO keys are written as words and the three MP3 keys as -1/0. The dates are written as the
  // decimal value of kNow. A new file uses CRLF line ends.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"DoNotSearchSys", "YES"}, {"DoNotSearchHiddenFiles", "YES"},
           {"doNotSearchZeroFile", "NO"}, {"FileDateScope", "NO"}, {"Date1", now},
           {"Date2", now}, {"cmpMode", "3"}, {"SizeScope", "NO"},
           {"moveWithFolderStructure", "NO"}, {"minEditText", ""}, {"maxEditText", ""},
           {"minScopeType", "0"}, {"maxScopeType", "0"}, {"minSize", "0"}, {"maxSize", "0"},
           {"excludeTypeStr", ""}, {"ExcludeType", "NO"}, {"includeTypeStr", ""},
           {"includeType", "NO"}, {"showChart", "YES"}, {"logScanResult", "NO"},
           {"logFileResolve", "NO"}, {"checkUpgradWhenStart", "YES"}, {"speedControl", "2"},
           {"sameMp3Title", "-1"}, {"sameMP3Artist", "-1"}, {"sameMp3Album", "0"}}) {
    expected += "[" + key + "]\r\n" + key + "=" + value + "\r\n";
  }
  EXPECT_EQ(fs.readAll(kPath).value(), expected);
}

TEST(WriteIni, KeepsEverythingElseOfTheFile) {
  platform::FakeFileSystem fs;
  // The file uses LF only and holds a second cmpMode section under different case, plus sections
  // that writeIni does not own.
  fs.addFile(kPath,
             "; hand-written note\n[Unknown]\nanswer = 42\n\n[CMPMODE]\ncmpmode=5\nextra=1\n"
             "[cmpMode]\ncmpMode=6\n[SkinIndex]\nSkinIndex=4\n[LargestFileType]\nDefault=NO\n"
             "DocumentFileStr=.odt|\n[Log100Resolution]\nLog100Resolution=0\n");
  ProgramSettings s = readIni(fs, kPath, kNow);
  // The first section, [CMPMODE], wins, so 5 is read rather than 6.
  EXPECT_EQ(s.cmpMode, 5);
  s.cmpMode = 2;
  ASSERT_TRUE(writeIni(fs, kPath, s));
  const std::string text = fs.readAll(kPath).value();
  // Only the cmpmode line of the first section changes, and it keeps the file's lower-case key.
  // The second [cmpMode] section and the category and Log100Resolution sections stay, and new
  // sections are appended starting with [DoNotSearchSys].
  EXPECT_TRUE(text.starts_with(
      "; hand-written note\n[Unknown]\nanswer = 42\n\n[CMPMODE]\ncmpmode=2\nextra=1\n"
      "[cmpMode]\ncmpMode=6\n[SkinIndex]\nSkinIndex=4\n[LargestFileType]\nDefault=NO\n"
      "DocumentFileStr=.odt|\n[Log100Resolution]\nLog100Resolution=0\n[DoNotSearchSys]\n"))
      << text;
  // An LF-only file gains no CR even in the sections that were appended.
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(readIni(fs, kPath, kNow).cmpMode, 2);
}

TEST(WriteIni, WritingTwiceChangesNothing) {
  platform::FakeFileSystem fs;
  const ProgramSettings s = changedSettings();
  ASSERT_TRUE(writeIni(fs, kPath, s));
  const std::string first = fs.readAll(kPath).value();
  ASSERT_TRUE(writeIni(fs, kPath, s));
  EXPECT_EQ(fs.readAll(kPath).value(), first);
}

TEST(WriteIni, FailuresAreReportedAndLoseNothing) {
  platform::FakeFileSystem fs;
  const ProgramSettings s = changedSettings();

  // With writes failing, both writers report false and no file appears.
  fs.failWrite.insert(kPath);
  EXPECT_FALSE(writeIni(fs, kPath, s));
  EXPECT_FALSE(saveCategories(fs, kPath, s));
  EXPECT_FALSE(fs.exists(kPath));
  fs.failWrite.clear();

  // A file that exists but cannot be read is not replaced by one that lacks its content.
  fs.addFile(kPath, "[Unknown]\nkeep=me\n");
  fs.failRead.insert(kPath);
  EXPECT_FALSE(writeIni(fs, kPath, s));
  EXPECT_FALSE(saveCategories(fs, kPath, s));
  fs.failRead.clear();
  EXPECT_EQ(fs.readAll(kPath).value(), "[Unknown]\nkeep=me\n");

  // A folder standing at the file's path makes writeIni fail without removing the folder.
  fs.addFolder("/opt/folder.ini");
  EXPECT_FALSE(writeIni(fs, "/opt/folder.ini", s));
  EXPECT_TRUE(fs.isFolder("/opt/folder.ini"));
}

}  // namespace
}  // namespace tallowin::settings
