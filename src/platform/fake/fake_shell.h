#pragma once
// Records what the program asked the desktop shell to open.

#include <string>
#include <vector>

#include "platform/shell.h"

namespace tallowin::platform {

class RecordingShell final : public Shell {
 public:
  std::vector<std::string> opened;  // "file:PATH", "show:PATH", "folder:PATH", "url:URL"
  void openFile(const std::string& path) override { opened.push_back("file:" + path); }
  void showInFileManager(const std::string& path) override { opened.push_back("show:" + path); }
  void openFolder(const std::string& folder) override { opened.push_back("folder:" + folder); }
  void openUrl(const std::string& url) override { opened.push_back("url:" + url); }
};

}  // namespace tallowin::platform
