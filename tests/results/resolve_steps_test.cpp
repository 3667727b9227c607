// Target folders of moves, the file-name check and the network-path test.

#include "results/resolve_steps.h"

#include <gtest/gtest.h>

#include "results/network_paths.h"

namespace tallowin::results {
namespace {

TEST(TargetFolderTest, AddsASeparatorAndThePathBelowItsFirstSeparator) {
  struct Case {
    const char* chosen;
    const char* path;
    bool keep;
    const char* dir;
  };
  const Case cases[] = {
      {"/t", "/home/ann/Photos/", false, "/t/"},
      {"/t/", "/home/ann/Photos/", false, "/t/"},
      {"/", "/home/ann/Photos/", false, "/"},
      {"/t", "/home/ann/Photos/", true, "/t/home/ann/Photos/"},
      {"/", "/home/ann/Photos/", true, "/home/ann/Photos/"},
      {"/t", "/", true, "/t/"},
      {"/t", "//server/share/x/", true, "/t/server/share/x/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(targetFolder(c.chosen, c.path, c.keep), c.dir) << c.chosen << " " << c.path;
}

TEST(FileNameTest, OnlyNamesThatStayInTheirFolder) {
  for (const char* good : {"a.txt", " a ", "...", ".hidden", "a\\b"})
    EXPECT_TRUE(isPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "sub/a", "/a", "a/"}) EXPECT_FALSE(isPlainFileName(bad)) << bad;
  EXPECT_FALSE(isPlainFileName(std::string("a\0b", 3)));
  EXPECT_EQ(trimBlanks("  /t x  "), "/t x");
  EXPECT_EQ(trimBlanks("   "), "");
}

TEST(NetworkPathsTest, DoubleSlashAndNetworkMountsBelowTheLongestMountPoint) {
  const std::string mountinfo =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "40 22 0:50 / /mnt/nas rw,relatime shared:5 - nfs4 nas:/export rw,vers=4.2\n"
      "41 40 8:2 / /mnt/nas/local rw shared:6 - ext4 /dev/sda2 rw\n"
      "42 22 0:51 / /mnt/smb\\040share rw - cifs //srv/share rw\n"
      "43 22 0:52 / /home/ann/remote rw,nosuid - fuse.sshfs ann@host: rw\n"
      "44 22 0:53 / /home/ann/phone rw,nosuid - fuse.jmtpfs jmtpfs rw\n"
      "45 22 0:54 / /mnt/nasty rw - tmpfs tmpfs rw\n"
      "this line is not a mount\n";
  const NetworkPaths paths(mountinfo);
  struct Case {
    const char* path;
    bool network;
  };
  const Case cases[] = {
      {"//server/share/", true},      {"/home/ann/", false},
      {"/mnt/nas/", true},            {"/mnt/nas/a/b/", true},
      {"/mnt/nas/local/x/", false},   {"/mnt/nasty/", false},
      {"/mnt/smb share/d/", true},    {"/home/ann/remote/x/", true},
      {"/home/ann/phone/DCIM/", false}, {"/mnt/smb/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(paths.isNetworkPath(c.path), c.network) << c.path;
  EXPECT_TRUE(NetworkPaths().isNetworkPath("//x/"));
  EXPECT_FALSE(NetworkPaths().isNetworkPath("/mnt/nas/"));
  EXPECT_FALSE(NetworkPaths("").isNetworkPath("/a/"));
}

}  // namespace
}  // namespace tallowin::results
