#pragma once
// Fills a scan's options from the scan panel's choices and the program settings.

#include <string>
#include <vector>

#include "engine/scan_options.h"
#include "settings/program_settings.h"

namespace tallowin::engine {

struct PanelChoices {
  std::vector<std::string> folders;  // each ends with '/'
  CompareMode compareMode = CompareMode::kNameCrc;
  ScanSpeed speed = ScanSpeed::kFast;
  int categoryIndex = 0;  // 0 "Any Type of Files", 1..6 the categories
  bool excludeHidden = true;
};

[[nodiscard]] ScanOptions makeScanOptions(const settings::ProgramSettings& settings, const PanelChoices& panel);

// A folder as the panel lists it: with exactly one trailing '/' ("/" stays "/").
[[nodiscard]] std::string folderEntry(std::string path);

}  // namespace tallowin::engine
