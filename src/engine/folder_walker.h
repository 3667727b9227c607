#pragma once
// The walk: visits a folder and, depth first, every folder below it, applies the
// scan's filters to each file in a fixed order, counts it, shows it, and hands each
// file that passes to the matcher.

#include <string>
#include <string_view>
#include <vector>

#include "engine/matcher.h"
#include "engine/scan_options.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/progress_sink.h"

namespace tallowin::engine {

struct WalkServices {
  platform::FileSystem& fs;
  platform::Process& process;
  platform::ProgressSink& progress;
};

class FolderWalker final {
 public:
  FolderWalker(const ScanOptions& options, ScanTotals& totals, WalkServices services, Matcher& matcher,
               const std::string& elapsedText);

  // Visits `path` (with or without a trailing '/'). A folder that cannot be listed
  // yields nothing. Returns early once stopRequested is set.
  // REQUIRES: the user-interface thread.
  void SearchFile2(std::string path);

 private:
  void speedPause();
  void visitFile(const std::string& folder, const SharedText& folderText, const platform::DirEntry& entry);
  [[nodiscard]] bool passesCategory(std::string_view ext) const;
  [[nodiscard]] bool passesFilters(const std::string& folder, const platform::DirEntry& entry,
                                   std::string_view ext, Mp3Texts& mp3);
  [[nodiscard]] bool excludedFolder(const std::string& name) const;

  const ScanOptions& m_options;
  ScanTotals& m_totals;
  WalkServices m_services;
  Matcher& m_matcher;
  const std::string& m_elapsedText;
  std::vector<std::string> m_categoryLower;
  std::string m_excludeLower, m_includeLower;
  std::string m_text;
};

}  // namespace tallowin::engine
