// The master file table walk on volumes built record by record: what is reported,
// what is not, how names, parents and sizes are chosen, and how the walk ends.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/fake_prompts.h"
#include "tools/foldersize/fake_volume.h"
#include "tools/foldersize/usn_reader.h"

namespace tallowin::foldersize {
namespace {

using testing::FakeVolumes;
using testing::RecordBuilder;

// One row of what a walk hands back, so a whole walk can be compared with a single `EXPECT_EQ`.
// Files and folders share the type: `folder` tells them apart, and folders carry -1 as `size`
// because their callback gives none.
struct Report {
  bool folder;
  std::string name;
  std::int32_t num, parent;
  std::int64_t size;
  FileTime modified;
  bool operator==(const Report&) const = default;
};

// Lets gtest print a mismatching `Report` as one readable line instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Report& r) {
  return os << (r.folder ? "folder " : "file ") << r.name << " #" << r.num << " in #" << r.parent
            << " size " << r.size << " time " << r.modified;
}

// Collects the callbacks of one `scanDriver` call. `counts` gets every value of the count
// callback, and `reports` gets files and folders in the order the reader gives them. `onReport`,
// when set, runs after each report so a test can act in mid-walk.
struct Walk {
  std::vector<std::int32_t> counts;
  std::vector<Report> reports;
  std::function<void()> onReport;

