/*
 * Keeps folder entries in a vector reached through a number-to-index map, with a parallel vector
 * of numbers. grow fills entries during a load, buildChildLists then links each entry to its
 * parent, and rolledUpSize sums a subtree through those child lists.
 */
#include "tools/foldersize/folder_table.h"

#include <algorithm>
#include <numeric>

namespace tallowin::foldersize {

void FolderTable::reset() {
  m_entries.clear();
  m_numbers.clear();
  m_index.clear();
  // Cleared before grow(0) so the one-entry cache cannot point into the emptied vector.
  m_lastNumber = -1;
  grow(0);
}

FolderInfo& FolderTable::grow(std::int64_t n) {
  if (n == m_lastNumber) return m_entries[m_lastIndex];
  // try_emplace maps n to the index the new entry will get; an existing n keeps its index and
  // nothing is appended.
  auto [it, added] = m_index.try_emplace(n, m_entries.size());
  if (added) {
    m_entries.emplace_back();
    m_numbers.push_back(n);
  }
  m_lastNumber = n;
  m_lastIndex = it->second;
  return m_entries[it->second];
}

const FolderInfo* FolderTable::find(std::int64_t n) const {
  const auto it = m_index.find(n);
  return it == m_index.end() ? nullptr : &m_entries[it->second];
}

void FolderTable::buildChildLists() {
  std::vector<std::size_t> order(m_entries.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting the indexes by number makes every child list come out in rising number order.
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return m_numbers[a] < m_numbers[b]; });
  for (FolderInfo& e : m_entries) e.childrenFolder.clear();
  for (std::size_t i : order) {
    const std::int64_t n = m_numbers[i], p = m_entries[i].ParentNUm;
    if (p == 0 || p == n || n == kRootFolder) continue;
    const auto parent = m_index.find(p);
    if (parent != m_index.end()) m_entries[parent->second].childrenFolder.push_back(n);
  }
}

std::int64_t FolderTable::rolledUpSize(std::int64_t e) const {
  // A stack instead of recursion: paths can nest thousands of folders deep. Below the
  // root every entry is met once; the visit count also ends a loop of damaged parents.
  std::int64_t total = 0;
  std::vector<std::int64_t> pending{e};
  for (std::size_t visits = 0; !pending.empty() && visits <= m_entries.size(); ++visits) {
    const FolderInfo* f = find(pending.back());
    pending.pop_back();
    if (!f) continue;
    total = addSizes(total, f->FolderSize);
    pending.insert(pending.end(), f->childrenFolder.begin(), f->childrenFolder.end());
  }
  return total;
}

}  // namespace tallowin::foldersize
