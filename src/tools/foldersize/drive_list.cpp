/*
 * Builds the folder-size tool's drive records from mount-table entries. Each entry is filtered by
 * file system type, and mounts that show part of an already listed file system are skipped.
 * mountedDrive then chooses between reading the master file table and walking the mount point.
 * Image paths and single folders get records of their own.
 */
#include "tools/foldersize/drive_list.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tallowin::foldersize {
namespace {

// Names match exactly and with case. Any type not in this list, such as tmpfs or nfs, is left out.
constexpr std::array<std::string_view, 21> kDiskTypes = {
    "ext2", "ext3",  "ext4",   "btrfs", "xfs",      "f2fs",    "jfs",
    "reiserfs", "vfat", "msdos", "exfat", "ntfs",   "ntfs3",   "fuseblk",
    "zfs",  "bcachefs", "nilfs2", "hfs",  "hfsplus", "ufs",     "minix"};
constexpr std::array<std::string_view, 3> kNtfsTypes = {"ntfs", "ntfs3", "fuseblk"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

bool readableNtfs(const std::string& device, platform::Volumes& volumes) {
  // Only device paths are opened; rfind at 0 tests for the "/dev/" prefix. The open error code is
  // not looked at.
  if (device.rfind("/dev/", 0) != 0) return false;
  int error = 0;
  const auto volume = volumes.open(device, error);
  return volume && volume->hasNtfsBootSector();
}

std::unique_ptr<TDriverRecord> mountedDrive(const MountEntry& m, platform::Volumes& volumes) {
  auto drive = std::make_unique<TDriverRecord>();
  drive->driverName = m.mountPoint;
  drive->mountPoint = m.mountPoint;
  // The table is used only when the mount shows the file system's root. A mount that shows only a
  // subfolder is walked from its mount point.
  if (m.root == "/" && contains(kNtfsTypes, m.fsType) && readableNtfs(m.source, volumes)) {
    drive->kind = DriveKind::kMasterFileTable;
    drive->source = m.source;
  } else {
    drive->kind = DriveKind::kFolderWalk;
    drive->source = m.mountPoint;
  }
  return drive;
}

}  // namespace

DriveList listDrives(const std::vector<MountEntry>& mounts, platform::Volumes& volumes) {
  DriveList drives;
  std::vector<const MountEntry*> listed;
  for (const MountEntry& m : mounts) {
    if (!contains(kDiskTypes, m.fsType)) continue;
    // The first listed mount of a device wins. A later mount of the same device is skipped when
    // pathIsWithin places its root inside a listed root. So a bind mount that comes after "/" is
    // dropped, but one that comes before "/" does not hide it.
    const bool shown = std::any_of(listed.begin(), listed.end(), [&](const MountEntry* l) {
      return l->deviceId == m.deviceId && pathIsWithin(m.root, l->root);
    });
    if (shown) continue;
    listed.push_back(&m);
    drives.push_back(mountedDrive(m, volumes));
  }
  return drives;
}

std::unique_ptr<TDriverRecord> imageDrive(const std::string& path) {
  auto drive = std::make_unique<TDriverRecord>();
  drive->driverName = path;
  drive->source = path;
  // No mount point is set, and the path is not checked for NTFS here.
  drive->kind = DriveKind::kMasterFileTable;
  return drive;
}

std::unique_ptr<TDriverRecord> folderDrive(const std::string& folder,
                                           const std::vector<MountEntry>& mounts,
                                           platform::Volumes& volumes) {
  // The last mount on a folder hides the ones before it.
  const auto m = std::find_if(mounts.rbegin(), mounts.rend(),
                              [&](const MountEntry& e) { return e.mountPoint == folder; });
  if (m != mounts.rend()) {
    auto drive = mountedDrive(*m, volumes);
    // A readable NTFS mount keeps its table record. Otherwise a new walk record uses the folder as
    // its name, source and mount point.
    if (drive->kind == DriveKind::kMasterFileTable) return drive;
  }
  auto drive = std::make_unique<TDriverRecord>();
  drive->driverName = drive->source = drive->mountPoint = folder;
  drive->kind = DriveKind::kFolderWalk;
  return drive;
}

}  // namespace tallowin::foldersize
