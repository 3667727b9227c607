// tallowin-cli foldersize: the folder-size tree without the window, one line per folder.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/commands.h"
#include "platform/linux/linux_stat_lister.h"
#include "platform/linux/ntfs_volume.h"
#include "tools/foldersize/drive_list.h"
#include "tools/foldersize/drive_loader.h"

namespace tallowin::cli {
namespace {

using namespace tallowin::foldersize;

constexpr const char* kUsage =
    "Usage: tallowin-cli foldersize SOURCE [--depth N]\n"
    "\n"
    "SOURCE is an NTFS image, an NTFS device or a folder. An NTFS source is read from\n"
    "its master file table; a folder is walked on its own file system (the master file\n"
    "table is used when the folder is the mount point of a readable NTFS device).\n"
    "Prints one line per folder down to depth N (default 1): the total size in bytes\n"
    "of everything below it, a tab, and its path ending with '/'. The root comes first\n"
    "('/' for an image or device, else the folder itself), then every folder after its\n"
    "parent, larger folders first.\n";

// The parsed command line. Depth defaults to 1, and asking for help removes the need for a source.
struct Options {
  std::string source;
  int depth = 1;
  bool help = false;
};

std::optional<Options> parseOptions(const Args& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      o.help = true;
    } else if (args[i] == "--depth" && i + 1 < args.size()) {
      char* end = nullptr;
      const long n = std::strtol(args[++i].c_str(), &end, 10);
      // Rejects trailing text, an empty number and any value outside 0 to 1000000; "3x" and "-1"
      // both fail.
      if (*end != '\0' || end == args[i].c_str() || n < 0 || n > 1000000) return std::nullopt;
      o.depth = int(n);
    } else if (o.source.empty() && !args[i].empty() && args[i][0] != '-') {
      o.source = args[i];
    } else {
      return std::nullopt;
    }
  }
  // A source is required unless help was asked for.
  if (o.source.empty() && !o.help) return std::nullopt;
  return o;
}

// The reader's error box, as a line on standard error.
class StderrPrompts final : public platform::Prompts {
 public:
  // Every message is printed and answered with OK; the other prompts return nothing, since there
  // is no user to ask.
  platform::Answer ask(const platform::MessageRequest& r) override {
    std::fprintf(stderr, "tallowin-cli foldersize: %s: %s\n", r.caption.c_str(), r.text.c_str());
    return platform::Answer::kOk;
  }
  std::optional<std::string> inputText(const platform::TextInputRequest&) override { return {}; }
  std::optional<std::string> pickFolder(const std::string&) override { return {}; }
  std::optional<std::string> pickFile(const std::string&, const std::string&) override { return {}; }
};

// Depth first from the root, children by size, largest first (then by name).
void printTree(const FolderTable& table, const std::string& rootPath, int maxDepth) {
  // One folder waiting to be printed: its table number, printed path, depth below the root and
  // rolled-up size.
  struct Item {
    std::int64_t num;
    std::string path;
    int depth;
    std::int64_t size;
  };
  // An explicit stack that starts with the root at depth 0 gives depth-first order without
  // recursion.
  std::vector<Item> pending{{kRootFolder, rootPath, 0, table.rolledUpSize(kRootFolder)}};
  while (!pending.empty()) {
    const Item item = std::move(pending.back());
    pending.pop_back();
    std::printf("%lld\t%s\n", static_cast<long long>(item.size), item.path.c_str());
    const FolderInfo* f = table.find(item.num);
    // Children are not expanded past maxDepth, so a depth of 0 prints the root alone.
    if (!f || item.depth >= maxDepth) continue;
    std::vector<Item> children;
    for (std::int64_t c : f->childrenFolder) {
      const FolderInfo* child = table.find(c);
      // Children missing from the table are skipped; each child's path is the parent's path plus
      // its name and '/'.
      if (child)
        children.push_back({c, item.path + child->FolderName + '/', item.depth + 1, table.rolledUpSize(c)});
    }
    // Reversed, since the stack hands out the last one first.
    std::sort(children.begin(), children.end(), [](const Item& a, const Item& b) {
      // Sorts ascending by size, and equal sizes by descending path, so pushing in this order
      // leaves the largest child on top. E.g. sizes 5, 9, 9 with paths b and a for the nines sort
      // as 5, 9b, 9a, so 9a is popped first.
      return a.size != b.size ? a.size < b.size : a.path > b.path;
    });
    for (Item& c : children) pending.push_back(std::move(c));
  }
}

}  // namespace

int runFolderSizeCommand(const Args& args) {
  const auto options = parseOptions(args);
  if (!options) {
    std::fprintf(stderr, "tallowin-cli foldersize: bad arguments\n\n%s", kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  platform::NtfsVolumes volumes;
  platform::LinuxStatLister lister;
  StderrPrompts prompts;
  TUSNReader reader(volumes, &prompts);
  FolderWalkReader walker(lister);
  DriveLoader loader(reader, walker);

  const std::string& source = options->source;
  platform::StatEntry entry;
  // The source must exist; stat decides whether it is walked as a folder or opened as an image or
  // device.
  if (!lister.stat(source, entry)) {
    std::fprintf(stderr, "tallowin-cli foldersize: %s: %s\n", source.c_str(), std::strerror(errno));
    return 1;
  }
  std::unique_ptr<TDriverRecord> drive;
  std::string rootPath = "/";
  if (entry.isFolder) {
    std::error_code ec;
    // When canonicalisation fails, the path as given is used to match against the mount table.
    const std::string canonical = std::filesystem::canonical(source, ec).string();
    const auto mounts = parseMountTable(volumes.mountTable());
    drive = folderDrive(ec ? source : canonical, mounts, volumes);
    // The printed root keeps the folder as it was typed, with one '/' added when it is missing.
    rootPath = source.back() == '/' ? source : source + '/';
  } else {
    drive = imageDrive(source);
  }
  // A nonzero load result is an errno value; EINVAL is reported as "not an NTFS volume".
  if (const int error = loader.load(*drive)) {
    const char* why = error == EINVAL ? "not an NTFS volume" : std::strerror(error);
    std::fprintf(stderr, "tallowin-cli foldersize: %s: %s\n", source.c_str(), why);
    return 1;
  }
  printTree(drive->folderArr, rootPath, options->depth);
  return 0;
}

}  // namespace tallowin::cli
