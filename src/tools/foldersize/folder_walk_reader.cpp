/*
 * Walks a mounted file system depth first with a stack of (path, folder number) pairs. Each folder
 * gets its own number, and each entry gets as parent the number of the folder it was listed in.
 * Numbering draws numbers from the count given to setMaxProgress. runMark is checked before each
 * entry, so a stop lands within one listing step.
 */
#include "tools/foldersize/folder_walk_reader.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>
#include <vector>

namespace tallowin::foldersize {
namespace {

constexpr std::int64_t kFirstNumber = 16;
constexpr std::int64_t kMaxEstimate = 1 << 30;

std::string join(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Numbers fall from the estimate as entries are met, so that the percent of the
// folder callback measures the walk; past the estimate they rise above it instead.
class Numbering {
 public:
  explicit Numbering(std::int64_t count) : m_count(count) {}
  std::int32_t next() {
    ++m_seen;
    // With count 116, entries 1 to 100 get 115 down to 16, and entry 101 gets 117; numbers stay at
    // or above 16, so never the root's 5.
    const std::int64_t n = m_seen <= m_count - kFirstNumber ? m_count - m_seen
                                                            : m_count + (m_seen - (m_count - kFirstNumber));
    return std::int32_t(std::min<std::int64_t>(n, INT32_MAX));
  }
  void skip() { ++m_seen; }

 private:
  std::int64_t m_count;
  std::int64_t m_seen = 0;
};

}  // namespace

void FolderWalkReader::scanFolder(const std::string& root, const TSetMaxPro& setMaxProgress,
                                  const TFoundAFile& foundAFile, const TFoundAFolder& foundAFolder) {
  runMark = true;
  m_lastError = 0;
  platform::StatEntry top;
  if (root.empty() || !m_lister.stat(root, top) || !top.isFolder) {
    m_lastError = ENOTDIR;
    return;
  }
  const std::int64_t count =
      std::clamp<std::int64_t>(m_lister.usedEntries(root), 0, kMaxEstimate) + kFirstNumber;
  if (setMaxProgress) setMaxProgress(std::int32_t(count));
  Numbering numbers(count);
  std::set<std::pair<std::uint64_t, std::uint64_t>> linkedFiles;
  std::vector<std::pair<std::string, std::int32_t>> pending{{root, std::int32_t(kRootFolder)}};
  platform::StatEntry e;
  while (!pending.empty() && runMark) {
    const auto [folder, number] = std::move(pending.back());
    pending.pop_back();
    const auto listing = m_lister.list(folder);
    if (!listing) continue;
    while (runMark && listing->next(e)) {
      if (e.isFolder) {
        if (e.device != top.device) continue;  // another mount: a drive of its own
        const std::int32_t n = numbers.next();
        if (foundAFolder) foundAFolder(e.name, n, number, e.fileTime);
        pending.emplace_back(join(folder, e.name), n);
        continue;
      }
      // Files use up a number too, since the estimate counts every entry. This comes before the
      // link check, so a repeated link also advances.
      numbers.skip();
      if (e.links > 1 && !linkedFiles.emplace(e.device, e.inode).second) continue;
      if (foundAFile) foundAFile(e.name, 0, number, e.size, e.fileTime);
    }
  }
}

}  // namespace tallowin::foldersize
