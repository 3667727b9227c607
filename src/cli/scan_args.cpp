/*
 * Parses the arguments of the scan command into ScanArgs in one pass from left to right. Mode and
 * speed words are turned into engine values by lookUp over small tables, and a category becomes
 * its position in kCategories. --settings, --select and --resolve are kept as raw text;
 * planResolution parses the last two later. An argument that does not start with '-' is a folder,
 * and so is every argument after "--". When an option is repeated, the later value wins.
 */
#include "cli/scan_args.h"

#include <array>
#include <utility>

namespace tallowin::cli {
namespace {

using engine::CompareMode;
using engine::ScanSpeed;

constexpr std::array<std::pair<const char*, CompareMode>, 7> kModes = {{
    {"name", CompareMode::kName},
    {"name-size", CompareMode::kNameSize},
    {"name-crc", CompareMode::kNameCrc},
    {"crc", CompareMode::kCrc},
    {"crc-sampling", CompareMode::kCrcSampling},
    {"size", CompareMode::kSize},
    {"mp3", CompareMode::kMp3Tag},
}};
constexpr std::array<std::pair<const char*, ScanSpeed>, 3> kSpeeds = {{
    {"slow", ScanSpeed::kSlow}, {"middle", ScanSpeed::kMiddle}, {"fast", ScanSpeed::kFast}}};
// The stored categoryIndex is the position in this list, so "music" gives 4 and "any" gives 0, the
// default.
constexpr std::array<const char*, 7> kCategories = {"any",   "documents",  "pictures", "video",
                                                    "music", "compressed", "user"};

// A linear search over the table; `out` is untouched when nothing matches.
template <typename Table, typename Value>
bool lookUp(const Table& table, const std::string& name, Value& out) {
  for (const auto& [text, value] : table)
    if (name == text) {
      out = value;
      return true;
    }
  return false;
}

}  // namespace

const char* const kScanUsage =
    "Usage: tallowin-cli scan [OPTIONS] FOLDER...\n"
    "\n"
    "  --mode name|name-size|name-crc|crc|crc-sampling|size|mp3\n"
    "  --speed slow|middle|fast\n"
    "  --category any|documents|pictures|video|music|compressed|user\n"
    "  --settings FILE        settings file (default: the program's own)\n"
    "  --select all-but-first|oldest|newest|all|folder:PATH\n"
    "  --resolve delete|trash|move:DIR|move-structure:DIR|rename:PREFIX\n"
    "  --yes                  answer every question with Yes to All and Yes\n"
    "\n"
    "Prints one row a line, fields separated by a tab: group, size in bytes, CRC or -,\n"
    "full path (and in mp3 mode title, artist, album), then the summary line.\n"
    "With --select or --resolve each row ends with its state: 0 not selected,\n"
    "1 selected, 2 moved to the Trash, 3 renamed, 4 moved to a folder, 6 deleted.\n"
    "Without --yes every question is asked on the terminal; with no terminal\n"
    "nothing is resolved.\n";

std::optional<ScanArgs> parseScanArgs(const Args& args, std::string& error) {
  ScanArgs out;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "--" itself is not a folder; it only ends the options. So "scan -- -x" scans a folder named
    // "-x", and a second "--" is also taken as a folder.
    if (optionsEnded || a == "--") {
      if (optionsEnded) out.folders.push_back(a);
      optionsEnded = true;
      continue;
    }
    // Takes the next argument whatever it looks like and moves `i` past it. So "--mode --yes"
    // reports unknown mode '--yes', and a value at the very end reports that it is missing.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--yes") {
      out.yes = true;
    } else if (a == "--mode") {
      CompareMode m{};
      if (!value(v)) return std::nullopt;
      // The comma operator sets `error` and then yields nullopt as the return value.
      if (!lookUp(kModes, v, m)) return error = "unknown mode '" + v + "'", std::nullopt;
      out.mode = m;
    } else if (a == "--speed") {
      ScanSpeed s{};
      if (!value(v)) return std::nullopt;
      if (!lookUp(kSpeeds, v, s)) return error = "unknown speed '" + v + "'", std::nullopt;
      out.speed = s;
    } else if (a == "--category") {
      if (!value(v)) return std::nullopt;
      int index = -1;
      for (std::size_t k = 0; k < kCategories.size(); ++k)
        if (v == kCategories[k]) index = int(k);
      if (index < 0) return error = "unknown category '" + v + "'", std::nullopt;
      out.categoryIndex = index;
    } else if (a == "--settings" || a == "--select" || a == "--resolve") {
      if (!value(v)) return std::nullopt;
      (a == "--settings" ? out.settingsFile : a == "--select" ? out.select : out.resolve) = v;
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    } else {
      out.folders.push_back(a);
    }
  }
  // --help lifts the need for a folder, so "scan --help" works alone. It does not stop parsing,
  // though: a bad option after it still fails.
  if (!out.help && out.folders.empty()) {
    error = "no folder to scan";
    return std::nullopt;
  }
  return out;
}

}  // namespace tallowin::cli
