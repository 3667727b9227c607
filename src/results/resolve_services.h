#pragma once
// What the resolving commands work with: the file system, the yield hook, the prompts,
// the action log (with its logFileResolve switch), the settings record and the
// network-path test. The window and the command-line tool each hold one.

#include "actionlog/action_log.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "results/network_paths.h"
#include "settings/program_settings.h"

namespace tallowin::results {

struct ResolveServices {
  platform::FileSystem& fs;
  platform::Process& process;
  platform::Prompts& prompts;
  actionlog::ActionLog& log;
  settings::ProgramSettings& settings;  // moveWithFolderStructure is read and set
  const NetworkPaths& network;
};

}  // namespace tallowin::results
