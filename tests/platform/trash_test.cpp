// The freedesktop Trash on real folders, with a test XDG_DATA_HOME.
#include "platform/linux/linux_trash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/linux/linux_file_system.h"
#include "platform/temp_folder.h"

namespace tallowin::platform {
namespace {

using ::testing::MatchesRegex;
using testing::namesIn;
using testing::present;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// Points XDG_DATA_HOME somewhere for one test and puts the old value back.
class DataHome final {
 public:
  explicit DataHome(const std::string& path) {
    // Saved before overwriting. If the variable was unset, m_old stays empty and the destructor
    // unsets it rather than setting an empty value.
    if (const char* old = std::getenv("XDG_DATA_HOME")) m_old = old;
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~DataHome() {
    if (m_old) setenv("XDG_DATA_HOME", m_old->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }

 private:
  std::optional<std::string> m_old;
};

class TrashTest : public ::testing::Test {
 protected:
  // Ends a test early when mkdtemp failed, before any path built on the empty folder name is used.
  void SetUp() override { ASSERT_TRUE(dir.ok()); }
  TempFolder dir;
  LinuxFileSystem fs;
};

TEST_F(TrashTest, HomeTrashGetsFileAndInfoInAMissingDataFolder) {
  // The data folder does not exist yet, so moving to the trash must create every folder down to
  // Trash/files and Trash/info.
  const DataHome home(dir / "no/data/yet");
  mkdir((dir / "docs").c_str(), 0755);
  // A space, a percent sign and a non-ASCII letter test both the stored file name, which is kept
  // as is, and the encoded Path= line.
  const std::string file = dir / "docs/a b%ü.txt";
  writeFile(file, "first");
  ASSERT_TRUE(fs.moveToTrash(file));
  EXPECT_FALSE(present(file));
  const std::string trash = dir / "no/data/yet/Trash";
  EXPECT_EQ(readFile(trash + "/files/a b%ü.txt"), "first");
  // Path= is the absolute source, percent-encoded as UTF-8 bytes (space %20, % %25, ü %C3%BC).
  // DeletionDate is YYYY-MM-DDThh:mm:ss with no zone.
  EXPECT_THAT(readFile(trash + "/info/a b%ü.txt.trashinfo"),
              MatchesRegex("\\[Trash Info\\]\nPath=" + dir.path() +
                           "/docs/a%20b%25%C3%BC.txt\nDeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T"
                           "[0-9]{2}:[0-9]{2}:[0-9]{2}\n"));

  writeFile(file, "second");  // the same name again takes the next free one
  ASSERT_TRUE(fs.moveToTrash(file));
  // The number goes before the extension, so "a b%ü.txt" becomes "a b%ü.2.txt".
  EXPECT_EQ(readFile(trash + "/files/a b%ü.2.txt"), "second");
  // namesIn sorts, and '2' sorts before 't', so the numbered entry comes first.
  EXPECT_EQ(namesIn(trash + "/info"),
            (std::vector<std::string>{"a b%ü.2.txt.trashinfo", "a b%ü.txt.trashinfo"}));
}

TEST_F(TrashTest, FailureLeavesNoTrashInfo) {
  const DataHome home(dir / "data");
  EXPECT_FALSE(fs.moveToTrash(dir / "missing.txt"));
  // A source that vanished fails inside trashInto itself. The checks below pass whether the info
  // and files folders are empty or were never made.
  EXPECT_FALSE(posix::trashInto(dir / "data/Trash", dir / "vanished.txt", dir / "vanished.txt"));
  EXPECT_TRUE(namesIn(dir / "data/Trash/info").empty());
  EXPECT_TRUE(namesIn(dir / "data/Trash/files").empty());
}

TEST_F(TrashTest, StaleFileInTrashIsNeverReplaced) {
  const DataHome home(dir / "data");
  mkdir((dir / "data").c_str(), 0700);
  mkdir((dir / "data/Trash").c_str(), 0700);
  mkdir((dir / "data/Trash/files").c_str(), 0700);
  // A file in files/ with no info entry still holds its name, so the new file takes x.2.txt and
  // the old file is left untouched.
  writeFile(dir / "data/Trash/files/x.txt", "old, without info");
  writeFile(dir / "x.txt", "new");
  ASSERT_TRUE(fs.moveToTrash(dir / "x.txt"));
  EXPECT_EQ(readFile(dir / "data/Trash/files/x.txt"), "old, without info");
  EXPECT_EQ(readFile(dir / "data/Trash/files/x.2.txt"), "new");
  EXPECT_EQ(namesIn(dir / "data/Trash/info"), std::vector<std::string>{"x.2.txt.trashinfo"});
}

TEST_F(TrashTest, TopdirTrashRules) {
  const uid_t uid = getuid();
  const std::string own = "/.Trash-" + std::to_string(uid);
  // With no .Trash at the top, the per-user .Trash-uid folder is made there with mode 0700.
  EXPECT_EQ(posix::topdirTrash(dir.path(), uid), dir.path() + own) << "no .Trash: own folder";
  struct stat st;
  ASSERT_EQ(lstat((dir.path() + own).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // mkdir's mode is cut by the umask, so chmod sets the exact bits.
  mkdir((dir / ".Trash").c_str(), 0777);  // not sticky: not to be used
  chmod((dir / ".Trash").c_str(), 0777);
  EXPECT_EQ(posix::topdirTrash(dir.path(), uid), dir.path() + own);
  // With the sticky bit set, .Trash is accepted and the per-user folder inside it, named by the
  // bare uid, is used.
  chmod((dir / ".Trash").c_str(), 01777);
  EXPECT_EQ(posix::topdirTrash(dir.path(), uid), dir / ".Trash/" + std::to_string(uid));

  TempFolder other;
  mkdir((other / "real").c_str(), 0777);
  chmod((other / "real").c_str(), 01777);
  // A .Trash that is a symlink is refused even when its target is sticky, so the fallback
  // .Trash-uid is used.
  ASSERT_EQ(symlink("real", (other / ".Trash").c_str()), 0);
  EXPECT_EQ(posix::topdirTrash(other.path(), uid), other.path() + own) << "a linked .Trash";
}

TEST(TrashEncodingTest, PercentEncodesAllButUnreservedAndSlash) {
  // Letters, digits, - . _ ~ ! * ' ( ) and / pass through unchanged. Everything else, including
  // each UTF-8 byte of ü, becomes %XX in upper-case hex.
  EXPECT_EQ(posix::trashPathEncode("/a b/ü%#?&=+~x.y_z-(1)!*'"),
            "/a%20b/%C3%BC%25%23%3F%26%3D%2B~x.y_z-(1)!*'");
}

// A file on another file system than the data folder goes to that file system's trash.
TEST_F(TrashTest, OtherFileSystemUsesItsTopdirTrash) {
  const DataHome home(dir / "data");
  TempFolder shm("/dev/shm");
  // The test needs a second file system. When /dev/shm cannot take a folder or shares a device
  // with the temp folder, there is nothing to show.
  if (!shm.ok() || testing::deviceOf(shm.path()) == testing::deviceOf(dir.path()))
    GTEST_SKIP() << "needs /dev/shm on its own file system";
  // mountTop goes from the folder up to the top of the mount that holds that device, which is
  // /dev/shm here.
  const std::string top = posix::mountTop(shm.path(), testing::deviceOf(shm.path()));
  ASSERT_EQ(top, "/dev/shm");
  const std::string leaf = "tallowin-trash-" + std::to_string(getpid()) + ".txt";
  writeFile(shm / leaf, "tmpfs");
  ASSERT_TRUE(fs.moveToTrash(shm / leaf));
  EXPECT_FALSE(present(shm / leaf));
  const std::string trash = top + "/.Trash-" + std::to_string(getuid());
  EXPECT_EQ(readFile(trash + "/files/" + leaf), "tmpfs");
  const std::string info = readFile(trash + "/info/" + leaf + ".trashinfo");
  // In a top-directory trash, Path= is relative to the mount top: substr(top.size() + 1) drops
  // "/dev/shm/".
  EXPECT_NE(info.find("\nPath=" + shm.path().substr(top.size() + 1) + "/" + leaf + "\n"),
            std::string::npos)
      << info;
  // The file must not also land in the home trash under the test data folder.
  EXPECT_FALSE(present(dir / "data/Trash/files/" + leaf));
  // The trash at /dev/shm lies outside both TempFolders and outlives them, so it is removed by
  // hand. rmdir leaves any folder that still holds other files.
  unlink((trash + "/files/" + leaf).c_str());
  unlink((trash + "/info/" + leaf + ".trashinfo").c_str());
  rmdir((trash + "/files").c_str());
  rmdir((trash + "/info").c_str());
  rmdir(trash.c_str());
}

}  // namespace
}  // namespace tallowin::platform
