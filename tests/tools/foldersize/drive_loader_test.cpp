// Loading a drive into its folder table: sums per folder, child lists, rolled-up
// sizes, the progress percent, and a table that grows with folders only.

#include <gtest/gtest.h>

#include "platform/fake/fake_prompts.h"
#include "tools/foldersize/drive_loader.h"
#include "tools/foldersize/fake_volume.h"
#include "tools/foldersize/folder_rows.h"

namespace tallowin::foldersize {
namespace {

using testing::FakeVolumes;
using testing::RecordBuilder;

constexpr std::int64_t kMiB = 1 << 20;

class DummyLister final : public platform::StatLister {
 public:
  std::unique_ptr<platform::StatListing> list(const std::string&) override { return nullptr; }
  bool stat(const std::string&, platform::StatEntry&) override { return false; }
  std::int64_t usedEntries(const std::string&) override { return 0; }
};

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    volumes.addSystemRecords();
    drive.source = "vol";
  }
  void folder(std::int64_t n, std::int64_t parent, const std::u16string& name) {
    volumes.records[n] = RecordBuilder(true).fileName(std::uint64_t(parent), name).bytes();
  }
  void file(std::int64_t n, std::int64_t parent, std::int64_t size) {
    volumes.records[n] = RecordBuilder().fileName(std::uint64_t(parent), u"f").nonResidentData(size).bytes();
  }
  int load() {
    volumes.coverUpTo(volumes.records.rbegin()->first);
    return loader.load(drive, [&] { percents.push_back(drive.loadProgress); });
  }

  FakeVolumes volumes;
  DummyLister lister;
  TUSNReader reader{volumes, nullptr};
  FolderWalkReader walker{lister};
  DriveLoader loader{reader, walker};
  TDriverRecord drive;
  std::vector<int> percents;
};

TEST_F(LoaderTest, SumsFilesIntoFoldersAndRollsThemUp) {
  folder(20, 5, u"Photos");
  folder(30, 20, u"2023");
  for (std::int64_t n : {21, 22, 23}) file(n, 20, kMiB);  // 3 MiB directly in Photos
  file(31, 30, 2 * kMiB);
  file(40, 5, 100);                                        // in the root
  folder(50, 7, u"below a system folder");                 // not below the root
  file(51, 50, 999);
  // A file listed before its folder: the walk goes from high numbers down.
  file(60, 70, 10);
  folder(70, 5, u"Late");

  EXPECT_EQ(load(), 0);
  const FolderTable& t = drive.folderArr;
  EXPECT_EQ(drive.loadProgress, kLoaded);
  EXPECT_EQ(t.rolledUpSize(20), 5 * kMiB);
  EXPECT_EQ(t.rolledUpSize(30), 2 * kMiB);
  EXPECT_EQ(t.rolledUpSize(70), 10);
  EXPECT_EQ(drive.totalSize, 5 * kMiB + 100 + 10);
  EXPECT_EQ(t.find(5)->childrenFolder, (std::vector<std::int64_t>{20, 70}));
  EXPECT_EQ(t.find(20)->FolderName, "Photos");
  EXPECT_EQ(t.find(20)->ParentNUm, 5);
  EXPECT_TRUE(hasChildFolders(t, 20));
  EXPECT_FALSE(hasChildFolders(t, 30)) << "a folder with files only cannot be expanded";
}

TEST_F(LoaderTest, TheTableGrowsWithFoldersNotFiles) {
  folder(20, 5, u"only folder");
  for (std::int64_t n = 1000; n < 21000; ++n) file(n, 20, 1);
  load();
  EXPECT_EQ(drive.folderArr.size(), 3u);  // entry 0, the root and the folder
  EXPECT_EQ(drive.totalSize, 20000);
}

TEST_F(LoaderTest, ProgressRisesAsTheFolderNumbersFall) {
  for (std::int64_t n = 99; n >= 20; n -= 10) folder(n, 5, u"d");
  load();
  // Count 100: folders 99, 89, ... 29 give 1, 11, ... 71 percent; the end is -1.
  EXPECT_EQ(percents, (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71}));
  EXPECT_EQ(loadPercent(100, 50), 50);
  EXPECT_EQ(loadPercent(8, 7), 12);   // 12.5 rounds to even
  EXPECT_EQ(loadPercent(8, 5), 38);   // 37.5 rounds to even
  EXPECT_EQ(loadPercent(0, 5), 0);
  EXPECT_EQ(loadPercent(10, 50), 0);  // numbers above the count stay at 0
}

TEST_F(LoaderTest, AVolumeThatCannotBeReadEndsLoadedAndEmpty) {
  drive.source = "nowhere";
  drive.totalSize = 12345;
  EXPECT_EQ(loader.load(drive), ENOENT);
  EXPECT_EQ(drive.loadProgress, kLoaded);
  EXPECT_EQ(drive.totalSize, 0);
  EXPECT_FALSE(hasChildFolders(drive.folderArr, kRootFolder));
}

TEST_F(LoaderTest, StopEndsTheLoadWithWhatWasRead) {
  for (std::int64_t n = 100; n < 200; ++n) folder(n, 5, u"d");
  volumes.coverUpTo(199);
  int calls = 0;
  loader.load(drive, [&] {
    if (++calls == 5) loader.stop();
  });
  EXPECT_EQ(drive.loadProgress, kLoaded);
  // Percents step by halves here; the fifth change comes with folder 190.
  EXPECT_EQ(drive.folderArr.find(5)->childrenFolder.size(), 10u);
}

TEST(FolderTable, ParentLoopsAndSelfParentsNeverHang) {
  FolderTable t;
  t.grow(5);
  t.grow(20) = {"a", 21, 0, 1, {}};
  t.grow(21) = {"b", 20, 0, 2, {}};  // a loop between 20 and 21
  t.grow(22) = {"c", 22, 0, 4, {}};  // its own parent
  t.grow(5).ParentNUm = 23;          // a root that claims a parent
  t.grow(23) = {"d", 5, 0, 8, {}};
  t.buildChildLists();
  EXPECT_EQ(t.rolledUpSize(5), 8);
  EXPECT_GE(t.rolledUpSize(20), 3);  // ends, whatever it adds up
  EXPECT_EQ(t.rolledUpSize(22), 4);
  EXPECT_EQ(t.rolledUpSize(99), 0);
  EXPECT_EQ(addSizes(INT64_MAX - 1, 5), INT64_MAX);
  EXPECT_EQ(addSizes(7, -3), 7);
}

}  // namespace
}  // namespace tallowin::foldersize
