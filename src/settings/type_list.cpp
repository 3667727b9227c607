/*
 * Converts between the type setting text and the dialog's rows, and decides what Add does with a
 * typed type. Splitting and joining are inverses for ordinary input: ".tmp.bak" gives the rows
 * "*.tmp" and "*.bak", and those rows join back to ".tmp.bak".
 */
#include "settings/type_list.h"

#include <algorithm>

namespace tallowin::settings {

std::vector<std::string> typeRowsFromSetting(std::string_view setting) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  // The loop runs one past the end so the last piece is pushed. The i > start test skips the empty
  // pieces that "..", a leading dot or double blanks produce.
  for (std::size_t i = 0; i <= setting.size(); ++i) {
    if (i < setting.size() && setting[i] != '.' && setting[i] != ' ') continue;
    if (i > start) rows.push_back("*." + std::string(setting.substr(start, i - start)));
    start = i + 1;
  }
  return rows;
}

std::string typeSettingFromRows(const std::vector<std::string>& rows) {
  std::string setting;
  for (const std::string& row : rows) {
    const std::size_t star = row.find('*');
    // A row without "*" is appended whole.
    setting += star == std::string::npos ? row : row.substr(star + 1);
  }
  return setting;
}

TypeAdd addTypeRow(std::string_view typed, TypeListKind kind, const std::vector<std::string>& rows,
                   const std::vector<std::string>& otherRows) {
  const std::string t(typed);
  // Forbidden characters are checked first, so "*.a|b" is refused for its character before any
  // other rule applies.
  if (t.find_first_of("\\/:?\"<>|") != std::string::npos)
    return {{}, "'" + t + "' is not the correct file type"};
  std::string type;
  std::string duplicate;
  if (t == "*.") return {{}, "'*.' is no a type"};
  if (t.empty()) return {};
  if (t == ".") return {{}, "File type must be as '*.xxx'"};
  if (t.starts_with("*.")) {
    type = t;
    duplicate = t + "  already exists!";
  } else {
    type = t.starts_with(".") ? "*" + t : "*." + t;
    duplicate = type + " already exists!";
  }
  // Duplicates are found by exact text, so "*.TXT" is not a duplicate of "*.txt".
  if (std::find(rows.begin(), rows.end(), type) != rows.end()) return {{}, duplicate};
  if (std::find(otherRows.begin(), otherRows.end(), type) != otherRows.end())
    return {{},
            type + (kind == TypeListKind::kExclude ? " already exists in \"Only Scan Types\"!"
                                                   : " already exists in \"Do Not Scan Types\"!")};
  return {type, {}};
}

}  // namespace tallowin::settings
