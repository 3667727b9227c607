/*
 * Holds an INI file as its list of lines, so a save changes only the keys it sets and keeps
 * comments, order, byte order mark and line ending. parse splits the text into lines; findSection
 * and findKey locate lines that value and setValue then read or rewrite; text joins the lines
 * back. Section and key names are compared ignoring ASCII case. A read value loses its outer
 * blanks and one pair of matching quotes, and storedValue adds quotes where that would change a
 * value. readIniDocumentForUpdate tells a missing file from one that exists but cannot be read.
 */
#include "settings/ini_file.h"

#include "platform/file_system.h"

namespace tallowin::settings {

namespace {

constexpr std::string_view kBlanks = " \t";
// The UTF-8 byte order mark, which parse sets aside and text writes back.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Only spaces and tabs are trimmed: "  a b\t" gives "a b".
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters fold, so names with other bytes must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The name of a section line ("[name]"), or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  const std::string_view t = trim(line);
  // Leading blanks are allowed, and text after ']' is ignored: "[Log] x" names "Log".
  if (t.empty() || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

// The key of a key line ("key = value"); comments and other lines have none.
std::optional<std::string_view> keyName(std::string_view line) {
  const std::string_view t = trim(line);
  // A line beginning with ';' is a comment even when it contains '='.
  if (t.empty() || t.front() == ';') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  // The key ends at the first '=', so a value may itself contain '='.
  return trim(t.substr(0, eq));
}

std::string_view valueText(std::string_view line) {
  std::string_view v = trim(line.substr(line.find('=') + 1));
  // One pair of matching outer quotes is removed: 'a b' gives a b, while "a' keeps both marks.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

// A value that would lose its outer blanks or quotes on the next read is quoted.
std::string storedValue(std::string_view value) {
  std::string v(value);
  for (char& c : v) {
    // A value must stay on one line; a CR or LF in it would split into extra lines on the next
    // parse.
    if (c == '\r' || c == '\n') c = ' ';
  }
  const bool outerBlank = !v.empty() && (kBlanks.find(v.front()) != std::string_view::npos ||
                                         kBlanks.find(v.back()) != std::string_view::npos);
  const bool quoted =
      v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
  // " a" is stored as " a" in double quotes, and a value already in quotes gets a further pair, so
  // valueText reads back the original.
  return (outerBlank || quoted) ? '"' + v + '"' : v;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  if (text.starts_with(kUtf8Bom)) {
    doc.m_byteOrderMark = true;
    text.remove_prefix(kUtf8Bom.size());
  }
  const auto firstBreak = text.find('\n');
  // The first line break decides the line ending for the whole document: a bare LF switches
  // writing to LF, otherwise the default stays.
  if (firstBreak != std::string_view::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r')) {
    doc.m_lineEnd = "\n";
  }
  while (!text.empty()) {
    const auto lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    // The CR of a CR LF pair is dropped, so names and values are read without it.
    if (line.ends_with('\r')) line.remove_suffix(1);
    doc.m_lines.emplace_back(line);
    // A final line break ends the loop without an empty last line, and text() restores that break.
    text = lf == std::string_view::npos ? std::string_view{} : text.substr(lf + 1);
  }
  return doc;
}

std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const auto name = sectionName(m_lines[i]);
    // The first matching section wins; a later duplicate is never read or written.
    if (!name || !sameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < m_lines.size() && !sectionName(m_lines[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Range& range, std::string_view key) const {
  // Starts after the header line; the first matching key wins.
  for (std::size_t i = range.begin + 1; i < range.end; ++i) {
    const auto name = keyName(m_lines[i]);
    if (name && sameName(*name, key)) return i;
  }
  return std::nullopt;
}

std::string IniDocument::value(std::string_view section, std::string_view key) const {
  const auto range = findSection(section);
  if (!range) return {};
  const auto line = findKey(*range, key);
  // A missing section and a missing key both read as empty, just like an empty value.
  return line ? std::string(valueText(m_lines[*line])) : std::string{};
}

void IniDocument::setValue(std::string_view section, std::string_view key,
                           std::string_view value) {
  const std::string stored = storedValue(value);
  const auto range = findSection(section);
  if (!range) {
    // A missing section is appended at the end of the file.
    m_lines.push_back('[' + std::string(section) + ']');
    m_lines.push_back(std::string(key) + '=' + stored);
    return;
  }
  if (const auto line = findKey(*range, key)) {
    // The key keeps the spelling and case already in the file; blanks around '=' are not kept.
    m_lines[*line] = std::string(*keyName(m_lines[*line])) + '=' + stored;
    return;
  }
  // After the section's last non-blank line, so blank lines keep separating sections.
  std::size_t at = range->end;
  while (at > range->begin + 1 && trim(m_lines[at - 1]).empty()) --at;
  // `at` never goes before begin + 1, so a key added to an empty section goes straight after its
  // header.
  m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), std::string(key) + '=' + stored);
}

std::string IniDocument::text() const {
  std::string out = m_byteOrderMark ? std::string(kUtf8Bom) : std::string{};
  // Every line, the last one included, is followed by the line end.
  for (const std::string& line : m_lines) out += line + m_lineEnd;
  return out;
}

IniDocument readIniDocument(platform::FileSystem& fs, const std::string& path) {
  const auto content = fs.readAll(path);
  // A file that cannot be read loads as empty, so every value reads as empty.
  return content ? IniDocument::parse(*content) : IniDocument{};
}

std::optional<IniDocument> readIniDocumentForUpdate(platform::FileSystem& fs,
                                                    const std::string& path) {
  if (const auto content = fs.readAll(path)) return IniDocument::parse(*content);
  // A file that exists but cannot be read refuses the update, so a save never replaces it with
  // only the new keys; a missing file starts empty.
  if (fs.exists(path)) return std::nullopt;
  return IniDocument{};
}

}  // namespace tallowin::settings
