// Deleting, renaming, moving and the in-use test on real folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/linux/linux_file_system.h"
#include "platform/linux/posix_rename.h"
#include "platform/temp_folder.h"

namespace tallowin::platform {
namespace {

using testing::present;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// Each test gets a fresh TempFolder; a failed SetUp assertion skips the test body.
class FileOpsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.ok()); }
  TempFolder dir;
  LinuxFileSystem fs;
};

// Runs `hold` in a child process that keeps its locks until the parent has looked.
class LockingChild final {
 public:
  // The "ready" pipe carries the child's one-byte result of hold. The parent keeps the write end
  // of "done", so the child blocks reading it. Closing that end in the destructor gives the child
  // end-of-file, and the child exits, which drops its locks.
  explicit LockingChild(const std::function<bool()>& hold) {
    int ready[2], done[2];
    // Without both pipes no child is forked, m_pid stays -1 and locked() reports false.
    if (pipe(ready) != 0 || pipe(done) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      close(ready[0]);
      close(done[1]);
      const char ok = hold() ? 'y' : 'n';
      (void)!write(ready[1], &ok, 1);
      char c;
      (void)!read(done[0], &c, 1);
      // _exit ends the child without running exit handlers or flushing stdio buffers copied from
      // the parent.
      _exit(0);
    }
    close(ready[1]);
    close(done[0]);
    char c = 'n';
    // If the child dies before writing, read returns 0 and locked() stays false.
    m_locked = read(ready[0], &c, 1) == 1 && c == 'y';
    close(ready[0]);
    m_release = done[1];
  }
  ~LockingChild() {
    if (m_pid <= 0) return;
    close(m_release);
    // Reaping the child makes sure its locks are gone before the next check.
    waitpid(m_pid, nullptr, 0);
  }
  [[nodiscard]] bool locked() const { return m_locked; }

 private:
  pid_t m_pid = -1;
  int m_release = -1;
  bool m_locked = false;
};

TEST_F(FileOpsTest, InUseOnlyWhenLockedOrUnreadable) {
  const std::string file = dir / "a.txt";
  writeFile(file, "data");
  // A missing file, even one inside a missing folder, is not in use.
  EXPECT_FALSE(fs.isFileInUse(dir / "missing.txt"));
  EXPECT_FALSE(fs.isFileInUse(dir / "missing/deeper.txt"));
  EXPECT_FALSE(fs.isFileInUse(file));

  {  // fcntl record lock held by another process
    // POSIX record locks belong to a process and never conflict with the same process's locks, so
    // the lock is taken in a child.
    LockingChild child([&] {
      const int fd = open(file.c_str(), O_RDWR);
      struct flock lk{};
      // l_start and l_len are zero from the value-initialization, which locks the whole file.
      lk.l_type = F_WRLCK;
      lk.l_whence = SEEK_SET;
      return fd >= 0 && fcntl(fd, F_SETLK, &lk) == 0;
    });
    ASSERT_TRUE(child.locked());
    EXPECT_TRUE(fs.isFileInUse(file));
  }
  EXPECT_FALSE(fs.isFileInUse(file)) << "the lock ended with the child";

  {  // a shared read lock of another process counts too
    LockingChild child([&] {
      const int fd = open(file.c_str(), O_RDONLY);
      struct flock lk{};
      lk.l_type = F_RDLCK;
      lk.l_whence = SEEK_SET;
      // Only byte 2 is read-locked, and that is enough to count as in use.
      lk.l_start = 2;
      lk.l_len = 1;
      return fd >= 0 && fcntl(fd, F_SETLK, &lk) == 0;
    });
    ASSERT_TRUE(child.locked());
    EXPECT_TRUE(fs.isFileInUse(file));
  }

  // flock locks belong to the open file description, so a lock through a second open() of this
  // same process is still seen.
  for (const int kind : {LOCK_EX, LOCK_SH}) {  // flock through another descriptor
    const int fd = open(file.c_str(), O_RDONLY);
    ASSERT_EQ(flock(fd, kind), 0);
    EXPECT_TRUE(fs.isFileInUse(file)) << "flock kind " << kind;
    // Closing the only descriptor of that description releases the flock.
    close(fd);
    EXPECT_FALSE(fs.isFileInUse(file));
  }

  if (geteuid() != 0) {  // root reads anything
    // Mode 0 makes the file unreadable for a non-root owner, and that also counts as in use.
    chmod(file.c_str(), 0);
    EXPECT_TRUE(fs.isFileInUse(file));
  }
}

