/*
 * Tests readIni against a FakeFileSystem, with a fixed current time. Each key is looked up in a
 * section of its own name. A key that is missing, cannot be parsed or is out of range keeps its
 * first-start value. The tests cover YES/NO keys, boolean text keys, numbers checked against their
 * ranges, packed dates, and keys that are only ever written.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "settings/program_settings.h"

namespace tallowin::settings {
namespace {

constexpr const char* kPath = "/opt/tallowin/programSet.ini";
// readIni uses this as the current time for Date1 and Date2 when the file holds no usable date.
constexpr std::int32_t kNow = 0x5A8F6B2C;  // 2025-04-15 13:25:24

// The fixture wraps file setup so each test can list only the keys it cares about.
class ReadIniTest : public ::testing::Test {
 protected:
  // One section per key, as the program writes them.
  ProgramSettings readWith(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text;
    for (const auto& [key, value] : keys) text += "[" + key + "]\r\n" + key + "=" + value + "\r\n";
    fs.addFile(kPath, text);
    return readIni(fs, kPath, kNow);
  }
  platform::FakeFileSystem fs;
};

// With no file present, this list is the full set of first-start values.
TEST_F(ReadIniTest, FirstStartWithoutAFile) {
  const ProgramSettings s = readIni(fs, kPath, kNow);
  EXPECT_EQ(s.cmpMode, 3);
  EXPECT_EQ(s.speedControl, 2);
  EXPECT_TRUE(s.DoNotSearchSys);
  EXPECT_TRUE(s.DoNotSearchHiddenFiles);
  EXPECT_FALSE(s.doNotSearchZeroFile);
  EXPECT_TRUE(s.showChart);
  EXPECT_TRUE(s.sameMp3Title);
  EXPECT_FALSE(s.sameMP3Artist);
  EXPECT_FALSE(s.sameMp3Album);
  EXPECT_FALSE(s.FileDateScope);
  EXPECT_EQ(s.Date1, kNow);
  EXPECT_EQ(s.Date2, kNow);
  EXPECT_FALSE(s.SizeScope);
  EXPECT_EQ(s.minSize, 0);
  EXPECT_EQ(s.maxSize, 0);
  EXPECT_EQ(s.minScopeType, 0);
  EXPECT_EQ(s.maxScopeType, 0);
  EXPECT_EQ(s.minEditText, "");
  EXPECT_EQ(s.maxEditText, "");
  EXPECT_EQ(s.excludeTypeStr, "");
  EXPECT_EQ(s.includeTypeStr, "");
  EXPECT_FALSE(s.ExcludeType);
  EXPECT_FALSE(s.includeType);
  EXPECT_FALSE(s.logScanResult);
  EXPECT_FALSE(s.logFileResolve);
  EXPECT_TRUE(s.checkUpgradWhenStart);
  EXPECT_FALSE(s.moveWithFolderStructure);
  EXPECT_EQ(s.SkinIndex, 0);
  EXPECT_EQ(s.DocumentFileStr, kBuiltInDocumentFileStr);
}

// Both a failed read and a binary text must give the same settings as a missing file, compared as
// whole ProgramSettings.
TEST_F(ReadIniTest, UnreadableOrBinaryFileReadsLikeNoFile) {
  const ProgramSettings none = readIni(fs, kPath, kNow);
  fs.addFile(kPath, "[cmpMode]\ncmpMode=5\n");
  fs.failRead.insert(kPath);
  EXPECT_EQ(readIni(fs, kPath, kNow), none);
  fs.failRead.clear();
  constexpr char kJunk[] = "\0\xFF\xFE[\0]=\r\r\n=";
  fs.addFile(kPath, std::string(kJunk, sizeof kJunk - 1));
  EXPECT_EQ(readIni(fs, kPath, kNow), none);
}

TEST_F(ReadIniTest, YesNoKeysTurnOnlyOnExactText) {
  struct Case {
    const char* value;
    bool defaultOnKey;   // DoNotSearchSys, DoNotSearchHiddenFiles, showChart
    bool defaultOffKey;  // everything else written as YES/NO
  };
  // A value is trimmed and unquoted before it is compared, so " NO " and "\"YES\"" still match.
  // Keys that start on turn off only for exactly NO, and keys that start off turn on only for
  // exactly YES; every other text, lower case included, keeps the default.
  const Case cases[] = {
      {"NO", false, false}, {"no", true, false},  {"No", true, false},
      {"YES", true, true},  {"yes", true, false}, {"", true, false},
      {"0", true, false},   {" NO ", false, false}, {"\"YES\"", true, true},
  };
  const char* defaultOn[] = {"DoNotSearchSys", "DoNotSearchHiddenFiles", "showChart"};
  const char* defaultOff[] = {"doNotSearchZeroFile", "FileDateScope", "SizeScope", "ExcludeType",
                              "includeType", "logFileResolve", "moveWithFolderStructure"};
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const char* k : defaultOn) keys.emplace_back(k, c.value);
    for (const char* k : defaultOff) keys.emplace_back(k, c.value);
    const ProgramSettings s = readWith(keys);
    for (bool on : {s.DoNotSearchSys, s.DoNotSearchHiddenFiles, s.showChart}) {
      EXPECT_EQ(on, c.defaultOnKey) << "'" << c.value << "'";
    }
    for (bool on : {s.doNotSearchZeroFile, s.FileDateScope, s.SizeScope, s.ExcludeType,
                    s.includeType, s.logFileResolve, s.moveWithFolderStructure}) {
      EXPECT_EQ(on, c.defaultOffKey) << "'" << c.value << "'";
    }
  }
}

TEST_F(ReadIniTest, BooleanTextKeys) {
  struct Case {
    const char* value;
    bool title, artist;  // with built-in values true and false
  };
  // Any nonzero number, "0.0" and True/False in any letter case all parse as booleans. Text that
  // does not parse, such as "", "YES", "nan" or "+-1", keeps the built-in value: true for title
  // and false for artist.
  const Case cases[] = {
      {"-1", true, true},     {"0", false, false},     {"1", true, true},
      {"2", true, true},      {"True", true, true},    {"tRUE", true, true},
      {"FALSE", false, false}, {"0.0", false, false},  {"", true, false},
      {"abc", true, false},   {"YES", true, false},    {"nan", true, false},
      {"+-1", true, false},
  };
  for (const Case& c : cases) {
    const ProgramSettings s = readWith({{"sameMp3Title", c.value}, {"sameMP3Artist", c.value}});
    EXPECT_EQ(s.sameMp3Title, c.title) << "'" << c.value << "'";
    EXPECT_EQ(s.sameMP3Artist, c.artist) << "'" << c.value << "'";
  }
}

TEST_F(ReadIniTest, NumbersThatDoNotParseTakeTheFirstStartValue) {
  struct Case {
    const char* value;
    int cmpMode, speedControl, minScopeType;
    std::int64_t minSize;
  };
  // Blanks are trimmed, and a leading zero or '+' is accepted, but "4x" and "1.5" are not numbers.
  // cmpMode takes 1 to 7, so 0, 8 and -2 give 3. Of the tested values only 0 and 1 change
  // speedControl. minScopeType accepts 1 and 3 but not 5 or 7. minSize takes any 64-bit value,
  // negatives included, and falls back to 0 once a value overflows.
  const Case cases[] = {
      {"5", 5, 2, 0, 5},        {"3", 3, 2, 3, 3},         {"1", 1, 1, 1, 1},
      {"0", 3, 0, 0, 0},
      {"abc", 3, 2, 0, 0},      {"8", 3, 2, 0, 8},         {"-2", 3, 2, 0, -2},
      {"4x", 3, 2, 0, 0},       {"", 3, 2, 0, 0},          {" 7 ", 7, 2, 0, 7},
      {"01", 1, 2, 1, 1},       {"+1", 1, 2, 1, 1},        {"1.5", 3, 2, 0, 0},
      {"99999999999", 3, 2, 0, 99999999999},
      {"99999999999999999999", 3, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const ProgramSettings s = readWith({{"cmpMode", c.value},
                                        {"speedControl", c.value},
                                        {"minScopeType", c.value},
                                        {"minSize", c.value}});
    EXPECT_EQ(s.cmpMode, c.cmpMode) << "'" << c.value << "'";
    EXPECT_EQ(s.speedControl, c.speedControl) << "'" << c.value << "'";
    EXPECT_EQ(s.minScopeType, c.minScopeType) << "'" << c.value << "'";
    EXPECT_EQ(s.minSize, c.minSize) << "'" << c.value << "'";
  }
}

TEST_F(ReadIniTest, DatesThatAreNoDateTakeTheCurrentTime) {
  // 120 shifted by 25 sets bit 31, so the packed value is negative as a signed 32-bit number but
  // must still be accepted.
  const std::int32_t newYear2100 = (120 << 25) | (1 << 21) | (1 << 16);  // negative as int32
  ASSERT_LT(newYear2100, 0);
  // The packed layout puts the year offset from bit 25, the month from bit 21, the day from bit
  // 16, the hour from bit 11 and the minute from bit 5, with half-seconds in the low bits; that is
  // why 29 reads as 58 seconds.
  const std::int32_t jan22 = (45 << 25) | (1 << 21) | (22 << 16) | (23 << 11) | (59 << 5) | 29;
  struct Case {
    std::string value;
    std::int32_t expected;
  };
  // 12345 is below 1 << 16, so its month and day bits are both zero. Day 29 of month 2 is kept at
  // year offset 44 because that year is a leap year.
  const Case cases[] = {
      {std::to_string(jan22), jan22},  // 2025-01-22 23:59:58
      {std::to_string(newYear2100), newYear2100},
      {"0", 0},                    // no date: the settings dialog leaves its picker alone
      {"", kNow},
      {"abc", kNow},
      {"4294967295", kNow},        // beyond 32 bits
      {"12345", kNow},             // month 0
      {std::to_string((45 << 25) | (2 << 21) | (30 << 16)), kNow},  // 30 February
      {std::to_string((44 << 25) | (2 << 21) | (29 << 16)), (44 << 25) | (2 << 21) | (29 << 16)},
  };
  for (const Case& c : cases) {
    const ProgramSettings s = readWith({{"Date1", c.value}, {"Date2", c.value}});
    EXPECT_EQ(s.Date1, c.expected) << c.value;
    EXPECT_EQ(s.Date2, c.expected) << c.value;
  }
}

TEST_F(ReadIniTest, KeysThatAreOnlyWrittenAreNotRead) {
  // Whatever the file says, these two keys keep their first-start values.
  const ProgramSettings s = readWith({{"logScanResult", "YES"}, {"checkUpgradWhenStart", "NO"}});
  EXPECT_FALSE(s.logScanResult);
  EXPECT_TRUE(s.checkUpgradWhenStart);
}

TEST_F(ReadIniTest, TextKeysAndAKeyOutsideItsOwnSection) {
  // minEditText loses its blanks. speedControl sits under [cmpMode], which is not its own section,
  // so it is not read and cmpMode keeps its default. SkinIndex takes a negative value as it
  // stands.
  fs.addFile(kPath,
             "[minEditText]\nminEditText= 12 \n[excludeTypeStr]\nexcludeTypeStr=.tmp.bak\n"
             "[cmpMode]\nspeedControl=0\n[SkinIndex]\nSkinIndex=-4\n");
  const ProgramSettings s = readIni(fs, kPath, kNow);
  EXPECT_EQ(s.minEditText, "12");
  EXPECT_EQ(s.excludeTypeStr, ".tmp.bak");
  EXPECT_EQ(s.speedControl, 2);  // not in section speedControl
  EXPECT_EQ(s.cmpMode, 3);
  EXPECT_EQ(s.SkinIndex, -4);
}

}  // namespace
}  // namespace tallowin::settings
