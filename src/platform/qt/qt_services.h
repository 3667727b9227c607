#pragma once
// The shell, the event-loop yield and the user's formats, on Qt.

#include <chrono>

#include "platform/locale_format.h"
#include "platform/process.h"
#include "platform/shell.h"

namespace tallowin::platform {

class QtShell final : public Shell {
 public:
  void openFile(const std::string& path) override;
  // Asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems); falls
  // back to opening the folder.
  void showInFileManager(const std::string& path) override;
  void openFolder(const std::string& folder) override;
  void openUrl(const std::string& url) override;
};

// Yield = handle pending events of the user-interface thread. A scan yields for every
// file; polling the event sources each time would cost more than the scan itself, so
// events are handled when a yield comes at least 2 ms after the last one that did.
class QtProcess final : public Process {
 public:
  void yield() override;
  void sleepMs(int milliseconds) override;
  void trimWorkingSet() override;

 private:
  std::chrono::steady_clock::time_point m_lastEvents{};
};

// The system locale's short date and long time formats.
class QtLocaleFormat final : public LocaleFormat {
 public:
  std::string dateTime(std::int32_t dosDateTime) const override;
  std::string timeOfDay(std::int64_t seconds) const override;
  char decimalSeparator() const override;
};

}  // namespace tallowin::platform
