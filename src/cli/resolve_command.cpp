/*
 * Carries out the selection and resolution part of the scan command in two steps. planResolution
 * checks --select and --resolve and opens the place where questions are asked, and
 * selectAndResolve later marks rows with a strategy and, when an action was given, runs the
 * matching batch of results::BatchResolver over the list. The batch gets its services from here:
 * file system, process, the plan's prompts, an action log at a path derived from the executable's
 * folder, and network paths from the NTFS mount table. While the batch runs, StopOnInterrupt
 * routes SIGINT to it through the global g_interrupted and puts the previous handler back
 * afterwards.
 */
#include "cli/resolve_command.h"

#include <atomic>
#include <csignal>

#include "actionlog/action_log.h"
#include "actionlog/log_path.h"
#include "cli/cli_environment.h"
#include "cli/terminal_prompts.h"
#include "platform/linux/linux_process.h"
#include "platform/linux/ntfs_volume.h"
#include "platform/locale_format.h"
#include "results/batch_resolution.h"
#include "results/selection_strategies.h"

namespace tallowin::cli {
namespace {

// A signal handler can only reach global state, so the running batch is published here. It is
// non-null only while a StopOnInterrupt exists, and the handler checks for null before using it.
std::atomic<results::BatchResolver*> g_interrupted{nullptr};

// Ctrl-C during a batch stops it after the file in hand, so its log entry is written.
// No SA_RESTART: a question waiting for its answer is interrupted as well.
class StopOnInterrupt final {
 public:
  // The batch pointer is stored before the handler is installed, so a signal that arrives right
  // after sigaction already finds the batch.
  explicit StopOnInterrupt(results::BatchResolver& batch) {
    g_interrupted.store(&batch);
    struct sigaction action {};
    // A lambda with no captures converts to the plain function pointer that sa_handler needs.
    action.sa_handler = [](int) {
      if (auto* b = g_interrupted.load()) b->requestStop();
    };
    sigemptyset(&action.sa_mask);
    // sa_flags stays zero from the value-initialisation, so there is no SA_RESTART. The old action
    // is saved in m_previous for the destructor.
    sigaction(SIGINT, &action, &m_previous);
  }
  ~StopOnInterrupt() {
    // The previous handler goes back first and the pointer is cleared after, so this handler is
    // never left installed with a null batch.
    sigaction(SIGINT, &m_previous, nullptr);
    g_interrupted.store(nullptr);
  }
  StopOnInterrupt(const StopOnInterrupt&) = delete;
  StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;

 private:
  struct sigaction m_previous {};
};

// Each strategy marks rows in the list in place. kFolder passes the folder, made absolute, as a
// set of one.
void select(engine::ResultList& records, const SelectChoice& choice) {
  switch (choice.strategy) {
    case SelectStrategy::kAllButFirst: results::selectAllExceptFirst(records); break;
    case SelectStrategy::kOldest: results::SelectOldestFolders(records); break;
    case SelectStrategy::kNewest: results::SelectNewestFolders(records); break;
    case SelectStrategy::kAll: results::selectAll(records); break;
    case SelectStrategy::kFolder:
      results::selectAllInSpecifiedFolderSet(records, {absoluteFolder(choice.folder)});
      break;
  }
}

void runBatch(results::BatchResolver& batch, engine::ResultList& records, const ResolveChoice& choice,
              settings::ProgramSettings& settings) {
  switch (choice.action) {
    case ResolveAction::kDelete: batch.BatchDelete(records); break;
    case ResolveAction::kTrash: batch.BatchmoveToRecycle(records); break;
    case ResolveAction::kMove:
    case ResolveAction::kMoveStructure:
      // Move and move-structure share one batch call. The difference travels through the settings
      // flag moveWithFolderStructure, which this overwrites in the caller's settings object.
      settings.moveWithFolderStructure = choice.action == ResolveAction::kMoveStructure;
      batch.BatchmoveToFolder(records, absoluteFolder(choice.argument));
      break;
    case ResolveAction::kRename: batch.BatchchangeFileName(records, choice.argument); break;
  }
}

}  // namespace

// status is 0 both when there is nothing to plan and on success; the optional tells the two apart.
// For example, --resolve delete alone gives status 2 with the --select message, and --select all
// alone gives a plan with no action and no prompts.
std::optional<ResolutionPlan> planResolution(const ScanArgs& args, std::string& error, int& status) {
  status = 0;
  if (!args.select && !args.resolve) return std::nullopt;
  // Set to 2 in advance, so every parse failure below returns with it.
  status = 2;
  if (!args.select) {
    error = "--resolve needs --select to say which files";
    return std::nullopt;
  }
  ResolutionPlan plan;
  auto select = parseSelectChoice(*args.select, error);
  if (!select) return std::nullopt;
  plan.select = std::move(*select);
  // Prompts are only opened when a batch will run, so a plan that only selects needs no terminal.
  if (args.resolve) {
    plan.resolve = parseResolveChoice(*args.resolve, error);
    if (!plan.resolve) return std::nullopt;
    if (args.yes) {
      plan.prompts = std::make_unique<YesPrompts>();
    } else if (!(plan.prompts = TerminalPrompts::open())) {
      status = 1;
      error = "no terminal to ask on, so nothing is resolved (--yes answers every question with Yes)";
      return std::nullopt;
    }
  }
  status = 0;
  return plan;
}

void selectAndResolve(engine::ResultList& records, ResolutionPlan& plan, platform::FileSystem& fs,
                      settings::ProgramSettings& settings) {
  // The selection runs even without an action, so the printed rows carry their state.
  select(records, plan.select);
  if (!plan.resolve) return;
  platform::LinuxProcess process;
  platform::PlainLocaleFormat locale;
  actionlog::ActionLog log(fs, locale,
                           actionlog::getLogPath(actionlog::logPathFactsFromEnvironment(executableDir())));
  log.setLogFileResolve(settings.logFileResolve);
  // Network paths are built from the mount table that NtfsVolumes reports.
  const results::NetworkPaths network(platform::NtfsVolumes().mountTable());
  results::ResolveServices services{fs, process, *plan.prompts, log, settings, network};
  results::NullBatchObserver observer;
  results::BatchResolver batch(services, observer);
  {
    StopOnInterrupt stop(batch);
    runBatch(batch, records, *plan.resolve, settings);
  }
  // Shutdown finishes the log entry before this returns. Failures of the writer are then reported
  // through the same prompts the batch used.
  log.shutdown();
  log.reportWriterFailures(*plan.prompts);
}

}  // namespace tallowin::cli
