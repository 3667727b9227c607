// Start-up read of the main keys. Each key sits in a section of its own name. A value
// that is empty or does not parse gives the key's first-start value, so a damaged
// file never keeps the program from starting.

#include <limits>

#include "settings/ini_file.h"
#include "settings/program_settings.h"
#include "settings/value_text.h"

namespace tallowin::settings {

namespace {

class KeyReader final {
 public:
  explicit KeyReader(const IniDocument& doc) : m_doc(doc) {}

  [[nodiscard]] std::string text(const char* key) const { return m_doc.value(key, key); }
  // Only the exact text "NO" turns these off.
  [[nodiscard]] bool onUnlessNo(const char* key) const { return text(key) != "NO"; }
  // Only the exact text "YES" turns these on.
  [[nodiscard]] bool offUnlessYes(const char* key) const { return text(key) == "YES"; }
  [[nodiscard]] std::int64_t decimal(const char* key, std::int64_t min, std::int64_t max,
                                     std::int64_t otherwise) const {
    return readDecimal(text(key), min, max).value_or(otherwise);
  }
  [[nodiscard]] bool boolean(const char* key, bool otherwise) const {
    return readBooleanText(text(key)).value_or(otherwise);
  }
  void keepUnlessEmpty(const char* key, std::string& field) const {
    if (std::string v = text(key); !v.empty()) field = std::move(v);
  }

 private:
  const IniDocument& m_doc;
};

int speedFrom(const std::string& text) {
  if (text == "0") return 0;
  if (text == "1") return 1;
  return 2;
}

}  // namespace

ProgramSettings readIni(platform::FileSystem& fs, const std::string& path,
                        std::int32_t nowDosTime) {
  constexpr auto kIntMin = std::numeric_limits<int>::min();
  constexpr auto kIntMax = std::numeric_limits<int>::max();
  constexpr auto kSizeMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kSizeMax = std::numeric_limits<std::int64_t>::max();

  const IniDocument doc = readIniDocument(fs, path);
  const KeyReader in(doc);
  ProgramSettings s;
  s.DoNotSearchSys = in.onUnlessNo("DoNotSearchSys");
  s.DoNotSearchHiddenFiles = in.onUnlessNo("DoNotSearchHiddenFiles");
  s.doNotSearchZeroFile = in.offUnlessYes("doNotSearchZeroFile");
  s.cmpMode = int(in.decimal("cmpMode", 1, 7, 3));
  s.Date1 = readDosDateTime(in.text("Date1")).value_or(nowDosTime);
  s.Date2 = readDosDateTime(in.text("Date2")).value_or(nowDosTime);
  s.FileDateScope = in.offUnlessYes("FileDateScope");
  s.SizeScope = in.offUnlessYes("SizeScope");
  in.keepUnlessEmpty("minEditText", s.minEditText);
  in.keepUnlessEmpty("maxEditText", s.maxEditText);
  // A unit outside the unit box would leave the box without a selection.
  s.minScopeType = int(in.decimal("minScopeType", 0, 3, 0));
  s.maxScopeType = int(in.decimal("maxScopeType", 0, 3, 0));
  in.keepUnlessEmpty("excludeTypeStr", s.excludeTypeStr);
  s.minSize = in.decimal("minSize", kSizeMin, kSizeMax, 0);
  s.maxSize = in.decimal("maxSize", kSizeMin, kSizeMax, 0);
  s.ExcludeType = in.offUnlessYes("ExcludeType");
  in.keepUnlessEmpty("includeTypeStr", s.includeTypeStr);
  s.includeType = in.offUnlessYes("includeType");
  s.showChart = in.onUnlessNo("showChart");
  s.logScanResult = false;  // written back only
  s.logFileResolve = in.offUnlessYes("logFileResolve");
  s.speedControl = speedFrom(in.text("speedControl"));
  s.moveWithFolderStructure = in.offUnlessYes("moveWithFolderStructure");
  s.SkinIndex = int(in.decimal("SkinIndex", kIntMin, kIntMax, 0));
  s.sameMp3Title = in.boolean("sameMp3Title", true);
  s.sameMP3Artist = in.boolean("sameMP3Artist", false);
  s.sameMp3Album = in.boolean("sameMp3Album", false);
  return s;
}

}  // namespace tallowin::settings
