// tallowin-cli scan: the same scan the window runs, without the window.

#include <cstdio>
#include <vector>

#include "cli/cli_environment.h"
#include "cli/commands.h"
#include "cli/resolve_command.h"
#include "cli/result_printer.h"
#include "cli/scan_args.h"
#include "cli/terminal_progress.h"
#include "engine/scan_options_from_settings.h"
#include "engine/scan_session.h"
#include "engine/scan_thread.h"
#include "engine/stop_flag.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_process.h"
#include "settings/program_settings.h"

namespace tallowin::cli {
namespace {

// Keeps the folders that exist, naming the others on standard error.
std::vector<std::string> existingFolders(platform::FileSystem& fs, const std::vector<std::string>& given) {
  std::vector<std::string> folders;
  for (const std::string& f : given) {
    const std::string entry = absoluteFolder(f);
    // The entry keeps its last character for the scan. isFolder is asked about it with that
    // character dropped, except for a one-character entry such as "/".
    if (fs.isFolder(entry.size() > 1 ? entry.substr(0, entry.size() - 1) : entry)) {
      folders.push_back(entry);
    } else {
      // A missing folder is reported and skipped; the scan goes on with the folders that remain.
      std::fprintf(stderr, "tallowin-cli: no such folder: %s\n", f.c_str());
    }
  }
  return folders;
}

engine::PanelChoices panelChoices(const ScanArgs& a, const settings::ProgramSettings& s,
                                  std::vector<std::string> folders) {
  engine::PanelChoices p;
  p.folders = std::move(folders);
  // An option given on the command line overrides the settings; otherwise the stored integer is
  // cast to the enum.
  p.compareMode = a.mode.value_or(static_cast<engine::CompareMode>(s.cmpMode));
  p.speed = a.speed.value_or(static_cast<engine::ScanSpeed>(s.speedControl));
  p.categoryIndex = a.categoryIndex;
  // Hidden files follow the settings only; there is no command-line option for them.
  p.excludeHidden = s.DoNotSearchHiddenFiles;
  return p;
}

}  // namespace

int runScanCommand(const Args& args) {
  std::string error;
  const auto parsed = parseScanArgs(args, error);
  if (!parsed) {
    std::fprintf(stderr, "tallowin-cli scan: %s\n\n%s", error.c_str(), kScanUsage);
    return 2;
  }
  if (parsed->help) {
    std::fputs(kScanUsage, stdout);
    return 0;
  }
  int status = 0;
  // Runs before the settings are read or the scan starts, so a bad --select or --resolve, or a
  // missing terminal, ends the run with its status before any work.
  auto plan = planResolution(*parsed, error, status);
  if (status != 0) {
    std::fprintf(stderr, "tallowin-cli scan: %s\n", error.c_str());
    return status;
  }
  platform::LinuxFileSystem fs;
  const std::string settingsPath = parsed->settingsFile.value_or(defaultSettingsPath());
  settings::ProgramSettings s = settings::readIni(fs, settingsPath, nowDosTime());
  settings::loadCategories(fs, settingsPath, s);
  const engine::ScanOptions options = engine::makeScanOptions(s, panelChoices(*parsed, s, existingFolders(fs, parsed->folders)));

  TerminalProgress progress;
  // The yield hook is how TerminalProgress::onYield is reached during the scan; it drives both the
  // session clock and the redraws.
  platform::LinuxProcess process([&progress] { progress.onYield(); });
  platform::PlainLocaleFormat locale;
  engine::CrcRequest crcRequest;
  // The worker shares crcRequest with the session. It is started before the scan and terminated
  // after it.
  engine::TScanThread worker(fs, crcRequest);
  worker.start();
  engine::ScanSession session({fs, process, progress, locale, crcRequest});
  // Attached after the session exists and before runScan; until then onYield ticks nothing and
  // draw returns early.
  progress.attach(&session);
  session.runScan(options);
  // Clears the progress line before the resolution asks on standard error and before the rows are
  // printed.
  progress.finish();
  worker.terminate();
  // Resolution runs before printing, so the state column shows what the batch did.
  if (plan) selectAndResolve(session.result(), *plan, fs, s);

  // Full buffering with a 64 KiB buffer sends the rows out in large writes. The buffer is static
  // because stdout keeps using it until exit.
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  printRows(stdout, session.result(), options.compareMode, plan.has_value());
  std::printf("%s\n", session.summary().c_str());
  // A failed final flush, such as a full disk or a closed pipe, gives exit status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace tallowin::cli
