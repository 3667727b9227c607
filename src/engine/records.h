#pragma once
// The records a scan produces: TMyRec, a file not yet matched (the working list), and
// GMyRec, one row of the result list.

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_text.h"

namespace tallowin::engine {

// Row states (GMyRec::image).
enum RowState : std::int32_t {
  kNotSelected = 0,
  kSelected = 1,
  kRecycled = 2,
  kRenamed = 3,
  kMovedToFolder = 4,
  kDeleted = 6,
};

// Row colours as 0x00BBGGRR values.
inline constexpr std::int32_t kSkyBlue = 0xF0CAA6;
inline constexpr std::int32_t kMoneyGreen = 0xC0DCC0;

struct Mp3Texts {
  std::string title, artist, album;
};

struct GMyRec {
  std::string name;
  SharedText path;  // folder, ending with '/'
  std::int64_t size = 0;
  std::int64_t CRC = -1;  // whole-file CRC-32 zero-extended; -1 when none was computed
  std::string Mp3Title, Mp3Artist, Mp3Album;
  std::int64_t modified = 0;  // packed DOS date-time, widened with its sign
  std::int32_t nameLength = 0;
  std::int64_t groupNum = 0;
  std::int64_t groupNum2 = 0;
  std::int32_t image = kNotSelected;
  std::int64_t No = 0;  // shown row, -1 when the in-result search hides the record
  std::int32_t listviewColor = 0;

  [[nodiscard]] std::string fullPath() const { return path.str() + name; }
  [[nodiscard]] bool selectable() const { return image == kNotSelected || image == kSelected; }
};

// The result list in list order (the members of a group are consecutive).
using ResultList = std::vector<GMyRec>;

}  // namespace tallowin::engine
