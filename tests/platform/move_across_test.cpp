// Moves between two file systems: /dev/shm (tmpfs) and /tmp. Skipped where they are one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_move.h"
#include "platform/temp_folder.h"

namespace tallowin::platform {
namespace {

using testing::namesIn;
using testing::present;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// Fixture for moves from /tmp into /dev/shm; fs is the file system under test, and each test moves
// into shm/target, which SetUp creates.
class MoveAcrossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The /tmp folder is required, but a missing /dev/shm, or one on the same device as /tmp,
    // skips the test, since these tests are about moves between two file systems.
    ASSERT_TRUE(tmp.ok());
    if (!shm.ok() || testing::deviceOf(shm.path()) == testing::deviceOf(tmp.path()))
      GTEST_SKIP() << "needs /dev/shm and /tmp on different file systems";
    mkdir((shm / "target").c_str(), 0755);
  }
  // The target folder holds exactly `names` (no copy or temporary name left behind).
  void expectTargetHolds(const std::vector<std::string>& names) {
    EXPECT_EQ(namesIn(shm / "target"), names);
  }
  TempFolder tmp{"/tmp"};
  TempFolder shm{"/dev/shm"};
  LinuxFileSystem fs;
};

TEST_F(MoveAcrossTest, CopiesDataModeAndTimesThenRemovesSource) {
  const std::string from = tmp / "photo.jpg";
  std::string content(3 << 20, '\0');
  // Each byte mixes its index with its 4096-byte block number, so a dropped, repeated or reordered
  // block shows: byte 1 holds 7, byte 4097 holds (28679 + 1) & 0xFF = 8.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = char(i * 7 + i / 4096);
  writeFile(from, content);
  chmod(from.c_str(), 0640);
  // times[0] is the access time and times[1] the modification time; only the latter is checked
  // below, down to its 500 ns.
  const struct timespec times[2] = {{1000000000, 0}, {1234567890, 500}};
  ASSERT_EQ(utimensat(AT_FDCWD, from.c_str(), times, 0), 0);

  // target/deeper does not exist yet, so the move must create the missing folder on the way.
  ASSERT_EQ(fs.moveFile(from, shm / "target/deeper/photo.jpg"), MoveResult::kMoved);
  EXPECT_FALSE(present(from));
  EXPECT_EQ(readFile(shm / "target/deeper/photo.jpg"), content);
  struct stat st;
  ASSERT_EQ(stat((shm / "target/deeper/photo.jpg").c_str(), &st), 0);
  // Masking with 07777 compares the permission and set-id bits only, not the file type.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
  EXPECT_EQ(st.st_mtim.tv_nsec, 500);
  // Only the final name may remain; no temporary copy may be left beside it.
  EXPECT_EQ(namesIn(shm / "target/deeper"), std::vector<std::string>{"photo.jpg"});
}

// moveFile tests the target first; copyAcross is what runs after that test, so a
// target that exists when it starts is one that appeared in between.
TEST_F(MoveAcrossTest, TargetAppearingAfterTheCheckIsKept) {
  writeFile(tmp / "a.txt", "mine");
  writeFile(shm / "target/a.txt", "theirs");
  EXPECT_EQ(posix::copyAcross(tmp / "a.txt", shm / "target/a.txt"), MoveResult::kTargetExists);
  EXPECT_EQ(readFile(tmp / "a.txt"), "mine");
  EXPECT_EQ(readFile(shm / "target/a.txt"), "theirs");
  expectTargetHolds({"a.txt"});
  // moveFile itself refuses the same pair at its own check, before any copy.
  EXPECT_EQ(fs.moveFile(tmp / "a.txt", shm / "target/a.txt"), MoveResult::kTargetExists);
}

TEST_F(MoveAcrossTest, WriteFailureHalfWayLeavesSourceAndNoPartialCopy) {
  const std::string from = tmp / "big.bin";
  writeFile(from, std::string(1 << 20, 'z'));
  // The file size limit and the ignored signal are set in a child, so the test process keeps its
  // own limits.
  const pid_t pid = fork();
  if (pid == 0) {
    // The file size limit binds root too: writes past 64 KiB fail with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit{65536, 65536};
    setrlimit(RLIMIT_FSIZE, &limit);
    LinuxFileSystem childFs;
    // The child's only result is its exit status, 0 meaning kFailed; _exit leaves without running
    // the exit handlers it copied from the parent.
    _exit(childFs.moveFile(from, shm / "target/big.bin") == MoveResult::kFailed ? 0 : 1);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  // A child that crashed fails WIFEXITED, so a crash also counts as a wrong result.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the move must report failure";
  EXPECT_EQ(readFile(from), std::string(1 << 20, 'z'));
  expectTargetHolds({});
}

TEST_F(MoveAcrossTest, SpecialFilesAreNotCopied) {
  ASSERT_EQ(mkfifo((tmp / "pipe").c_str(), 0600), 0);
  // The pipe is refused with kFailed; it stays where it was and nothing appears in the target.
  EXPECT_EQ(fs.moveFile(tmp / "pipe", shm / "target/pipe"), MoveResult::kFailed);
  EXPECT_TRUE(present(tmp / "pipe"));
  expectTargetHolds({});
}

TEST_F(MoveAcrossTest, SourceThatCannotBeRemovedKeepsOnlyTheOriginal) {
  const std::string from = tmp / "fixed.txt";
  writeFile(from, "keep");
  // The descriptor stays open so the flag can be cleared again after the move.
  const int fd = open(from.c_str(), O_RDONLY);
  int flags = 0;
  // The comma expression sets the bit only when reading the flags worked; setting them needs a
  // file system and privileges that allow immutable files, otherwise the test is skipped.
  const bool immutable = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (!immutable) {
    close(fd);
    GTEST_SKIP() << "cannot make a file immutable here";
  }
  const MoveResult result = fs.moveFile(from, shm / "target/fixed.txt");
  // The flag is cleared before any check, so the file can be removed afterwards whatever the
  // checks find.
  flags &= ~FS_IMMUTABLE_FL;
  ioctl(fd, FS_IOC_SETFLAGS, &flags);
  close(fd);
  // The source cannot be unlinked, so the move fails, and the copy made before the unlink must be
  // gone, leaving only the original.
  EXPECT_EQ(result, MoveResult::kFailed);
  EXPECT_EQ(readFile(from), "keep");
  expectTargetHolds({});
}

}  // namespace
}  // namespace tallowin::platform
