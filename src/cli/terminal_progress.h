#pragma once
// A one-line progress display on standard error while a scan runs in a terminal:
// files scanned, duplicates, elapsed time and the current folder.

#include <chrono>
#include <string>

#include "engine/scan_session.h"
#include "platform/progress_sink.h"

namespace tallowin::cli {

class TerminalProgress final : public platform::ProgressSink {
 public:
  // Draws only when standard error is a terminal.
  TerminalProgress();
  void attach(engine::ScanSession* session) { m_session = session; }

  void setStatus(std::string_view text) override;
  void setCounts(std::string_view) override {}
  void setModeText(std::string_view) override {}
  void setPercent(int) override {}
  // Only a terminal shows texts, and only a few times a second.
  bool wantsText() const override { return m_enabled && m_drawDue; }

  // The yield hook: ticks the session's clock once a second and redraws now and then.
  void onYield();
  // Clears the line.
  void finish();

 private:
  void draw();

  bool m_enabled;
  bool m_drawDue = true;
  engine::ScanSession* m_session = nullptr;
  std::string m_status;
  std::chrono::steady_clock::time_point m_start, m_lastDraw, m_nextTick;
};

}  // namespace tallowin::cli
