#pragma once
// The shell, the event-loop yield and the user's formats, on Qt.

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

// Yield = handle pending events of the user-interface thread.
class QtProcess final : public Process {
 public:
  void yield() override;
  void sleepMs(int milliseconds) override;
  void trimWorkingSet() override;
};

// The system locale's short date and long time formats.
class QtLocaleFormat final : public LocaleFormat {
 public:
  std::string dateTime(std::int32_t dosDateTime) const override;
  std::string timeOfDay(std::int64_t seconds) const override;
  char decimalSeparator() const override;
};

}  // namespace tallowin::platform
