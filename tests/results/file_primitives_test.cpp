/*
 * Tests the low-level file actions on a fake file system and a fake process. solveFiles takes a
 * source, a target, an operation code and a flag. For FO_DELETE the flag chooses the trash over
 * removal for good, and FO_MOVE moves to the target. It returns true only when the action took
 * place and yields to the process once per success. A file in use is refused before anything is
 * done, and renameFile refuses a taken target.
 */
#include "results/file_primitives.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_process.h"

namespace tallowin::results {
namespace {

class FilePrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.addFile("/d/a.txt", "A");
    // This file at /t/a.txt blocks the first move below.
    fs.addFile("/t/a.txt", "other");
  }
  platform::FakeFileSystem fs;
  platform::FakeProcess process;
};

TEST_F(FilePrimitivesTest, DeleteForGoodOrToTrash) {
  fs.addFile("/d/b.txt", "B");
  EXPECT_TRUE(solveFiles(fs, process, "/d/a.txt", "", FO_DELETE, false));
  EXPECT_FALSE(fs.exists("/d/a.txt"));
  EXPECT_TRUE(fs.trashed.empty());
  EXPECT_TRUE(solveFiles(fs, process, "/d/b.txt", "", FO_DELETE, true));
  EXPECT_EQ(fs.trashed, std::vector<std::string>{"/d/b.txt"});
  // One yield for each successful action.
  EXPECT_EQ(process.yields, 2);
}

TEST_F(FilePrimitivesTest, FileInUseIsLeftAloneWithoutAYield) {
  fs.inUse.insert("/d/a.txt");
  for (const bool undo : {false, true})
    EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "", FO_DELETE, undo));
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "/t/new/a.txt", FO_MOVE, true));
  EXPECT_TRUE(fs.exists("/d/a.txt"));
  // Refused in-use files cause no yield.
  EXPECT_EQ(process.yields, 0);
}

TEST_F(FilePrimitivesTest, MoveCreatesFoldersAndNeverReplaces) {
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "/t/a.txt", FO_MOVE, true));
  EXPECT_EQ(fs.find("/t/a.txt")->content, "other");
  EXPECT_TRUE(fs.exists("/d/a.txt"));
  // The missing folders /t/A/B are created on the way.
  EXPECT_TRUE(solveFiles(fs, process, "/d/a.txt", "/t/A/B/a.txt", FO_MOVE, true));
  EXPECT_EQ(fs.find("/t/A/B/a.txt")->content, "A");
  EXPECT_FALSE(fs.exists("/d/a.txt"));
}

TEST_F(FilePrimitivesTest, FailuresReportFalseAndKeepTheFile) {
  fs.failRemove.insert("/d/a.txt");
  fs.failTrash.insert("/d/a.txt");
  fs.failMove.insert("/d/a.txt");
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "", FO_DELETE, false));
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "", FO_DELETE, true));
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "/t/b.txt", FO_MOVE, true));
  EXPECT_FALSE(solveFiles(fs, process, "/d/a.txt", "", 2, true)) << "unknown operation";
  // A missing source fails as well.
  EXPECT_FALSE(solveFiles(fs, process, "/d/missing.txt", "", FO_DELETE, false));
  EXPECT_TRUE(fs.exists("/d/a.txt"));
  EXPECT_FALSE(fs.exists("/t/b.txt"));
}

TEST_F(FilePrimitivesTest, ExistsInAndRename) {
  EXPECT_TRUE(fileExistsIn(fs, "/d/", "a.txt"));
  EXPECT_TRUE(fileExistsIn(fs, "/d", "a.txt"));
  EXPECT_FALSE(fileExistsIn(fs, "/d/", "A.txt")) << "case matters";
  EXPECT_TRUE(fileExistsIn(fs, "/d/", "")) << "the folder itself";
  fs.addFile("/d/b.txt", "B");
  // A taken target is refused and its content kept.
  EXPECT_FALSE(renameFile(fs, "/d/a.txt", "/d/b.txt"));
  EXPECT_EQ(fs.find("/d/b.txt")->content, "B");
  EXPECT_TRUE(renameFile(fs, "/d/a.txt", "/d/A.txt"));
  EXPECT_FALSE(fs.exists("/d/a.txt"));
  // The source is gone after the previous rename, so this one fails.
  EXPECT_FALSE(renameFile(fs, "/d/a.txt", "/d/c.txt"));
}

}  // namespace
}  // namespace tallowin::results
