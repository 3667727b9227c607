/*
 * Turns a drive's folder table into tree rows: child folders come from the table with rolled-up
 * sizes, and files from a live directory listing. The paths used for listing are built from the
 * mount point downward, one level per expanded row.
 */
#include "tools/foldersize/folder_rows.h"

#include <algorithm>
#include <random>

namespace tallowin::foldersize {
namespace {

std::int32_t randomColor() {
  // One generator per thread, seeded once; colors run from 0 to 0xFFFFFE inclusive.
  thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<std::int32_t>(0, 0xFFFFFE)(generator);
}

}  // namespace

bool hasChildFolders(const FolderTable& table, std::int64_t num) {
  const FolderInfo* f = table.find(num);
  return f && !f->childrenFolder.empty();
}

std::vector<TMyRec> childRows(const FolderTable& table, std::int64_t num,
                              const std::string& folderPath, platform::FileSystem& fs) {
  std::vector<TMyRec> rows;
  const FolderInfo* folder = table.find(num);
  if (!folder) return rows;
  for (std::int64_t child : folder->childrenFolder) {
    const FolderInfo* c = table.find(child);
    // A child number missing from the table still gets a row, with an empty name and size 0.
    rows.push_back({c ? c->FolderName : std::string(), child, table.rolledUpSize(child), false, 0});
  }
  if (!folderPath.empty()) {
    if (const auto listing = fs.list(folderPath)) {
      platform::DirEntry e;
      while (listing->next(e)) {
        // Folders in the listing are skipped, because the table has already supplied them.
        if (!e.isDirectory()) rows.push_back({e.name, 0, e.size, true, 0});
      }
    }
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TMyRec& a, const TMyRec& b) { return a.FolderSize > b.FolderSize; });
  for (TMyRec& row : rows) row.Color = randomColor();
  return rows;
}

std::string topRowPath(const TDriverRecord& drive) {
  const std::string& m = drive.mountPoint;
  if (m.empty() || m.back() == '/') return m;
  return m + '/';
}

std::string childRowPath(const std::string& parentPath, const TMyRec& row) {
  if (parentPath.empty()) return {};
  return row.isFile ? parentPath + row.FolderName : parentPath + row.FolderName + '/';
}

TMyRec topRow(const TDriverRecord& drive) {
  return {drive.driverName, kRootFolder, drive.totalSize, false, 0};
}

}  // namespace tallowin::foldersize
