#pragma once
// For file systems without a master file table: walks the folder tree and reports
// through the same callbacks as TUSNReader. The root is folder 5 and the walk gives
// the other folders their numbers; a hard-linked file counts once.

#include <atomic>
#include <string>

#include "platform/stat_listing.h"
#include "tools/foldersize/folder_table.h"
#include "tools/foldersize/usn_reader.h"

namespace tallowin::foldersize {

class FolderWalkReader final {
 public:
  explicit FolderWalkReader(platform::StatLister& lister) : m_lister(lister) {}

  // Reports every folder and file below `root` that lies on root's own file system,
  // on the calling thread. `setMaxProgress` gets a count such that the folder numbers
  // fall from it as the walk advances (an estimate from the file system's used
  // entries). Symbolic links are skipped and other mounts are not entered. Returns
  // when done, when `runMark` is cleared, or at once when `root` is no readable
  // folder (no callback then, lastError() set).
  void scanFolder(const std::string& root, const TSetMaxPro& setMaxProgress,
                  const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder);

  std::atomic<bool> runMark{false};
  [[nodiscard]] int lastError() const { return m_lastError; }

 private:
  platform::StatLister& m_lister;
  int m_lastError = 0;
};

}  // namespace tallowin::foldersize
