#pragma once
// What one scan is asked to do (ScanOptions) and what it counted (ScanTotals).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallowin::engine {

enum class CompareMode : int {
  kName = 1,
  kNameSize = 2,
  kNameCrc = 3,
  kCrc = 4,
  kCrcSampling = 5,
  kSize = 6,
  kMp3Tag = 7,
};

enum class ScanSpeed : int { kSlow = 0, kMiddle = 1, kFast = 2 };

// "Name", "Name+Size", ... as the progress window and the summary show them.
[[nodiscard]] std::string_view compareModeLabel(CompareMode mode);
// "Slow", "Middle", "Fast".
[[nodiscard]] std::string_view scanSpeedLabel(ScanSpeed speed);

struct ScanOptions {
  std::vector<std::string> folders;  // each ends with '/'
  CompareMode compareMode = CompareMode::kNameCrc;
  ScanSpeed speed = ScanSpeed::kFast;
  bool anyType = true;
  std::vector<std::string> categoryExtensions;
  bool excludeSystemFolders = true;
  bool excludeHidden = true;
  bool dateScope = false;
  std::int32_t dateLow = 0, dateHigh = 0;
  bool sizeScope = false;
  std::int64_t minSize = 0, maxSize = 0;
  bool excludeTypes = false;
  std::string excludeTypeList;
  bool includeTypes = false;
  std::string includeTypeList;
  bool sameMp3Title = true, sameMP3Artist = false, sameMp3Album = false;
};

struct ScanTotals {
  std::int64_t filesScanned = 0;
  std::int64_t filesConsidered = 0;
  std::int64_t consideredSize = 0;
  std::int64_t duplicateCount = 0;
  std::int64_t duplicateSize = 0;
  std::int64_t groupCount = 0;
  std::int64_t elapsedSeconds = 0;
};

}  // namespace tallowin::engine
