#pragma once
// The drives of the folder-size tool: mounted NTFS file systems whose device can be
// read are read from their master file table; the other local disk file systems are
// walked; images and unmounted devices can be added one by one.

#include <string>
#include <vector>

#include "platform/volume.h"
#include "tools/foldersize/drive_record.h"

namespace tallowin::foldersize {

// One line of /proc/self/mountinfo.
struct MountEntry {
  std::string deviceId;  // major:minor
  std::string root;      // the folder of the file system that is mounted here
  std::string mountPoint;
  std::string fsType;
  std::string source;
};

// The lines of a mountinfo text, escapes (\040 and the like) undone; malformed
// lines are skipped.
[[nodiscard]] std::vector<MountEntry> parseMountTable(const std::string& text);

// The drives, in mount-table order. Left out: pseudo, memory, network and optical
// file systems, and a mount that shows a part of a file system already listed.
[[nodiscard]] DriveList listDrives(const std::vector<MountEntry>& mounts, platform::Volumes& volumes);

// An NTFS image file or unmounted device as a drive.
[[nodiscard]] std::unique_ptr<TDriverRecord> imageDrive(const std::string& path);

// The drive for a folder: its file system's master file table when the folder is the
// mount point of a readable NTFS device, else a walk of the folder.
[[nodiscard]] std::unique_ptr<TDriverRecord> folderDrive(const std::string& folder,
                                                         const std::vector<MountEntry>& mounts,
                                                         platform::Volumes& volumes);

}  // namespace tallowin::foldersize
