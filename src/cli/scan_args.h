#pragma once
// The options of `tallowin-cli scan`.

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/scan_options.h"

namespace tallowin::cli {

struct ScanArgs {
  std::optional<engine::CompareMode> mode;   // default: the settings' cmpMode
  std::optional<engine::ScanSpeed> speed;    // default: the settings' speedControl
  int categoryIndex = 0;
  std::optional<std::string> settingsFile;
  std::vector<std::string> folders;
  // Resolution (select a strategy, then resolve the selected rows).
  std::optional<std::string> select;
  std::optional<std::string> resolve;
  bool yes = false;
  bool help = false;
};

// Parses the arguments; on a mistake returns nothing and sets `error`.
[[nodiscard]] std::optional<ScanArgs> parseScanArgs(const Args& args, std::string& error);

extern const char* const kScanUsage;

}  // namespace tallowin::cli
