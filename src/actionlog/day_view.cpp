/*
 * Turns one day's log lines into rows and details: a header is any line that starts with
 * kHeaderPrefix, ignoring ASCII case, and the lines after it up to the next header are that
 * entry's details. parseHeader splits a header into its time and its action text. buildActions
 * lists the headers in file order. That order is also the row index entryDetailsAt counts, and
 * entryDetails finds an entry by its time text instead. detailRowColour picks a detail row's
 * colour from the number at the front of the line.
 */
#include "actionlog/day_view.h"

#include "actionlog/log_entries.h"

namespace tallowin::actionlog {
namespace {

// Only ASCII letters are folded; every other byte is left as it is, so multi-byte UTF-8 sequences
// compare byte for byte.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// The line without its final character (a whole UTF-8 sequence).
std::string_view withoutLastCharacter(std::string_view s) {
  if (s.empty()) return s;
  std::size_t end = s.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

std::vector<std::string> detailsFrom(const std::vector<std::string>& dayLines, std::size_t header) {
  std::vector<std::string> details;
  // Stops at the next header, so the last entry's details run to the end of the day.
  for (std::size_t i = header + 1; i < dayLines.size() && !isHeaderLine(dayLines[i]); ++i)
    details.push_back(dayLines[i]);
  return details;
}

}  // namespace

bool isHeaderLine(std::string_view line) {
  return line.size() >= kHeaderPrefix.size() &&
         equalIgnoringCase(line.substr(0, kHeaderPrefix.size()), kHeaderPrefix);
}

ActionRow parseHeader(std::string_view line) {
  // The last '(' is used, so a parenthesis inside the action text is not taken for the time: for
  // "X: Delete (10:15:00)" the time is "10:15:00" and the action is " Delete ", spaces kept.
  const std::size_t paren = line.rfind('(');
  const std::size_t colon = line.find(':');
  ActionRow row;
  row.time = paren == std::string_view::npos ? withoutLastCharacter(line)
                                             : withoutLastCharacter(line.substr(paren + 1));
  // The action stays empty when there is no '(' or no ':', or when the first ':' comes after the
  // '('.
  if (paren != std::string_view::npos && colon != std::string_view::npos && colon < paren)
    row.action = line.substr(colon + 1, paren - colon - 1);
  return row;
}

std::vector<ActionRow> buildActions(const std::vector<std::string>& dayLines) {
  std::vector<ActionRow> rows;
  for (const std::string& line : dayLines)
    if (isHeaderLine(line)) rows.push_back(parseHeader(line));
  return rows;
}

std::vector<std::string> entryDetails(const std::vector<std::string>& dayLines,
                                      std::string_view time) {
  // Only a header's own time text counts: a path or an earlier time that merely
  // contains the text (1:00:00 inside 11:00:00) must not be taken for the entry.
  for (std::size_t i = 0; i < dayLines.size(); ++i)
    if (isHeaderLine(dayLines[i]) && equalIgnoringCase(parseHeader(dayLines[i]).time, time))
      return detailsFrom(dayLines, i);
  return {};
}

std::vector<std::string> entryDetailsAt(const std::vector<std::string>& dayLines, std::size_t row) {
  for (std::size_t i = 0; i < dayLines.size(); ++i)
    if (isHeaderLine(dayLines[i]) && row-- == 0) return detailsFrom(dayLines, i);
  return {};
}

DetailColour detailRowColour(std::string_view line) {
  // Only the first two characters are read, trimmed, with one sign allowed: " 3" gives "3", which
  // is odd and gives sky blue; "12" is even and gives money green; "a1" gives white.
  std::string_view head = line.substr(0, 2);
  while (!head.empty() && head.front() == ' ') head.remove_prefix(1);
  while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
  if (!head.empty() && (head.front() == '-' || head.front() == '+')) head.remove_prefix(1);
  if (head.empty()) return DetailColour::kWhite;
  for (char c : head)
    if (c < '0' || c > '9') return DetailColour::kWhite;
  return (head.back() - '0') % 2 ? DetailColour::kSkyBlue : DetailColour::kMoneyGreen;
}

Rgb rgbOf(DetailColour colour) {
  switch (colour) {
    // A different RGB triple for each of the two tints; kWhite and any other value fall through to
    // white.
    case DetailColour::kSkyBlue: return {166, 202, 240};
    case DetailColour::kMoneyGreen: return {192, 220, 192};
    case DetailColour::kWhite: break;
  }
  return {255, 255, 255};
}

}  // namespace tallowin::actionlog