TEST_F(FileOpsTest, RenameNeverReplaces) {
  writeFile(dir / "a", "A");
  writeFile(dir / "b", "B");
  // An existing target is refused, even when it is the source itself.
  EXPECT_EQ(fs.renameNoReplace(dir / "a", dir / "b"), MoveResult::kTargetExists);
  EXPECT_EQ(fs.renameNoReplace(dir / "a", dir / "a"), MoveResult::kTargetExists);
  // linkThenUnlink returns an errno value: EEXIST when the target exists and 0 on success.
  EXPECT_EQ(posix::linkThenUnlink(dir / "a", dir / "b"), EEXIST);
  EXPECT_EQ(readFile(dir / "a"), "A");
  EXPECT_EQ(readFile(dir / "b"), "B");

  // Names differ by case, so "A" is a new target.
  EXPECT_EQ(fs.renameNoReplace(dir / "a", dir / "A"), MoveResult::kMoved) << "case matters";
  EXPECT_FALSE(present(dir / "a"));
  EXPECT_EQ(readFile(dir / "A"), "A");
  EXPECT_EQ(posix::linkThenUnlink(dir / "A", dir / "c"), 0);
  EXPECT_FALSE(present(dir / "A"));
  EXPECT_EQ(readFile(dir / "c"), "A");

  // A missing source and a missing target folder both give kFailed, and the source is left in
  // place.
  EXPECT_EQ(fs.renameNoReplace(dir / "gone", dir / "d"), MoveResult::kFailed);
  EXPECT_EQ(fs.renameNoReplace(dir / "c", dir / "no/such/folder/d"), MoveResult::kFailed);
  EXPECT_EQ(readFile(dir / "c"), "A");
}

TEST_F(FileOpsTest, RemoveFileAndFolder) {
  writeFile(dir / "x", "1");
  mkdir((dir / "sub").c_str(), 0755);
  writeFile(dir / "sub/y", "2");
  // removeFile refuses a folder, and removeFolder refuses one that is not empty.
  EXPECT_FALSE(fs.removeFile(dir / "sub")) << "a folder is not a file";
  EXPECT_FALSE(fs.removeFolder(dir / "sub")) << "not empty";
  EXPECT_TRUE(fs.removeFile(dir / "x"));
  EXPECT_FALSE(fs.removeFile(dir / "x"));
  EXPECT_TRUE(fs.removeFile(dir / "sub/y"));
  // A trailing slash on the folder is accepted.
  EXPECT_TRUE(fs.removeFolder(dir / "sub/"));
  EXPECT_FALSE(present(dir / "sub"));
}

TEST_F(FileOpsTest, MoveCreatesFoldersAndNeverReplaces) {
  writeFile(dir / "x.txt", "X");
  writeFile(dir / "y.txt", "Y");
  // The missing folders T, A and B are made on the way.
  EXPECT_EQ(fs.moveFile(dir / "x.txt", dir / "T/A/B/x.txt"), MoveResult::kMoved);
  EXPECT_EQ(readFile(dir / "T/A/B/x.txt"), "X");
  EXPECT_FALSE(present(dir / "x.txt"));

  EXPECT_EQ(fs.moveFile(dir / "y.txt", dir / "T/A/B/x.txt"), MoveResult::kTargetExists);
  EXPECT_EQ(readFile(dir / "y.txt"), "Y");
  EXPECT_EQ(readFile(dir / "T/A/B/x.txt"), "X");

  writeFile(dir / "file", "");
  // The folder cannot be made under a regular file, and y.txt stays where it was.
  EXPECT_EQ(fs.moveFile(dir / "y.txt", dir / "file/sub/y.txt"), MoveResult::kFailed)
      << "a file stands where a folder is needed";
  EXPECT_EQ(fs.moveFile(dir / "none.txt", dir / "T/none.txt"), MoveResult::kFailed);
  EXPECT_EQ(readFile(dir / "y.txt"), "Y");
}

}  // namespace
}  // namespace tallowin::platform
