#pragma once
// One scan from the Scan command to the arranged result: the driver around the walk.
// The window does what only it can (buttons, labels, the progress window) before and
// after runScan; everything the scan itself decides happens here.

#include <string>

#include "engine/records.h"
#include "engine/scan_options.h"
#include "engine/scan_thread.h"
#include "platform/file_system.h"
#include "platform/locale_format.h"
#include "platform/process.h"
#include "platform/progress_sink.h"

namespace tallowin::engine {

struct ScanServices {
  platform::FileSystem& fs;
  platform::Process& process;
  platform::ProgressSink& progress;
  const platform::LocaleFormat& locale;
  CrcRequest& crcRequest;
};

class ScanSession final {
 public:
  explicit ScanSession(ScanServices services);

  // Runs one scan: resets the totals, walks every listed folder that does not lie
  // inside another listed one, and arranges the result. False, doing nothing, when a
  // scan is already running (a Scan command let in by the yield hook).
  // REQUIRES: the user-interface thread.
  bool runScan(const ScanOptions& options);

  // The elapsed-time timer: one call a second while the walk runs.
  void tickSecond();

  [[nodiscard]] bool running() const { return m_running; }
  [[nodiscard]] const ScanTotals& totals() const { return m_totals; }
  [[nodiscard]] const std::string& elapsedText() const { return m_elapsedText; }
  // The result of the last scan, until the next one starts.
  [[nodiscard]] ResultList& result() { return m_result; }
  // The summary line of the last scan.
  [[nodiscard]] const std::string& summary() const { return m_summary; }

 private:
  void reset(const ScanOptions& options);
  void walk(const ScanOptions& options);

  ScanServices m_s;
  bool m_running = false;
  ScanTotals m_totals;
  std::string m_elapsedText;
  ResultList m_result;
  std::string m_summary;
};

// The listed folders a scan walks, in list order: an entry is skipped when another
// entry is a proper prefix of it (it lies inside that folder) or an equal entry comes
// earlier (a folder listed twice is walked once). Entries end with '/'.
[[nodiscard]] std::vector<std::string> topFolders(const std::vector<std::string>& folders);

}  // namespace tallowin::engine