  // The three lambdas after the path are the count, file and folder callbacks. They capture this
  // `Walk` by reference, so it must outlive the call. A second `run` appends to the same vectors
  // rather than starting them empty.
  void run(TUSNReader& reader, const std::string& path = "vol") {
    reader.scanDriver(
        path, [&](std::int32_t c) { counts.push_back(c); },
        [&](const std::string& n, std::int32_t f, std::int32_t p, std::int64_t s, FileTime t) {
          reports.push_back({false, n, f, p, s, t});
          if (onReport) onReport();
        },
        [&](const std::string& n, std::int32_t f, std::int32_t p, FileTime t) {
          reports.push_back({true, n, f, p, -1, t});
          if (onReport) onReport();
        });
  }
};

// Each test starts from the fake's system records and adds its own records above them. `volumes`
// and `prompts` are declared before `reader`, so they exist when `reader` is built from them and
// are destroyed after it.
class ReaderTest : public ::testing::Test {
 protected:
  ReaderTest() { volumes.addSystemRecords(); }
  FakeVolumes volumes;
  platform::ScriptedPrompts prompts;
  TUSNReader reader{volumes, &prompts};
  Walk walk;
};

// Record numbers are reported from the highest down. The name is converted from UTF-16, the parent
// and time come from the parsed attributes, and the size comes from the data attribute, resident
// or not.
TEST_F(ReaderTest, ReportsBaseRecordsFromTheHighestDownWithTheirParse) {
  volumes.records[40] = RecordBuilder(true).standardInformation(111).fileName(5, u"Top").bytes();
  volumes.records[41] = RecordBuilder().standardInformation(222).fileName(40, u"small.txt").residentData(300).bytes();
  // Long and short name: reported once, under the long name.
  volumes.records[300] = RecordBuilder()
                             .standardInformation(333)
                             .fileName(40, u"A Long File Name.txt", 1)
                             .fileName(40, u"ALONGF~1.TXT", 2)
                             .nonResidentData(5000000)
                             .bytes();
  // Two hard links: the parent of the last name counts, and the data attribute's size.
  volumes.records[500] = RecordBuilder()
                             .standardInformation(444)
                             .fileName(40, u"first", 0, 1)
                             .fileName(5, u"second", 0, 2)
                             .nonResidentData(77)
                             .bytes();
  // With no file name, the reader makes up the `\$### ID=600 ###` name, parent 5 and size 0 that
  // are expected for it.
  volumes.records[600] = RecordBuilder().standardInformation(555).bytes();  // no name at all
  volumes.records[700] = RecordBuilder().standardInformation(666).fileName(5, u"caf\u00e9 \U0001F600").bytes();
  // The estimate reaches far above record 700, yet the count below is 701, that is the highest
  // record in use plus one.
  volumes.coverUpTo(300000);

  walk.run(reader);

  EXPECT_EQ(walk.counts, std::vector<std::int32_t>{701});
  const std::vector<Report> expected = {
      {false, "caf\xC3\xA9 \xF0\x9F\x98\x80", 700, 5, 0, 666},
      {false, "\\$### ID=600 ###", 600, 5, 0, 555},
      {false, "second", 500, 5, 77, 444},
      {false, "A Long File Name.txt", 300, 40, 5000000, 333},
      {false, "small.txt", 41, 40, 300, 222},
      {true, "Top", 40, 5, -1, 111},
  };
  EXPECT_EQ(walk.reports, expected);
  // No volume may still be alive once `scanDriver` returns.
  EXPECT_EQ(volumes.alive, 0) << "the volume stays open after the walk";
  EXPECT_EQ(reader.lastError(), 0);
}

// The estimate ends at 300100 but the only user record is 300000, so the count is 300000 + 1 =
// 300001, not the estimate.
TEST_F(ReaderTest, CountsFromTheHighestRecordInUse) {
  volumes.records[300000] = RecordBuilder().fileName(5, u"last").bytes();
  volumes.coverUpTo(300100);  // the estimate lies above the last record in use
  walk.run(reader);
  EXPECT_EQ(walk.counts, std::vector<std::int32_t>{300001});
  ASSERT_EQ(walk.reports.size(), 1u);
  EXPECT_EQ(walk.reports[0].num, 300000);
  // One request per record in use and one per run of free numbers, plus the first.
  EXPECT_LT(volumes.requests.size(), 40u);
}

// Record 51 is an extension of 50 and holds its data. It is not reported, and its 123456 bytes are
// not added to 50, which is expected with size 0. No standard information gives time 0.
TEST_F(ReaderTest, LeavesOutExtensionRecordsAndSizesKeptInThem) {
  volumes.records[50] = RecordBuilder().fileName(5, u"fragmented.bin").bytes();
  volumes.records[51] = RecordBuilder().extensionOf(50).nonResidentData(123456).bytes();
  volumes.records[52] = RecordBuilder(true).fileName(5, u"dir").bytes();
  volumes.coverUpTo(52);
  walk.run(reader);
  ASSERT_EQ(walk.reports.size(), 2u);
  EXPECT_EQ(walk.reports[0], (Report{true, "dir", 52, 5, -1, 0}));
  EXPECT_EQ(walk.reports[1], (Report{false, "fragmented.bin", 50, 5, 0, 0}));
}

// Records 60 to 62 are each broken in a different way and are expected to be dropped. Record 20
// lies below them, so its report shows the walk went on past them.
TEST_F(ReaderTest, RecordsThatDoNotParseAreLeftOutAndTheWalkGoesOn) {
  auto notFile = RecordBuilder().fileName(5, u"x").bytes();
  std::memcpy(notFile.data(), "BAAD", 4);
  auto farFirstAttribute = RecordBuilder().fileName(5, u"y").bytes();
  farFirstAttribute[0x14] = 0x00;
  farFirstAttribute[0x15] = 0x04;  // 1024
  // The record is stored as number 62 and names 62 as its own base.
  auto selfExtension = RecordBuilder().extensionOf(62).fileName(5, u"z").bytes();
  auto overlong = RecordBuilder().fileName(5, u"w").bytes();
  overlong[0x38 + 0x18 + 0x40] = 255;  // the name would run past its attribute
  volumes.records[60] = notFile;
  volumes.records[61] = farFirstAttribute;
  volumes.records[62] = selfExtension;
  volumes.records[63] = overlong;
  // Record 63 is still reported, under the made-up name, because only its name failed.
  volumes.records[20] = RecordBuilder().fileName(5, u"survivor").bytes();
  volumes.coverUpTo(63);
  walk.run(reader);
  ASSERT_EQ(walk.reports.size(), 2u);
  EXPECT_EQ(walk.reports[0].name, "\\$### ID=63 ###");  // its only name did not fit
  EXPECT_EQ(walk.reports[1].name, "survivor");
}

// Ten named records, 20 to 29, with two kinds of trouble below the top.
TEST_F(ReaderTest, AFailedRequestLeavesOutOneRecordOnly) {
  for (std::int64_t n = 20; n < 30; ++n) volumes.records[n] = RecordBuilder().fileName(5, u"f").bytes();
  volumes.failing = {25};
  volumes.answerAbove = 22;  // a volume answering above the number asked for
  volumes.coverUpTo(29);
  walk.run(reader);
  std::vector<std::int32_t> numbers;
  for (const Report& r : walk.reports) numbers.push_back(r.num);
  // 25 is missing because its request fails, and 22 because the volume answers that request from
  // above. 23 still appears once, so the answer from above is not reported twice.
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{29, 28, 27, 26, 24, 23, 21, 20}));
}

