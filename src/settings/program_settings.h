#pragma once
// The program's persistent options: one record shared by every window, read from the
// settings file at start and written back at a confirmed exit. The category lists
// live in the same file and are loaded and saved on their own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallowin::platform {
class FileSystem;
}

namespace tallowin::settings {

// Built-in extension lists of the file categories; every entry ends with "|".
inline constexpr std::string_view kBuiltInDocumentFileStr = ".doc|.txt|.xls|.pdf|.ppt|.rtf|";
inline constexpr std::string_view kBuiltInPictureFileStr =
    ".jpeg|.jpg|.gif|.bmp|.png|.ico|.emf|.wmf|";
inline constexpr std::string_view kBuiltInCompressedFileStr =
    ".zip|.rar|.cab|.ace|.z|.arj|.lzh|.tar|.uue|";
inline constexpr std::string_view kBuiltInVideoFileStr =
    ".mpg|.mpeg|.avi|.rm|.rmvb|.mov|.wmv|.asf|.3gp|.mkv|.mp4|";
inline constexpr std::string_view kBuiltInMusicFileStr =
    ".mp3|.wma|.ram|.wav|.mid|.midi|.rmi|.m3u|.wpl|.cda|";
inline constexpr std::string_view kBuiltInUserDefinedStr = "";

// Field names are the key names of the settings file. The member values below are
// the state before anything is read; readIni gives the values of a first start.
struct ProgramSettings {
  bool DoNotSearchSys = false;
  bool DoNotSearchHiddenFiles = false;
  bool doNotSearchZeroFile = false;
  int cmpMode = 0;                // 1..7 once read
  std::int32_t Date1 = 0;         // packed DOS date-time, local time
  std::int32_t Date2 = 0;
  bool FileDateScope = false;
  bool SizeScope = false;
  std::string minEditText;
  std::string maxEditText;
  int minScopeType = 0;           // 0 Byte, 1 KB, 2 MB, 3 GB
  int maxScopeType = 0;
  std::int64_t minSize = 0;
  std::int64_t maxSize = 0;
  std::string excludeTypeStr;     // ".tmp.bak"
  bool ExcludeType = false;
  std::string includeTypeStr;
  bool includeType = false;
  bool showChart = false;
  bool logScanResult = false;
  bool logFileResolve = false;
  bool checkUpgradWhenStart = true;
  int speedControl = 0;           // 0 Slow, 1 Middle, 2 Fast
  bool moveWithFolderStructure = false;
  int SkinIndex = 0;
  bool sameMp3Title = false;
  bool sameMP3Artist = false;
  bool sameMp3Album = false;

  std::string DocumentFileStr{kBuiltInDocumentFileStr};
  std::string PictureFileStr{kBuiltInPictureFileStr};
  std::string CompressedFileStr{kBuiltInCompressedFileStr};
  std::string VideoFileStr{kBuiltInVideoFileStr};
  std::string MusicFileStr{kBuiltInMusicFileStr};
  std::string UserDefinedStr{kBuiltInUserDefinedStr};

  friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// The items of a category list: split at every "|" and every run of spaces, empty
// items dropped.
[[nodiscard]] std::vector<std::string> splitCategoryList(std::string_view text);

// The list text behind an index of the scan panel's category box: 1 Documents,
// 2 Pictures, 3 Video Files, 4 Music Files, 5 Compressed Files, 6 User-defined.
// Any other index gives an empty text.
[[nodiscard]] const std::string& categoryListText(const ProgramSettings& s, int categoryIndex);

// Reads the main keys. A missing or unreadable file reads as all keys empty; a value
// that does not parse takes the value of an empty read. `nowDosTime` fills empty
// dates. Never fails. Any thread; no shared state.
[[nodiscard]] ProgramSettings readIni(platform::FileSystem& fs, const std::string& path,
                                      std::int32_t nowDosTime);

// Writes every main key (not SkinIndex), keeping all other content of the file.
// Returns false when the file could not be written, or exists but could not be read
// (it is then left as it was).
[[nodiscard]] bool writeIni(platform::FileSystem& fs, const std::string& path,
                            const ProgramSettings& s);

// Loads the six category lists (only when the file marks them as saved by the
// editor) and replaces logFileResolve by Log100Resolution (absent: on).
void loadCategories(platform::FileSystem& fs, const std::string& path, ProgramSettings& s);

// Saves the six category lists with the marker that they are the user's. Same
// failure rules as writeIni.
[[nodiscard]] bool saveCategories(platform::FileSystem& fs, const std::string& path,
                                  const ProgramSettings& s);

// Where the settings file lives: $TALLOWIN_SETTINGS when set; beside the executable
// when that folder is writable; else $XDG_CONFIG_HOME/Tallowin/ or ~/.config/Tallowin/;
// with none of these, beside the executable anyway. Null pointers mean unset.
[[nodiscard]] std::string settingsFilePath(const std::string& executableDir,
                                           bool executableDirWritable, const char* envSettings,
                                           const char* xdgConfigHome, const char* home);

}  // namespace tallowin::settings
