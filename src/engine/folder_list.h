#pragma once
// The scan panel's folder list: adding a folder with the nesting questions, and
// folders dropped from a file manager.

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/prompts.h"

namespace tallowin::engine {

struct AddFolderResult {
  bool added = false;
  // For the main window's status bar when the folder was not added ("" for none).
  std::string mainStatus;
};

// Adds `chosen` (a folder path; a trailing '/' is added) to `entries`, asking before a
// listed folder that contains it, or listed folders inside it, are replaced.
[[nodiscard]] AddFolderResult addFolder(std::vector<std::string>& entries, const std::string& chosen,
                                        platform::Prompts& prompts);

// Appends each dropped path that is a plain folder (no attribute but the directory
// one) and not listed yet; nothing is asked. Returns how many were added.
int dropFolders(std::vector<std::string>& entries, const std::vector<std::string>& dropped,
                platform::FileSystem& fs);

}  // namespace tallowin::engine
