#pragma once
// Matching: each file that passed the filters is compared with the earlier unmatched
// files that share its key, newest first; the first that matches takes it into its
// group. Groups become the result list when the walk ends.

#include <string>
#include <vector>

#include "engine/content_compare.h"
#include "engine/records.h"
#include "engine/scan_options.h"
#include "engine/working_list.h"

namespace tallowin::engine {

class Matcher final {
 public:
  // `elapsedText` is read each time the counts line is rewritten.
  Matcher(const ScanOptions& options, ScanTotals& totals, ContentServices services,
          const std::string& elapsedText);

  // Matches one file. REQUIRES: the user-interface thread (it may yield).
  void match(const ScannedFile& file);
  // The result list in list order, numbered and coloured. Releases the working list:
  // call once, when the walk has ended.
  [[nodiscard]] ResultList ArrangeScanResult2();

 private:
  // Records of the working list's storage; rows are made only when arranging.
  struct Group {
    std::uint32_t first;               // stayed in the working list
    std::uint32_t second;              // the file that created the group
    std::vector<std::uint32_t> later;  // in the order found
    std::int64_t crc;                  // every member's CRC column
  };

  bool contentMatches(Candidate& candidate, const ScannedFile& file, ContentCache& fileCache, std::int64_t& crc);
  void showCandidate(const ScannedFile& file);
  void join(std::uint32_t record, const ScannedFile& file, std::int64_t crc);
  [[nodiscard]] static TMyRec recordFor(const ScannedFile& file);
  void appendRow(ResultList& rows, std::uint32_t record, const Group& group);

  const ScanOptions& m_options;
  ScanTotals& m_totals;
  ContentServices m_services;
  ContentCompare m_content;
  const std::string& m_elapsedText;
  WorkingList m_working;
  std::vector<Group> m_groups;
  // The texts shown for every candidate of the current file, made once per file.
  const ScannedFile* m_shownFile = nullptr;
  std::string m_shownElapsed;
  std::string m_statusText, m_countsText;
  std::string m_fileName;
};

// Numbers and colours rows in list order: No from 0, groupNum2 from 1, sky blue for
// odd group numbers and money green for even ones.
void numberRows(ResultList& rows);

}  // namespace tallowin::engine
