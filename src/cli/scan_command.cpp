#include "cli/commands.h"

namespace tallowin::cli {

int runScanCommand(const Args&) { return 2; }

}  // namespace tallowin::cli
