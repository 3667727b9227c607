#pragma once
// `tallowin-cli scan --select STRATEGY [--resolve ACTION [--yes]]`: the selection
// strategies and the batches of the window, run on the scan's result.

#include <memory>
#include <optional>
#include <string>

#include "cli/resolve_choice.h"
#include "cli/scan_args.h"
#include "engine/records.h"
#include "platform/file_system.h"
#include "platform/prompts.h"
#include "settings/program_settings.h"

namespace tallowin::cli {

struct ResolutionPlan {
  SelectChoice select;
  std::optional<ResolveChoice> resolve;
  // Where the batch asks: the terminal, or Yes to every question with --yes.
  std::unique_ptr<platform::Prompts> prompts;
};

// The plan of `args` when it has --select or --resolve, checked before the scan runs.
// Nothing, with `status` 0, when there is none. On a mistake returns nothing and sets
// `error` and `status`: 2 for a bad value, 1 when a batch would have to ask with no
// terminal.
[[nodiscard]] std::optional<ResolutionPlan> planResolution(const ScanArgs& args, std::string& error,
                                                           int& status);

// Selects the rows and, when the plan resolves, runs the batch on them. Its log entry
// goes to the desktop program's log folder when the settings' logging switch is on and
// is written before this returns; a failed write is reported through the prompts.
void selectAndResolve(engine::ResultList& records, ResolutionPlan& plan, platform::FileSystem& fs,
                      settings::ProgramSettings& settings);

}  // namespace tallowin::cli
