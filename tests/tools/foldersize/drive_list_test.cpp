// Which mounted file systems become drives, and how each is read.

#include <gtest/gtest.h>

#include "tools/foldersize/drive_list.h"
#include "tools/foldersize/fake_volume.h"

namespace tallowin::foldersize {
namespace {

using testing::FakeVolumes;

// A mountinfo text in the kernel's format, with the lines a desktop typically has.
const char* const kMountInfo =
    "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
    "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw\n"
    "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro\n"
    "30 28 0:25 / /run rw,nosuid - tmpfs tmpfs rw,mode=755\n"
    "31 28 8:1 / /boot/efi rw,relatime shared:3 - vfat /dev/sda1 rw,fmask=0077\n"
    "40 28 8:17 / /media/ann/Windows\\040Disk rw,nosuid shared:40 - fuseblk /dev/sdb1 rw,user_id=0\n"
    "41 28 8:33 / /mnt/data rw,relatime - ntfs3 /dev/sdc1 rw,uid=1000\n"
    "42 28 8:49 / /mnt/stick rw,relatime - fuseblk /dev/sdd1 rw,user_id=0\n"
    "43 28 0:40 / /mnt/share rw,relatime - nfs4 server:/export rw,vers=4.2\n"
    "44 28 7:0 / /snap/core/1 ro,nodev - squashfs /dev/loop0 ro\n"
    "45 28 8:2 /home/ann/photos /srv/photos rw,relatime - ext4 /dev/sda2 rw\n"  // bind mount
    "46 28 0:50 /@home /home rw,relatime - btrfs /dev/sde1 rw\n"
    "47 28 0:50 /@ /btrfs-root rw,relatime - btrfs /dev/sde1 rw\n"
    "48 28 0:51 / /broken\n";  // malformed: skipped

TEST(DriveList, ParsesMountInfoLines) {
  const auto mounts = parseMountTable(kMountInfo);
  // Fourteen lines go in and only the last, which ends right after its mount point, is dropped, so
  // the other 13 keep their input order and indexes.
  ASSERT_EQ(mounts.size(), 13u);
  EXPECT_EQ(mounts[2].mountPoint, "/");
  EXPECT_EQ(mounts[2].fsType, "ext4");
  EXPECT_EQ(mounts[2].source, "/dev/sda2");
  // The device id is the third field, major:minor, kept as text; the type and source come after
  // the lone "-" separator.
  EXPECT_EQ(mounts[2].deviceId, "8:2");
  // The kernel writes a space in a mount point as the octal escape \040, which parsing must turn
  // back into a space.
  EXPECT_EQ(mounts[5].mountPoint, "/media/ann/Windows Disk");
  // The fourth field is the folder of the source file system that is mounted there; for this bind
  // mount it is a subfolder, not "/".
  EXPECT_EQ(mounts[10].root, "/home/ann/photos");
}

TEST(DriveList, ReadsNtfsFromItsDeviceAndWalksTheOtherDiskFileSystems) {
  FakeVolumes volumes;
  // Only these three devices open in the fake, so no other device can be probed for an NTFS boot
  // sector.
  volumes.paths = {"/dev/sdb1", "/dev/sdc1", "/dev/sdd1"};
  volumes.notNtfs = {"/dev/sdd1"};  // an exFAT stick behind fuseblk
  const DriveList drives = listDrives(parseMountTable(kMountInfo), volumes);

  struct Expected {
    std::string name;
    DriveKind kind;
    std::string source;
  };
  // Seven of the 13 mounts become drives, in mount-table order: proc, sysfs, tmpfs, nfs4, squashfs
  // and the /srv/photos bind mount are left out. The two NTFS devices that open and carry a boot
  // sector are read from their device; every other drive uses its mount point as source.
  const std::vector<Expected> expected = {
      {"/", DriveKind::kFolderWalk, "/"},
      {"/boot/efi", DriveKind::kFolderWalk, "/boot/efi"},
      {"/media/ann/Windows Disk", DriveKind::kMasterFileTable, "/dev/sdb1"},
      {"/mnt/data", DriveKind::kMasterFileTable, "/dev/sdc1"},
      {"/mnt/stick", DriveKind::kFolderWalk, "/mnt/stick"},
      {"/home", DriveKind::kFolderWalk, "/home"},  // btrfs subvolumes are trees of their own
      {"/btrfs-root", DriveKind::kFolderWalk, "/btrfs-root"},
  };
  ASSERT_EQ(drives.size(), expected.size());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i]->driverName, expected[i].name);
    EXPECT_EQ(drives[i]->mountPoint, expected[i].name);
    EXPECT_EQ(drives[i]->kind, expected[i].kind) << expected[i].name;
    EXPECT_EQ(drives[i]->source, expected[i].source);
    EXPECT_EQ(drives[i]->loadProgress, 0);
  }
  // The count of live FakeVolume objects is back to 0, so each volume opened while probing has
  // been destroyed by the time listDrives returns.
  EXPECT_EQ(volumes.alive, 0);
}

TEST(DriveList, AnNtfsDeviceThatCannotBeReadIsWalkedLikeAnyOther) {
  FakeVolumes volumes;
  // With no device that opens, NTFS mounts fall back to the walk; the check covers each drive that
  // is still listed.
  volumes.paths.clear();  // no read rights on any device
  const DriveList drives = listDrives(parseMountTable(kMountInfo), volumes);
  for (const auto& d : drives) EXPECT_EQ(d->kind, DriveKind::kFolderWalk) << d->driverName;
}

TEST(DriveList, AFolderIsReadFromItsMftOnlyWhenItIsTheMountPointOfNtfs) {
  FakeVolumes volumes;
  volumes.paths = {"/dev/sdc1"};
  const auto mounts = parseMountTable(kMountInfo);
  auto mounted = folderDrive("/mnt/data", mounts, volumes);
  EXPECT_EQ(mounted->kind, DriveKind::kMasterFileTable);
  EXPECT_EQ(mounted->source, "/dev/sdc1");
  EXPECT_EQ(mounted->mountPoint, "/mnt/data");
  // A folder below the NTFS mount point is walked, with the folder itself as source.
  auto below = folderDrive("/mnt/data/sub", mounts, volumes);
  EXPECT_EQ(below->kind, DriveKind::kFolderWalk);
  EXPECT_EQ(below->source, "/mnt/data/sub");
  // An image takes neither the mount table nor the volumes, and is given no mount point.
  auto image = imageDrive("/tmp/disk.img");
  EXPECT_EQ(image->kind, DriveKind::kMasterFileTable);
  EXPECT_EQ(image->mountPoint, "");
}

}  // namespace
}  // namespace tallowin::foldersize
