#pragma once
// The texts a scan shows while it runs and when it ends.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scan_options.h"

namespace tallowin::engine {

// " Scanning: " + folder + name, into `out` (reused to spare allocations).
void scanningText(std::string& out, std::string_view folder, std::string_view name);
// "Getting CRC: " + folder + name.
[[nodiscard]] std::string gettingCrcText(std::string_view folder, std::string_view name);

// The counts line. The walker and the matcher write it with different spacing.
enum class CountsStyle { kWalker, kMatcher };
void countsText(std::string& out, std::int64_t filesScanned, std::int64_t duplicateCount,
                std::string_view elapsedText, CountsStyle style);

// "Compare Mode : Name    Scan Speed : Fast".
[[nodiscard]] std::string modeText(CompareMode mode, ScanSpeed speed);

// The one-line summary above the result list.
[[nodiscard]] std::string summaryText(CompareMode mode, const ScanTotals& totals);

}  // namespace tallowin::engine
