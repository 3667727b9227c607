#pragma once
// The subcommands of tallowin-cli. Each takes the arguments after its name and
// returns the process exit status (2 for bad arguments).

#include <string>
#include <vector>

namespace tallowin::cli {

using Args = std::vector<std::string>;

int runScanCommand(const Args& args);
int runCrcCommand(const Args& args);
int runFolderSizeCommand(const Args& args);

}  // namespace tallowin::cli
