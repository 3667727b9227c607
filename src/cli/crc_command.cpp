#include <cstdio>

#include "cli/commands.h"

namespace tallowin::cli {

int runCrcCommand(const Args&) { return 2; }

}  // namespace tallowin::cli
