/*
 * The Batch Select strategies are passes over the records in list order that change a record's
 * image only through setSelected. The group-based ones walk runs of equal groupNum with
 * forEachGroup. The oldest and newest strategies share selectOnePerGroup and differ only in the
 * comparison. The folder-set strategy caches its verdict per path string object.
 */
#include "results/selection_strategies.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tallowin::results {
namespace {

using engine::GMyRec;
using engine::ResultList;

void setSelected(GMyRec& rec, bool selected) {
  // Records that are not selectable are skipped here, so no strategy alters a resolved record.
  if (rec.selectable()) rec.image = selected ? engine::kSelected : engine::kNotSelected;
}

// Calls pick(first, end) for each group [first, end) of `records` in list order.
template <class Pick>
void forEachGroup(ResultList& records, Pick pick) {
  for (std::size_t first = 0; first < records.size();) {
    std::size_t end = first + 1;
    while (end < records.size() && records[end].groupNum == records[first].groupNum) ++end;
    pick(first, end);
    first = end;
  }
}

// The candidate replaced by every later record that `replaces` it gets 1, the rest 0.
template <class Replaces>
void selectOnePerGroup(ResultList& records, Replaces replaces) {
  forEachGroup(records, [&](std::size_t first, std::size_t end) {
    std::size_t candidate = first;
    for (std::size_t k = first + 1; k < end; ++k)
      if (replaces(records[k].modified, records[candidate].modified)) candidate = k;
    for (std::size_t k = first; k < end; ++k) setSelected(records[k], k == candidate);
  });
}

}  // namespace

void selectAll(ResultList& records) {
  for (GMyRec& rec : records) setSelected(rec, true);
}

void unselect(ResultList& records) {
  for (GMyRec& rec : records) setSelected(rec, false);
}

void inverse(ResultList& records) {
  // Only state 0 becomes selected; state 1 becomes 0, and setSelected leaves resolved states as
  // they are.
  for (GMyRec& rec : records) setSelected(rec, rec.image == engine::kNotSelected);
}

void selectAllExceptFirst(ResultList& records) {
  for (std::size_t k = 0; k < records.size(); ++k)
    setSelected(records[k], k > 0 && records[k].groupNum == records[k - 1].groupNum);
}

void SelectOldestFolders(ResultList& records) {
  selectOnePerGroup(records, [](std::int64_t a, std::int64_t b) { return a <= b; });
}

void SelectNewestFolders(ResultList& records) {
  selectOnePerGroup(records, [](std::int64_t a, std::int64_t b) { return a >= b; });
}

void selectAllInSpecifiedFolderSet(ResultList& records, const std::vector<std::string>& folders) {
  std::vector<std::string> listed;
  // The appended '/' makes "/a" match the folder "/a/" but not "/ab/"; an empty entry stays empty
  // and matches nothing, since every tested prefix ends in '/'.
  for (const std::string& f : folders) listed.push_back(f.empty() || f.back() == '/' ? f : f + "/");
  const std::unordered_set<std::string_view> set(listed.begin(), listed.end());
  // Every file of a folder shares one path text: decide once per text.
  std::unordered_map<const std::string*, bool> covered;
  const auto isCovered = [&](const std::string& path) {
    const auto [it, isNew] = covered.try_emplace(&path, false);
    if (isNew) {
      // Tests every prefix ending in '/', shortest first, and stops at the first listed one;
      // "/a/b/" tries "/", "/a/" and then "/a/b/".
      for (auto slash = path.find('/'); slash != std::string::npos && !it->second;
           slash = path.find('/', slash + 1))
        it->second = set.count(std::string_view(path).substr(0, slash + 1)) > 0;
    }
    return it->second;
  };
  for (GMyRec& rec : records)
    if (rec.selectable()) setSelected(rec, isCovered(rec.path.str()));
}

}  // namespace tallowin::results