// The failing number 100 is where the estimate ends, so the very first request fails. A single OK
// box is expected, with caption "error" and the errno number as its text. The count callback then
// gets 0, and record 40 is never reached.
TEST_F(ReaderTest, AFailedFirstRequestShowsTheErrorBoxAndCountsNothing) {
  volumes.records[40] = RecordBuilder().fileName(5, u"f").bytes();
  volumes.coverUpTo(100);
  volumes.failing = {100};
  walk.run(reader);
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].message.caption, "error");
  EXPECT_EQ(prompts.asked[0].message.text, std::to_string(EIO));
  EXPECT_EQ(prompts.asked[0].message.buttons, platform::Buttons::kOk);
  EXPECT_EQ(walk.counts, std::vector<std::int32_t>{0});
  EXPECT_TRUE(walk.reports.empty());
  EXPECT_EQ(volumes.alive, 0);
}

// Both failures happen before any callback. The unknown path sets `ENOENT`, and the volume-data
// error set afterwards replaces it with `EINVAL`. One open across the two runs, none left alive.
TEST_F(ReaderTest, AVolumeThatCannotBeReadCallsNoCallback) {
  walk.run(reader, "elsewhere");
  EXPECT_EQ(reader.lastError(), ENOENT);
  volumes.volumeDataError = EINVAL;
  walk.run(reader);
  EXPECT_EQ(reader.lastError(), EINVAL);
  EXPECT_TRUE(walk.counts.empty());
  EXPECT_TRUE(walk.reports.empty());
  EXPECT_EQ(volumes.opened, 1);
  EXPECT_EQ(volumes.alive, 0);
}

// Clearing `runMark` from inside the third report stops the walk with exactly three reports.
TEST_F(ReaderTest, ClearingRunMarkEndsTheWalkAfterTheCurrentRecord) {
  for (std::int64_t n = 20; n < 1000; ++n) volumes.records[n] = RecordBuilder().fileName(5, u"f").bytes();
  volumes.coverUpTo(999);
  walk.onReport = [&] {
    if (walk.reports.size() == 3) reader.runMark = false;
  };
  walk.run(reader);
  EXPECT_EQ(walk.reports.size(), 3u);
  EXPECT_EQ(volumes.alive, 0);
  walk.onReport = nullptr;
  walk.run(reader);  // the next walk starts afresh
  // 980 is every record from 20 to 999. The second walk reports them all, so it set `runMark`
  // again instead of keeping the cleared value.
  EXPECT_EQ(walk.reports.size(), 3u + 980u);
}

// With 4096-byte records the file-name attribute is pushed past byte 1024. It is still found, so
// the reader reads the whole record and not just the first kilobyte.
TEST_F(ReaderTest, ReadsRecordsLargerThan1024Bytes) {
  volumes.data.BytesPerFileRecordSegment = 4096;
  RecordBuilder big(false, 4096);
  big.standardInformation(9).raw(std::vector<std::uint8_t>{0x40, 0, 0, 0, 0x60, 0x03, 0, 0});  // 864-byte attribute
  // Fills the rest of the 864-byte attribute after its 8 header bytes, so the next attribute
  // starts right after it.
  std::vector<std::uint8_t> padding(0x360 - 8, 0);
  big.raw(padding).fileName(5, u"past the first kilobyte").residentData(10);
  volumes.records[16] = big.bytes();
  volumes.coverUpTo(16);
  walk.run(reader);
  ASSERT_EQ(walk.reports.size(), 1u);
  EXPECT_EQ(walk.reports[0], (Report{false, "past the first kilobyte", 16, 5, 10, 9}));
  EXPECT_FALSE(reader.FDefaultFileRecordSize);
}

// After one walk the reader keeps the volume fields it read. With 65536 bytes per cluster the bits
// come to 7, that is 128 sectors of 512 bytes. The records cover 0 to 15, so the count is 16 and
// the valid data length is 16 × 1024.
TEST_F(ReaderTest, KeepsTheVolumeFieldsOfTheLastWalk) {
  volumes.data.VolumeSerialNumber = 0x1234;
  volumes.data.BytesPerCluster = 65536;
  volumes.data.MftStartLcn = 4;
  volumes.coverUpTo(15);
  walk.run(reader);
  EXPECT_EQ(reader.FVolumeSerialNumber, 0x1234);
  EXPECT_EQ(reader.FSectorsPerClusterBits, 7);
  EXPECT_EQ(reader.FMftStartLcn, 4);
  EXPECT_EQ(reader.FMftValidDataLength, 16 * 1024);
  EXPECT_TRUE(reader.FDefaultFileRecordSize);
  EXPECT_EQ(reader.FRecordCount, 16);
  EXPECT_EQ(reader.FLastFileRecord.size(), 1024u);
  EXPECT_EQ(reader.Fbitmapsize, 0);
}

}  // namespace
}  // namespace tallowin::foldersize
