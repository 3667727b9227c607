// The six file-category lists: splitting a list into extensions, the panel's index of
// each, and their own load and save in section "LargestFileType". The load also
// decides the action-logging switch, as it always has.

#include "platform/file_system.h"
#include "settings/ini_file.h"
#include "settings/program_settings.h"
#include "settings/value_text.h"

namespace tallowin::settings {

namespace {

constexpr const char* kCategorySection = "LargestFileType";

// Table order, which is also the order of a save.
struct ListKey {
  const char* key;
  std::string ProgramSettings::*field;
};
constexpr ListKey kListKeys[] = {
    {"DocumentFileStr", &ProgramSettings::DocumentFileStr},
    {"PictureFileStr", &ProgramSettings::PictureFileStr},
    {"CompressedFileStr", &ProgramSettings::CompressedFileStr},
    {"VideoFileStr", &ProgramSettings::VideoFileStr},
    {"MusicFileStr", &ProgramSettings::MusicFileStr},
    {"UserDefinedStr", &ProgramSettings::UserDefinedStr},
};

}  // namespace

std::vector<std::string> splitCategoryList(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '|' && text[i] != ' ') continue;
    if (i > start) items.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  return items;
}

const std::string& categoryListText(const ProgramSettings& s, int categoryIndex) {
  static const std::string kNone;
  switch (categoryIndex) {
    case 1: return s.DocumentFileStr;
    case 2: return s.PictureFileStr;
    case 3: return s.VideoFileStr;
    case 4: return s.MusicFileStr;
    case 5: return s.CompressedFileStr;
    case 6: return s.UserDefinedStr;
    default: return kNone;
  }
}

void loadCategories(platform::FileSystem& fs, const std::string& path, ProgramSettings& s) {
  const IniDocument doc = readIniDocument(fs, path);
  // Only lists the editor has saved replace the built-in ones.
  if (doc.value(kCategorySection, "Default") == "NO") {
    for (const ListKey& list : kListKeys) s.*list.field = doc.value(kCategorySection, list.key);
  }
  const std::string log = doc.value("Log100Resolution", "Log100Resolution");
  if (log.empty()) {
    s.logFileResolve = true;
  } else if (const auto on = readBooleanText(log)) {
    s.logFileResolve = *on;
  }
}

bool saveCategories(platform::FileSystem& fs, const std::string& path, const ProgramSettings& s) {
  std::optional<IniDocument> doc = readIniDocumentForUpdate(fs, path);
  if (!doc) return false;
  doc->setValue(kCategorySection, "Default", "NO");
  for (const ListKey& list : kListKeys) doc->setValue(kCategorySection, list.key, s.*list.field);
  return fs.writeAll(path, doc->text());
}

}  // namespace tallowin::settings
