// Exit-time write of the main keys, in the order the program has always used (which
// decides the order of new sections in a new file). The whole file is replaced at
// once, so an interrupted write leaves the previous file.

#include <string>

#include "platform/file_system.h"
#include "settings/ini_file.h"
#include "settings/program_settings.h"
#include "settings/value_text.h"

namespace tallowin::settings {

bool writeIni(platform::FileSystem& fs, const std::string& path, const ProgramSettings& s) {
  std::optional<IniDocument> doc = readIniDocumentForUpdate(fs, path);
  if (!doc) return false;
  const auto put = [&doc](const char* key, const std::string& value) {
    doc->setValue(key, key, value);
  };
  const auto yesNo = [&put](const char* key, bool on) { put(key, yesNoText(on)); };
  const auto decimal = [&put](const char* key, std::int64_t v) { put(key, std::to_string(v)); };

  yesNo("DoNotSearchSys", s.DoNotSearchSys);
  yesNo("DoNotSearchHiddenFiles", s.DoNotSearchHiddenFiles);
  yesNo("doNotSearchZeroFile", s.doNotSearchZeroFile);
  yesNo("FileDateScope", s.FileDateScope);
  decimal("Date1", s.Date1);
  decimal("Date2", s.Date2);
  decimal("cmpMode", s.cmpMode);
  yesNo("SizeScope", s.SizeScope);
  yesNo("moveWithFolderStructure", s.moveWithFolderStructure);
  decimal("cmpMode", s.cmpMode);
  put("minEditText", s.minEditText);
  put("maxEditText", s.maxEditText);
  decimal("minScopeType", s.minScopeType);
  decimal("maxScopeType", s.maxScopeType);
  decimal("minSize", s.minSize);
  decimal("maxSize", s.maxSize);
  put("excludeTypeStr", s.excludeTypeStr);
  yesNo("ExcludeType", s.ExcludeType);
  put("includeTypeStr", s.includeTypeStr);
  yesNo("includeType", s.includeType);
  yesNo("showChart", s.showChart);
  yesNo("logScanResult", s.logScanResult);
  yesNo("logFileResolve", s.logFileResolve);
  yesNo("checkUpgradWhenStart", s.checkUpgradWhenStart);
  decimal("speedControl", s.speedControl);
  put("sameMp3Title", booleanText(s.sameMp3Title));
  put("sameMP3Artist", booleanText(s.sameMP3Artist));
  put("sameMp3Album", booleanText(s.sameMp3Album));
  return fs.writeAll(path, doc->text());
}

}  // namespace tallowin::settings
