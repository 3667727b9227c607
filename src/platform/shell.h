#pragma once
// The desktop shell: opening files, folders and web pages.

#include <string>

namespace tallowin::platform {

// Failures are silent, as the shell's own error windows do not exist here.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void openFile(const std::string& path) = 0;
  // Shows the file selected in the file manager (falls back to its folder).
  virtual void showInFileManager(const std::string& path) = 0;
  virtual void openFolder(const std::string& folder) = 0;
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace tallowin::platform
