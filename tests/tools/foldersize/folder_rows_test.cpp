// Rows made on expansion, their paths, and the share column's bar and text.

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "tools/foldersize/folder_rows.h"
#include "tools/foldersize/share_bar.h"

namespace tallowin::foldersize {
namespace {

// Root 5 owns 1 byte; "small" and "big" sit below it and "inner" below "small". The fields are
// name, parent number, a zero, own size and child list. The child lists are filled from the parent
// numbers, so that step comes after every grow.
FolderTable sampleTable() {
  FolderTable t;
  t.grow(5).FolderSize = 1;
  t.grow(20) = {"small", 5, 0, 10, {}};
  t.grow(21) = {"big", 5, 0, 5000, {}};
  t.grow(22) = {"inner", 20, 0, 7, {}};
  t.buildChildLists();
  return t;
}

TEST(FolderRows, ChildFoldersAndListedFilesLargestFirst) {
  platform::FakeFileSystem fs;
  fs.addFile("/mnt/win/readme.txt", std::string(100, 'x'));
  fs.addFile("/mnt/win/.hidden", std::string(17, 'x'));
  fs.addFolder("/mnt/win/small");
  // The table gives the child folders of 5 and the listing of "/mnt/win/" gives the files; the
  // folder "small", also found on disk, adds no second row, so four rows result.
  const auto rows = childRows(sampleTable(), 5, "/mnt/win/", fs);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].FolderName, "big");
  EXPECT_EQ(rows[0].FolderNum, 21);
  EXPECT_FALSE(rows[0].isFile);
  EXPECT_EQ(rows[1].FolderName, "readme.txt");
  // A file row has no table entry, so its number is 0.
  EXPECT_EQ(rows[1].FolderNum, 0);
  EXPECT_TRUE(rows[1].isFile);
  EXPECT_EQ(rows[1].FolderSize, 100);
  // 17 bytes both: the folder, listed first, stays first.
  EXPECT_EQ(rows[2].FolderName, "small");
  EXPECT_EQ(rows[2].FolderSize, 17) << "rolled up: 10 of its own and 7 below";
  EXPECT_EQ(rows[3].FolderName, ".hidden");
  for (const TMyRec& r : rows) EXPECT_TRUE(r.Color >= 0 && r.Color <= 0xFFFFFE);
}

TEST(FolderRows, AFolderThatCannotBeListedShowsOnlyItsChildFolders) {
  platform::FakeFileSystem fs;
  fs.addFile("/mnt/win/readme.txt", "x");
  // Both spellings of the path fail to list, leaving only the two child folders from the table.
  fs.failList.insert("/mnt/win/");
  fs.failList.insert("/mnt/win");
  EXPECT_EQ(childRows(sampleTable(), 5, "/mnt/win/", fs).size(), 2u);
  EXPECT_EQ(childRows(sampleTable(), 5, "", fs).size(), 2u);  // an image: nothing on disk
  // A folder number missing from the table gives no rows, even though the disk has files there.
  EXPECT_TRUE(childRows(sampleTable(), 99, "/mnt/win/", fs).empty());
}

TEST(FolderRows, PathsFollowTheRowsFromTheTop) {
  TDriverRecord root, mounted, image;
  root.mountPoint = "/";
  mounted.mountPoint = "/media/ann/Windows Disk";
  // The top row's path is the mount point with one "/" added, except that "/" stays as it is and
  // an image gives "".
  const std::string top = topRowPath(mounted);
  EXPECT_EQ(topRowPath(root), "/");
  EXPECT_EQ(top, "/media/ann/Windows Disk/");
  EXPECT_EQ(topRowPath(image), "");
  // A child folder's path is its parent's plus its name and "/", a file's has no trailing slash,
  // and an empty parent path stays empty.
  const std::string folder = childRowPath(top, {"Users", 30, 0, false, 0});
  EXPECT_EQ(folder, "/media/ann/Windows Disk/Users/");
  EXPECT_EQ(childRowPath(folder, {"a.txt", 0, 0, true, 0}), "/media/ann/Windows Disk/Users/a.txt");
  EXPECT_EQ(childRowPath(topRowPath(root), {"home", 30, 0, false, 0}), "/home/");
  EXPECT_EQ(childRowPath("", {"home", 30, 0, false, 0}), "");
}

TEST(ShareBar, LengthAndText) {
  struct Case {
    std::int64_t size, total;
    int width, zoom;
    int length;
    const char* text;
  };
  // Bar length is size/total of width times zoom, rounded half to even: 50/100 of 168 is 84 px,
  // times zoom 3 is 252, and 1/2 of 5 is 2.5, giving 2. A nonzero total gives at least 1 px, even
  // for size 0; a zero total gives none.
  const Case cases[] = {
      {50, 100, 168, 1, 84, "50.00%"},
      {50, 100, 168, 3, 252, "50.00%"},  // zoom only stretches the bar
      {1, 1000000, 168, 1, 1, "0.01%"},  // rounds to nothing: at least 1 px, 0.01
      {0, 1000000, 168, 1, 1, "0.00%"},
      {1, 2, 5, 1, 2, "50.00%"},          // 2.5 px rounds to even
      {3, 2, 5, 1, 8, "150.00%"},         // 7.5 px rounds to even
      {7, 0, 168, 1, 0, "0.00%"},         // no total: no bar, 0.00
      {1, 3, 100, 1, 33, "33.33%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(barLength(c.size, c.total, c.width, c.zoom), c.length) << c.size << "/" << c.total;
    EXPECT_EQ(shareText(c.size, c.total, '.'), c.text) << c.size << "/" << c.total;
  }
  // The third argument is the decimal separator used in the percent text.
  EXPECT_EQ(shareText(1, 3, ','), "33,33%");
}

}  // namespace
}  // namespace tallowin::foldersize
