#include <cstdio>

#include "cli/commands.h"

namespace tallowin::cli {

int runFolderSizeCommand(const Args&) {
  std::fputs("tallowin-cli: foldersize is not available yet\n", stderr);
  return 2;
}

}  // namespace tallowin::cli
