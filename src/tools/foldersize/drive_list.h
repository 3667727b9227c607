#pragma once
// The drives of the folder-size tool: mounted NTFS file systems whose device can be
// read are read from their master file table; the other local disk file systems are
// walked; images and unmounted devices can be added one by one.

#include <string>
#include <vector>

#include "platform/volume.h"
#include "common/mount_table.h"
#include "tools/foldersize/drive_record.h"

namespace tallowin::foldersize {

using tallowin::MountEntry;
using tallowin::parseMountTable;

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
