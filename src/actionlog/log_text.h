#pragma once
// The bytes of a daily log file and its lines. A byte-order mark selects UTF-8 or
// UTF-16; without one the file is Windows-1252. A file is written back in the encoding
// it was read with, mark included, one CR LF after every line.

#include <string>
#include <string_view>
#include <vector>

namespace tallowin::actionlog {

enum class LogEncoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

struct LogText {
  LogEncoding encoding = LogEncoding::kAnsi;  // a new file is Windows-1252
  std::vector<std::string> lines;             // UTF-8, without line ends
};

// Splits on CR LF, lone CR and lone LF; a final line end adds no empty line.
[[nodiscard]] std::vector<std::string> splitLines(std::string_view text);
[[nodiscard]] LogText decodeLogText(std::string_view bytes);
// Characters the encoding cannot hold (and malformed UTF-8) become '?'.
[[nodiscard]] std::string encodeLogText(const LogText& text);
// A line as it may be added to a file of `encoding`: what the encoding cannot hold
// and any line break inside it become '?', so that one line stays one line.
[[nodiscard]] std::string lineForFile(std::string_view line, LogEncoding encoding);

}  // namespace tallowin::actionlog
