#pragma once
// An INI text read and changed the way the Windows profile functions do it: names
// without regard to letter case, the first section and key of a name win, blanks
// around keys and values ignored, a value in matching quotes read without them.
// Writing a key changes only its own line; every other line stays as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowin::platform {
class FileSystem;
}

namespace tallowin::settings {

class IniDocument final {
 public:
  // Any text parses; lines that are neither section nor key lines are kept as they are.
  [[nodiscard]] static IniDocument parse(std::string_view text);

  // The value of `key` in `section`; empty when either is absent.
  [[nodiscard]] std::string value(std::string_view section, std::string_view key) const;
  // Replaces the key's value in place, or adds the key at the end of its section, or
  // adds the section at the end of the text. Line breaks in `value` become blanks.
  void setValue(std::string_view section, std::string_view key, std::string_view value);

  // The whole text with the line ends of the parsed text (CR LF for a new one).
  [[nodiscard]] std::string text() const;

 private:
  struct Range {
    std::size_t begin;  // the section line
    std::size_t end;    // one past the section's last line
  };
  [[nodiscard]] std::optional<Range> findSection(std::string_view section) const;
  [[nodiscard]] std::optional<std::size_t> findKey(const Range& range, std::string_view key) const;

  std::vector<std::string> m_lines;
  std::string m_lineEnd = "\r\n";
  bool m_byteOrderMark = false;
};

// The file's document; an empty one when it is missing or cannot be read.
[[nodiscard]] IniDocument readIniDocument(platform::FileSystem& fs, const std::string& path);

// The document to change and write back: empty for a missing file, nothing when the
// file exists but cannot be read (writing would wipe what it holds).
[[nodiscard]] std::optional<IniDocument> readIniDocumentForUpdate(platform::FileSystem& fs,
                                                                  const std::string& path);

}  // namespace tallowin::settings
