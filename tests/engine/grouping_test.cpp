// Which files form groups under each compare mode, and in what order the rows come.

#include <gmock/gmock.h>

#include "engine/crc32.h"
#include "scan_fixture.h"

namespace tallowin::engine::testing {
namespace {

using ::testing::ElementsAre;

using GroupingTest = ScanFixture;

// All five files have the 9 bytes "same size". Row order is the second file found, then the rest
// newest first, then the first one found. duplicateSize counts every copy but one: 4 * 9 = 36.
// Size mode computes no CRC, so each row has -1.
TEST_F(GroupingTest, RowsOfAGroupComeSecondThenNewestFirstThenFirst) {
  for (const char* n : {"f1", "f2", "f3", "f4", "f5"}) fs.addFile(std::string("/d/") + n, "same size");
  const ResultList rows = scan(options(CompareMode::kSize));
  EXPECT_THAT(paths(rows), ElementsAre("/d/f2", "/d/f5", "/d/f4", "/d/f3", "/d/f1"));
  for (const auto& r : rows) {
    EXPECT_EQ(r.groupNum2, 1);
    EXPECT_EQ(r.listviewColor, kSkyBlue);
    EXPECT_EQ(r.CRC, -1);
  }
  EXPECT_EQ(session.totals().duplicateCount, 5);
  EXPECT_EQ(session.totals().duplicateSize, 4 * 9);
  EXPECT_EQ(session.totals().groupCount, 1);
}

// Groups a, b and c are formed in that order and shown newest first. groupNum2 numbers the groups
// as shown (1 to 3) and sets the colour, which alternates sky blue and money green, while groupNum
// keeps the order of creation. No is the row index.
TEST_F(GroupingTest, NewestGroupFirstWithAlternatingColours) {
  for (const char* n : {"a", "b", "c"}) {
    fs.addFile(std::string("/d/x/") + n, "1");
    fs.addFile(std::string("/d/y/") + n, "22");
  }
  const ResultList rows = scan(options(CompareMode::kName));
  ASSERT_THAT(paths(rows), ElementsAre("/d/y/c", "/d/x/c", "/d/y/b", "/d/x/b", "/d/y/a", "/d/x/a"));
  const std::vector<std::int64_t> groups = {1, 1, 2, 2, 3, 3};
  const std::vector<std::int32_t> colours = {kSkyBlue, kSkyBlue, kMoneyGreen, kMoneyGreen, kSkyBlue, kSkyBlue};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].No, std::int64_t(i));
    EXPECT_EQ(rows[i].groupNum2, groups[i]);
    EXPECT_EQ(rows[i].listviewColor, colours[i]);
  }
  EXPECT_EQ(rows[0].groupNum, 3);  // created last, shown first
}

// Name mode is case-sensitive, so A.TXT stays out. With size added, the two a.txt files differ (3
// and 5 bytes), leaving no group.
TEST_F(GroupingTest, NamesCompareWithCaseAndSizesWhereTheModeSaysSo) {
  fs.addFile("/d/1/a.txt", "one");
  fs.addFile("/d/2/a.txt", "three");
  fs.addFile("/d/3/A.TXT", "one");
  EXPECT_THAT(paths(scan(options(CompareMode::kName))), ElementsAre("/d/2/a.txt", "/d/1/a.txt"));
  EXPECT_TRUE(scan(options(CompareMode::kNameSize)).empty());
}

// The two empty files group with CRC 0, "hello" twice groups with its CRC, and "world" has no
// partner. Sampling mode forms the same groups but stores -1 as the CRC.
TEST_F(GroupingTest, ContentModesGroupEqualFilesAndKeepTheirCrc) {
  fs.addFile("/d/empty1", "");
  fs.addFile("/d/empty2", "");
  fs.addFile("/d/a", "hello");
  fs.addFile("/d/b", "world");  // same size, other content
  fs.addFile("/d/c", "hello");
  const ResultList rows = scan(options(CompareMode::kCrc));
  ASSERT_THAT(paths(rows), ElementsAre("/d/c", "/d/a", "/d/empty2", "/d/empty1"));
  EXPECT_EQ(rows[0].CRC, std::int64_t(crc32("hello", 5)));
  EXPECT_EQ(rows[2].CRC, 0);
  EXPECT_THAT(paths(scan(options(CompareMode::kCrcSampling))), ElementsAre("/d/c", "/d/a", "/d/empty2", "/d/empty1"));
  EXPECT_EQ(session.result()[0].CRC, -1);  // sampling keeps no CRC
}

// 1/a and 4/a share name and content; 2/a differs in content and 3/b in name.
TEST_F(GroupingTest, NameCrcNeedsNameAndContent) {
  fs.addFile("/d/1/a", "xx");
  fs.addFile("/d/2/a", "yy");
  fs.addFile("/d/3/b", "xx");
  fs.addFile("/d/4/a", "xx");
  EXPECT_THAT(paths(scan(options(CompareMode::kNameCrc))), ElementsAre("/d/4/a", "/d/1/a"));
}

