/*
 * Converts daily log files between raw bytes and UTF-8 lines. decodeLogText picks the encoding
 * from a leading byte-order mark, strips the mark, converts the rest and splits it into lines.
 * encodeLogText joins the lines with CR LF, converts back and restores the same mark, so a file
 * that is read and then written keeps its encoding. lineForFile prepares a new line so that it
 * comes through that round trip as exactly one line.
 */
#include "actionlog/log_text.h"

#include "actionlog/utf16_text.h"
#include "common/cp1252.h"

namespace tallowin::actionlog {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

std::string toUtf8(std::string_view body, LogEncoding encoding) {
  switch (encoding) {
    case LogEncoding::kUtf8: return std::string(body);
    case LogEncoding::kUtf16Le: return utf16ToUtf8(body, false);
    case LogEncoding::kUtf16Be: return utf16ToUtf8(body, true);
    case LogEncoding::kAnsi: break;
  }
  return cp1252ToUtf8(body);
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as a single break, so "a\r\nb" gives "a","b", while "a\n\nb" gives "a","","b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Only text after the last break adds a line, so "a\n" gives just "a".
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

LogText decodeLogText(std::string_view bytes) {
  LogText text;
  if (bytes.starts_with(kUtf8Bom)) {
    text.encoding = LogEncoding::kUtf8;
    bytes.remove_prefix(kUtf8Bom.size());
  } else if (bytes.starts_with(kUtf16LeBom)) {
    text.encoding = LogEncoding::kUtf16Le;
    bytes.remove_prefix(kUtf16LeBom.size());
  } else if (bytes.starts_with(kUtf16BeBom)) {
    text.encoding = LogEncoding::kUtf16Be;
    bytes.remove_prefix(kUtf16BeBom.size());
  }
  text.lines = splitLines(toUtf8(bytes, text.encoding));
  return text;
}

std::string encodeLogText(const LogText& text) {
  std::string body;
  for (const std::string& line : text.lines) {
    body += line;
    body += "\r\n";
  }
  switch (text.encoding) {
    case LogEncoding::kUtf8: return std::string(kUtf8Bom) + body;
    case LogEncoding::kUtf16Le: return std::string(kUtf16LeBom) + utf8ToUtf16(body, false);
    case LogEncoding::kUtf16Be: return std::string(kUtf16BeBom) + utf8ToUtf16(body, true);
    case LogEncoding::kAnsi: break;
  }
  return utf8ToCp1252(body);
}

std::string lineForFile(std::string_view line, LogEncoding encoding) {
  // For Windows-1252 the round trip turns characters the encoding cannot hold into '?' right away,
  // so the line kept in memory matches what will be written.
  std::string out =
      encoding == LogEncoding::kAnsi ? cp1252ToUtf8(utf8ToCp1252(line)) : validUtf8(line);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = '?';
  return out;
}

}  // namespace tallowin::actionlog
