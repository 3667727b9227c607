#pragma once
// The folder table of one drive: per folder its name, parent, the sizes of the files
// directly in it and its child folders. Rolled-up sizes are computed on demand.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/foldersize/file_record_parse.h"

namespace tallowin::foldersize {

inline constexpr std::int64_t kRootFolder = 5;

// a + b for sizes: a negative size from a damaged record counts as 0, and the sum
// stops at the largest value instead of overflowing.
[[nodiscard]] inline std::int64_t addSizes(std::int64_t a, std::int64_t b) {
  if (b <= 0) return a;
  return a > INT64_MAX - b ? INT64_MAX : a + b;
}

struct FolderInfo {
  std::string FolderName;           // empty for a number that was only named as a parent
  std::int64_t ParentNUm = 0;       // 0 for an entry that is no reported folder
  FileTime AlteredTime = 0;
  std::int64_t FolderSize = 0;      // the files directly in this folder
  std::vector<std::int64_t> childrenFolder;
};

// Indexed by record number like an array, but only numbers that were reported as a
// folder or named as a parent hold an entry, so memory grows with the folders of a
// volume and not with its files.
// REQUIRES: one thread writes while nobody reads.
class FolderTable final {
 public:
  FolderTable() { reset(); }
  // Back to a single empty entry.
  void reset();
  // Entry `n`, made empty when it is not there yet. The reference lasts until the next
  // call.
  FolderInfo& grow(std::int64_t n);
  // Entry `n`, or nullptr.
  [[nodiscard]] const FolderInfo* find(std::int64_t n) const;
  [[nodiscard]] std::size_t size() const { return m_entries.size(); }

  // Lists every entry under its parent, in rising number order. The root never
  // becomes anyone's child, so the tree below it has no cycle.
  void buildChildLists();
  // FolderSize of `e` plus that of every folder below it; 0 for a missing entry.
  [[nodiscard]] std::int64_t rolledUpSize(std::int64_t e) const;

 private:
  std::vector<FolderInfo> m_entries;
  std::vector<std::int64_t> m_numbers;
  std::unordered_map<std::int64_t, std::size_t> m_index;
  std::int64_t m_lastNumber = -1;  // files of one folder tend to come in a row
  std::size_t m_lastIndex = 0;
};

}  // namespace tallowin::foldersize