// The files are 900,001 bytes and differ at byte 0, so no more than 4096 bytes per file may be
// read before they are told apart.
TEST_F(GroupingTest, SameSizeFilesThatDifferEarlyAreNotReadWhole) {
  std::string big(900'000, 'x');
  fs.addFile("/d/a", "A" + big);
  fs.addFile("/d/b", "B" + big);
  EXPECT_TRUE(scan(options(CompareMode::kCrc)).empty());
  EXPECT_LE(fs.bytesRead, 2 * 4096);
}

// Head sample: bytes 0 to 11,024. Middle: 10,000,000 to 10,011,024. Tail: 19,977,951 to
// 19,988,975. The change at 10,000,000 falls in the middle sample, so sampling separates /d/mid.
// The change at 15,000,000 falls in none, so sampling puts /d/other with base and copy, while full
// CRC keeps it apart.
TEST_F(GroupingTest, LargeFilesUseSamplesAndTheWorker) {
  // 20,000,000 bytes differing only in the middle: the samples at the head and tail
  // agree, the whole CRCs do not. Sampling sees the difference only inside its sample.
  std::string base(20'000'000, '\0');
  for (std::size_t i = 0; i < base.size(); i += 4093) base[i] = char(i / 4093);
  std::string midChanged = base, outsideSamples = base;
  midChanged[10'000'000] ^= 1;
  outsideSamples[15'000'000] ^= 1;
  fs.addFile("/d/base", base);
  fs.addFile("/d/mid", midChanged);
  fs.addFile("/d/other", outsideSamples);
  fs.addFile("/d/copy", base);
  const ResultList crcRows = scan(options(CompareMode::kCrc));
  EXPECT_THAT(paths(crcRows), ElementsAre("/d/copy", "/d/base"));
  EXPECT_EQ(crcRows[0].CRC, std::int64_t(crc32(base.data(), base.size())));
  EXPECT_THAT(paths(scan(options(CompareMode::kCrcSampling))), ElementsAre("/d/other", "/d/copy", "/d/base"));
}

// Two identical 1,500,000-byte files group by full CRC, and the progress status names the file
// being read.
TEST_F(GroupingTest, MediumFilesGoThroughTheWorker) {
  const std::string content(1'500'000, 'm');
  fs.addFile("/d/a", content);
  fs.addFile("/d/b", content);
  const ResultList rows = scan(options(CompareMode::kCrc));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].CRC, std::int64_t(crc32(content.data(), content.size())));
  EXPECT_THAT(progress.statuses, ::testing::Contains("Getting CRC: /d/a"));
}

// 200 filler bytes, then a 128-byte ID3v1-style tag with the title at byte 3 and the artist at
// byte 33.
std::string id3(const std::string& title, const std::string& artist) {
  std::string tag(128, '\0');
  tag.replace(0, 3, "TAG");
  tag.replace(3, title.size(), title);
  tag.replace(33, artist.size(), artist);
  return std::string(200, 'a') + tag;
}

// With title and artist required, only 1.mp3 and 4.mp3 agree. 2 differs in artist, 3 in title,
// 5.wav is not an mp3 and 6.mp3 has no tag. filesScanned is 4 although five files end in .mp3.
// With no fields chosen, nothing groups.
TEST_F(GroupingTest, Mp3TagComparesTheChosenFields) {
  fs.addFile("/d/1.mp3", id3("Song", "Ann"));
  fs.addFile("/d/2.mp3", id3("Song", "Bob"));
  fs.addFile("/d/3.mp3", id3("Other", "Ann"));
  fs.addFile("/d/4.mp3", id3("Song", "Ann"));
  fs.addFile("/d/5.wav", id3("Song", "Ann"));
  fs.addFile("/d/6.mp3", std::string(300, 'n'));  // no tag
  ScanOptions o = options(CompareMode::kMp3Tag);
  o.sameMp3Title = o.sameMP3Artist = true;
  const ResultList rows = scan(o);
  ASSERT_THAT(paths(rows), ElementsAre("/d/4.mp3", "/d/1.mp3"));
  EXPECT_EQ(rows[0].Mp3Title, "Song");
  EXPECT_EQ(rows[0].Mp3Artist, "Ann");
  EXPECT_EQ(session.totals().filesScanned, 4);

  o.sameMp3Title = o.sameMP3Artist = false;
  EXPECT_TRUE(scan(o).empty());
}

// /d/a cannot be opened, and /d/b's failed read gives CRC 0, which no 4-byte "same" file shares.
// /d/c and the file in the subfolder are still scanned and form the group.
TEST_F(GroupingTest, AnUnreadableFileDoesNotHideTheRestOfItsFolder) {
  fs.addFile("/d/a", "same");
  fs.addFile("/d/b", "same");
  fs.addFile("/d/c", "same");
  fs.addFile("/d/sub/d", "same");
  fs.failOpen.insert("/d/a");
  fs.failRead.insert("/d/b");  // a failing read counts as an empty file's CRC, never a match
  EXPECT_THAT(paths(scan(options(CompareMode::kCrc))), ElementsAre("/d/sub/d", "/d/c"));
}

}  // namespace
}  // namespace tallowin::engine::testing
