#pragma once
// One drive of the folder-size tool and the rows of its tree.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/foldersize/folder_table.h"

namespace tallowin::foldersize {

enum class DriveKind {
  kMasterFileTable,  // an NTFS device or image, read through TUSNReader
  kFolderWalk,       // any other mounted file system, walked folder by folder
};

inline constexpr std::int32_t kLoaded = -1;

struct TDriverRecord {
  std::string driverName;  // what the drive list shows: the mount point or the image
  std::string source;      // what is read: device, image, or the folder to walk
  std::string mountPoint;  // where the drive's files are on disk; empty for an image
  DriveKind kind = DriveKind::kMasterFileTable;
  std::atomic<std::int32_t> loadProgress{0};  // 0..100 while loading, kLoaded after
  std::atomic<std::int64_t> totalSize{0};
  FolderTable folderArr;  // written by the loading thread only before kLoaded
};

using DriveList = std::vector<std::unique_ptr<TDriverRecord>>;

// One row of the tree, and an element of the list its rows are made from.
struct TMyRec {
  std::string FolderName;      // the drive's name on the top row
  std::int64_t FolderNum = 0;  // kRootFolder on the top row, 0 on a file row
  std::int64_t FolderSize = 0;
  bool isFile = false;
  std::int32_t Color = 0;      // random, given when the row is made
};

}  // namespace tallowin::foldersize
