#pragma once
// Loading one drive into its folder table: the reader's reports are summed per folder,
// then the child lists are built and the total rolled up from the root.

#include <cstdint>
#include <functional>

#include "tools/foldersize/drive_record.h"
#include "tools/foldersize/folder_walk_reader.h"
#include "tools/foldersize/usn_reader.h"

namespace tallowin::foldersize {

// The percent of a load when the walk reports folder `f` out of `count` record
// numbers: rises from 0 towards 100 as the numbers fall; 0 when the count is 0.
[[nodiscard]] int loadPercent(std::int64_t count, std::int64_t f);

class DriveLoader final {
 public:
  DriveLoader(TUSNReader& reader, FolderWalkReader& walker) : m_reader(reader), m_walker(walker) {}

  // Loads `drive` from scratch: progress 0, an empty table, the walk, the child lists,
  // the total of the root, and progress kLoaded. `progressChanged` runs on the calling
  // thread whenever the drive's percent changes. A drive that cannot be read ends
  // loaded with a total of 0. Returns the reader's error (0 when the walk started).
  // REQUIRES: one load at a time.
  int load(TDriverRecord& drive, const std::function<void()>& progressChanged = {});
  // Ends a running load after the current record. Any thread.
  void stop();

 private:
  void folderFound(const std::string& name, std::int32_t f, std::int32_t p, FileTime time);
  void fileFound(std::int32_t p, std::int64_t size);

  TUSNReader& m_reader;
  FolderWalkReader& m_walker;
  TDriverRecord* m_loading = nullptr;
  std::int32_t m_recordCount = 0;
  int m_lastPercent = 0;
  const std::function<void()>* m_progressChanged = nullptr;
};

}  // namespace tallowin::foldersize
