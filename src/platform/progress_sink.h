#pragma once
// Where a long job's texts go: the progress window in the desktop program, the
// terminal line in the command-line tool, a recorder in tests.

#include <string_view>

namespace tallowin::platform {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // Panel 0 of the progress window's status bar (" Scanning: ...", "Getting CRC: ...").
  virtual void setStatus(std::string_view text) = 0;
  // The counts line (Label2).
  virtual void setCounts(std::string_view text) = 0;
  // The mode line (Label3).
  virtual void setModeText(std::string_view text) = 0;
  // The progress bar, 0..100.
  virtual void setPercent(int percent) = 0;
  // False while texts would not reach the screen (nothing shows them, or the display
  // has not yet taken the last ones); a job may then skip making its per-file texts.
  [[nodiscard]] virtual bool wantsText() const { return true; }
};

// Discards everything; for callers that show no progress.
class NullProgressSink final : public ProgressSink {
 public:
  void setStatus(std::string_view) override {}
  void setCounts(std::string_view) override {}
  void setModeText(std::string_view) override {}
  void setPercent(int) override {}
  bool wantsText() const override { return false; }
};

}  // namespace tallowin::platform
