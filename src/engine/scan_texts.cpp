/*
 * Formats the progress, mode and summary texts of a scan. The functions that take an out string
 * rewrite the caller's buffer, so repeated calls reuse its capacity.
 */
#include "engine/scan_texts.h"

#include <charconv>

namespace tallowin::engine {
namespace {

void appendNumber(std::string& out, std::int64_t value) {
  // Twenty characters cover any signed 64-bit value including its sign, so 24 is enough.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  out.append(buf, end);
}

}  // namespace

std::string_view compareModeLabel(CompareMode mode) {
  switch (mode) {
    case CompareMode::kName: return "Name";
    case CompareMode::kNameSize: return "Name+Size";
    case CompareMode::kNameCrc: return "Name+CRC";
    case CompareMode::kCrc: return "CRC";
    case CompareMode::kCrcSampling: return "CRC Sampling";
    case CompareMode::kSize: return "Size";
    case CompareMode::kMp3Tag: return "Mp3 Tag";
  }
  // A value outside the enumerators yields an empty label.
  return "";
}

std::string_view scanSpeedLabel(ScanSpeed speed) {
  switch (speed) {
    case ScanSpeed::kSlow: return "Slow";
    case ScanSpeed::kMiddle: return "Middle";
    case ScanSpeed::kFast: return "Fast";
  }
  return "";
}

// folder already ends with '/', so the name is appended directly after it.
void scanningText(std::string& out, std::string_view folder, std::string_view name) {
  out.assign(" Scanning: ");
  out.append(folder);
  out.append(name);
}

std::string gettingCrcText(std::string_view folder, std::string_view name) {
  std::string out("Getting CRC: ");
  out.append(folder);
  out.append(name);
  return out;
}

void countsText(std::string& out, std::int64_t filesScanned, std::int64_t duplicateCount,
                std::string_view elapsedText, CountsStyle style) {
  out.clear();
  appendNumber(out, filesScanned);
  out.append(" Files Scanned   ");
  appendNumber(out, duplicateCount);
  // The two styles differ only in the spaces placed before the elapsed text.
  out.append(style == CountsStyle::kWalker ? " Files Duplicate     " : " Files Duplicate       ");
  out.append(elapsedText);
}

std::string modeText(CompareMode mode, ScanSpeed speed) {
  std::string out("Compare Mode : ");
  out.append(compareModeLabel(mode));
  out.append("    Scan Speed : ");
  out.append(scanSpeedLabel(speed));
  return out;
}

// For kCrc with 120 scanned files, 6 duplicates and 2 groups, the result is "Compare Mode: CRC
// Scanned Files: 120      Duplicate Files: 6      Groups: 2".
std::string summaryText(CompareMode mode, const ScanTotals& totals) {
  std::string out("Compare Mode: ");
  out.append(compareModeLabel(mode));
  out.append("         Scanned Files: ");
  appendNumber(out, totals.filesScanned);
  out.append("      Duplicate Files: ");
  appendNumber(out, totals.duplicateCount);
  out.append("      Groups: ");
  appendNumber(out, totals.groupCount);
  return out;
}

}  // namespace tallowin::engine
