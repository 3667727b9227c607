// tallowin-cli: the duplicate finder and its tools without a window.

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"

namespace {

constexpr const char* kUsage =
    "Usage: tallowin-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  scan [--mode name|name-size|name-crc|crc|crc-sampling|size|mp3]\n"
    "       [--speed slow|middle|fast]\n"
    "       [--category any|documents|pictures|video|music|compressed|user]\n"
    "       [--settings FILE] FOLDER...\n"
    "       [--select all-but-first|oldest|newest|all|folder:PATH]\n"
    "       [--resolve delete|trash|move:DIR|move-structure:DIR|rename:PREFIX [--yes]]\n"
    "      Finds duplicate files and prints one row a line: group, size, CRC, path;\n"
    "      with --select or --resolve also the state of each row.\n"
    "  crc FILE...\n"
    "      Prints the CRC-32 of each file in decimal, a tab and the path.\n"
    "  foldersize SOURCE [--depth N]\n"
    "      Prints the size of each folder of an NTFS image, device or folder.\n"
    "\n"
    "Run 'tallowin-cli COMMAND --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const tallowin::cli::Args args(argv + 2, argv + argc);
  if (command == "scan") return tallowin::cli::runScanCommand(args);
  if (command == "crc") return tallowin::cli::runCrcCommand(args);
  if (command == "foldersize") return tallowin::cli::runFolderSizeCommand(args);
  std::fprintf(stderr, "tallowin-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
  return 2;
}
