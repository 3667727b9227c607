#pragma once
// A day's lines as the viewer shows them: the actions list (one row per header line),
// the detail lines of an entry and the colours of the detail rows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowin::actionlog {

struct ActionRow {
  std::string time;    // after the header's last "(", without its final character
  std::string action;  // between the header's first ":" and its last "("
};

// True for a header line: it begins with "Vellagrim Action", letter case ignored.
[[nodiscard]] bool isHeaderLine(std::string_view line);
[[nodiscard]] ActionRow parseHeader(std::string_view line);
// One row per header line, in file order.
[[nodiscard]] std::vector<ActionRow> buildActions(const std::vector<std::string>& dayLines);

// The detail lines of the first entry whose time text equals `time` (letter case
// ignored): the lines after its header up to the next header. Empty when none matches.
[[nodiscard]] std::vector<std::string> entryDetails(const std::vector<std::string>& dayLines,
                                                    std::string_view time);
// The detail lines of the entry of actions row `row` (zero-based); empty when out of range.
[[nodiscard]] std::vector<std::string> entryDetailsAt(const std::vector<std::string>& dayLines,
                                                      std::size_t row);

// Detail rows numbered odd are sky blue, even money green, unnumbered ones keep the
// list's white background.
enum class DetailColour { kWhite, kSkyBlue, kMoneyGreen };
struct Rgb {
  unsigned char red, green, blue;
};
// The colour of a detail line from its first two characters, spaces trimmed.
[[nodiscard]] DetailColour detailRowColour(std::string_view line);
[[nodiscard]] Rgb rgbOf(DetailColour colour);

}  // namespace tallowin::actionlog
