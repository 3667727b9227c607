// Listings of the real file system: attributes, sizes, links and pseudo file systems.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/dos_time.h"
#include "platform/linux/linux_file_system.h"

namespace tallowin::platform {
namespace {

namespace fsys = std::filesystem;

class LinuxListingTest : public ::testing::Test {
 protected:
  // The process id in the name keeps parallel runs apart.
  fsys::path root = fsys::temp_directory_path() / ("listing-" + std::to_string(::getpid()));
  LinuxFileSystem fs;

  void SetUp() override {
    // Clears anything left by an earlier run under the same process id.
    fsys::remove_all(root);
    fsys::create_directories(root / "sub");
  }
  void TearDown() override { fsys::remove_all(root); }

  std::map<std::string, DirEntry> listAll() {
    std::map<std::string, DirEntry> out;
    auto listing = fs.list(root.string() + "/");
    DirEntry e;
    while (listing && listing->next(e)) out[e.name] = e;
    return out;
  }
};

TEST_F(LinuxListingTest, ReportsAttributesSizesAndTimes) {
  std::ofstream(root / "plain") << "12345";
  std::ofstream(root / ".hidden") << "x";
  std::ofstream(root / "readonly") << "x";
  fsys::permissions(root / "readonly", fsys::perms::owner_read);
  ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
  fsys::create_symlink(root / "plain", root / "link");
  fsys::create_directory_symlink(root / "sub", root / "dirlink");
  // A fixed time in seconds, expected back as dosTimeFromUnix(when).
  const std::time_t when = 1'700'000'000;
  struct timespec times[2] = {{when, 0}, {when, 0}};
  // Sets both the access and modification times of "plain".
  utimensat(AT_FDCWD, (root / "plain").c_str(), times, 0);

  const auto entries = listAll();
  // The listing includes the "." entry.
  EXPECT_EQ(entries.count("."), 1u);
  // Symbolic links are left out, whether they point to a file or a folder.
  EXPECT_EQ(entries.count("link"), 0u);
  EXPECT_EQ(entries.count("dirlink"), 0u);
  // A plain file with no flags has attributes 0.
  EXPECT_EQ(entries.at("plain").attributes, 0u);
  EXPECT_EQ(entries.at("plain").size, 5);
  EXPECT_EQ(entries.at("plain").dosTime, dosTimeFromUnix(when));
  // A leading dot becomes hidden, owner-read-only permission becomes read-only, and a FIFO becomes
  // system with size 0.
  EXPECT_EQ(entries.at(".hidden").attributes, std::uint32_t(kAttrHidden));
  EXPECT_EQ(entries.at("readonly").attributes, std::uint32_t(kAttrReadOnly));
  EXPECT_EQ(entries.at("fifo").attributes, std::uint32_t(kAttrSystem));
  EXPECT_EQ(entries.at("fifo").size, 0);
  EXPECT_TRUE(entries.at("sub").isDirectory());
}

TEST_F(LinuxListingTest, OpensOnlyRegularFiles) {
  std::ofstream(root / "plain") << "abc";
  ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
  fsys::create_symlink(root / "plain", root / "link");
  auto file = fs.openRead((root / "plain").string());
  ASSERT_TRUE(file);
  char buf[8];
  // Of the 3 bytes "abc", a read from offset 1 returns the 2 that are left.
  EXPECT_EQ(file->readAt(1, buf, sizeof buf), 2);
  EXPECT_EQ(fs.openRead((root / "fifo").string()), nullptr);  // and it does not block
  // A symbolic link, a folder and a missing path all give null.
  EXPECT_EQ(fs.openRead((root / "link").string()), nullptr);
  EXPECT_EQ(fs.openRead((root / "sub").string()), nullptr);
  EXPECT_EQ(fs.list((root / "missing").string()), nullptr);
}

TEST(PseudoMounts, AreFoundInMountinfo) {
  // The file system type follows " - " on each line. proc, sysfs and autofs count as pseudo, while
  // ext4 and tmpfs do not, and the octal escape \040 in a mount point comes back as a space.
  const std::string mountinfo =
      "22 1 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
      "23 1 0:22 / /sys rw shared:2 - sysfs sysfs rw\n"
      "24 1 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"
      "25 1 0:23 / /run/user/1000 rw - tmpfs tmpfs rw\n"
      "26 1 0:24 / /mnt/with\\040blank rw - autofs systemd-1 rw\n";
  const auto points = pseudoMountPoints(mountinfo);
  EXPECT_EQ(points.size(), 3u);
  EXPECT_EQ(points.count("/proc"), 1u);
  EXPECT_EQ(points.count("/sys"), 1u);
  EXPECT_EQ(points.count("/mnt/with blank"), 1u);
}

TEST(PseudoMounts, AreNeverListed) {
  LinuxFileSystem fs;
  // Pseudo mounts are refused with or without a trailing slash.
  EXPECT_EQ(fs.list("/proc/"), nullptr);
  EXPECT_EQ(fs.list("/sys"), nullptr);
}

TEST(WholeFiles, WriteReplacesAtomicallyAndReadsBack) {
  LinuxFileSystem fs;
  const auto dir = fsys::temp_directory_path() / ("whole-" + std::to_string(::getpid()));
  const std::string path = (dir / "deep/er/file.txt").string();
  // The missing deep/er folders are made first.
  ASSERT_TRUE(fs.writeAll(path, "first"));
  ASSERT_TRUE(fs.writeAll(path, "second"));
  EXPECT_EQ(fs.readAll(path), "second");
  // No ".tmp~" file is left after a replace.
  EXPECT_FALSE(fs.exists(path + ".tmp~"));
  // A missing file gives an empty optional.
  EXPECT_FALSE(fs.readAll((dir / "missing").string()));
  fsys::remove_all(dir);
}

}  // namespace
}  // namespace tallowin::platform
