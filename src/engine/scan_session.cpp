/*
 * Runs a whole scan on the calling thread. reset clears the previous result and totals and primes
 * the progress sink. walk builds a Matcher and a FolderWalker that share m_totals and
 * m_elapsedText, walks each top folder, and stores the arranged rows. runScan then writes the
 * summary. tickSecond rewrites the elapsed text, which the walker and matcher read by reference
 * during the walk.
 */
#include "engine/scan_session.h"

#include "engine/folder_walker.h"
#include "engine/matcher.h"
#include "engine/scan_texts.h"
#include "engine/stop_flag.h"

namespace tallowin::engine {

std::vector<std::string> topFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> top;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < folders.size() && !inside; ++j) {
      if (i == j) continue;
      const std::string& a = folders[j];
      const bool prefix = folders[i].compare(0, a.size(), a) == 0;
      // For ["/a/","/a/b/","/a/"]: entry 1 lies inside the shorter "/a/"; entry 2 equals entry 0
      // with j<i, so it is skipped; entry 0 is kept. The result is ["/a/"].
      inside = prefix && (a.size() < folders[i].size() || j < i);
    }
    if (!inside) top.push_back(folders[i]);
  }
  return top;
}

ScanSession::ScanSession(ScanServices services) : m_s(services) {
  m_elapsedText = m_s.locale.timeOfDay(0);
}

void ScanSession::tickSecond() {
  m_totals.elapsedSeconds += 1;
  m_elapsedText = m_s.locale.timeOfDay(m_totals.elapsedSeconds);
}

void ScanSession::reset(const ScanOptions& options) {
  // Swapping with an empty list frees the previous result's storage.
  ResultList().swap(m_result);
  m_summary.clear();
  m_totals = ScanTotals{};
  m_elapsedText = m_s.locale.timeOfDay(0);
  // Cleared before the walk so that a stop from the previous scan does not end this one at once.
  stopRequested.store(false);
  m_s.progress.setPercent(0);
  m_s.progress.setStatus("");
  std::string counts;
  countsText(counts, 0, 0, m_elapsedText, CountsStyle::kMatcher);
  m_s.progress.setCounts(counts);
  m_s.progress.setModeText(modeText(options.compareMode, options.speed));
}

void ScanSession::walk(const ScanOptions& options) {
  const ContentServices content{m_s.fs, m_s.process, m_s.progress, m_s.crcRequest};
  Matcher matcher(options, m_totals, content, m_elapsedText);
  FolderWalker walker(options, m_totals, {m_s.fs, m_s.process, m_s.progress}, matcher, m_elapsedText);
  for (const std::string& folder : topFolders(options.folders)) walker.SearchFile2(folder);
  m_result = matcher.ArrangeScanResult2();
}

bool ScanSession::runScan(const ScanOptions& options) {
  // m_running is set before the walk because the yields inside it can dispatch another Scan
  // command.
  if (m_running) return false;
  m_running = true;
  reset(options);
  walk(options);
  // Runs after walk returns, once the matcher and walker are gone.
  m_s.process.trimWorkingSet();
  m_s.process.yield();
  m_summary = summaryText(options.compareMode, m_totals);
  m_running = false;
  return true;
}

}  // namespace tallowin::engine
