// tallowin-cli crc: the whole-file CRC-32 of each named file, read to its end.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/crc32.h"
#include "platform/linux/linux_file_system.h"

namespace tallowin::cli {
namespace {

constexpr const char* kCrcUsage =
    "Usage: tallowin-cli crc FILE...\n"
    "Prints the CRC-32 of each file in decimal, a tab and the path, one file a line.\n"
    "A file that cannot be read is named on standard error; the others are still\n"
    "printed and the exit status is 1.\n";

// Each file is read in 1 MiB blocks through a single buffer that is shared across all files.
constexpr std::size_t kBlock = 1 << 20;

// Nothing when the file cannot be opened or a read fails.
std::optional<std::uint32_t> crcToEnd(platform::FileSystem& fs, const std::string& path,
                                      std::vector<unsigned char>& buffer) {
  const auto file = fs.openRead(path);
  if (!file) return std::nullopt;
  engine::Crc32 crc;
  // Reads at rising offsets until a read returns zero bytes, which marks the end; a negative count
  // means the read failed.
  for (std::int64_t done = 0;;) {
    const std::int64_t n = file->readAt(done, buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (n == 0) return crc.value();
    crc.update(buffer.data(), std::size_t(n));
    done += n;
  }
}

}  // namespace

int runCrcCommand(const Args& args) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // Help is recognised only before "--"; after it, "--help" is taken as a file name.
    if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      std::fputs(kCrcUsage, stdout);
      return 0;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "tallowin-cli crc: unknown option '%s'\n%s", arg.c_str(), kCrcUsage);
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  // Naming no file at all is a usage error, with status 2.
  if (files.empty()) {
    std::fputs(kCrcUsage, stderr);
    return 2;
  }

  platform::LinuxFileSystem fs;
  std::vector<unsigned char> buffer(kBlock);
  int status = 0;
  for (const std::string& path : files) {
    // A file that fails does not stop the others; it only makes the final status 1.
    if (const auto crc = crcToEnd(fs, path, buffer)) {
      // The CRC is printed as unsigned decimal, so values above 2^31 never show as negative.
      std::printf("%u\t%s\n", static_cast<unsigned>(*crc), path.c_str());
    } else {
      std::fflush(stdout);  // keep the lines in order when both streams go to one place
      std::fprintf(stderr, "tallowin-cli crc: cannot read '%s'\n", path.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace tallowin::cli
