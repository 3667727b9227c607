#pragma once
// The two type lists of the settings dialog. A row reads "*.ext"; the setting holds the
// rows after their "*", one after another (".tmp.bak").

#include <string>
#include <string_view>
#include <vector>

namespace tallowin::settings {

inline constexpr std::string_view kTypeInputPrompt = "Please input file type";

// One row "*." + piece for every piece of `setting` split at "." and blanks.
[[nodiscard]] std::vector<std::string> typeRowsFromSetting(std::string_view setting);
// The rows' text after their first "*", joined without separators.
[[nodiscard]] std::string typeSettingFromRows(const std::vector<std::string>& rows);

enum class TypeListKind { kExclude, kInclude };

struct TypeAdd {
  std::string row;      // the row to append; empty when nothing is added
  std::string message;  // what to tell the user; empty for none
};

// What Add does with the typed text `typed` for the list `kind` holding `rows`, while
// the other list holds `otherRows`: txt, .txt and *.txt all give the row *.txt; names
// with characters no file type can hold, bare "*." or ".", and rows already in either
// list (exact text) give a message and no row; an empty text gives neither.
[[nodiscard]] TypeAdd addTypeRow(std::string_view typed, TypeListKind kind,
                                 const std::vector<std::string>& rows,
                                 const std::vector<std::string>& otherRows);

}  // namespace tallowin::settings
