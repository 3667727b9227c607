#pragma once
// What every window of the program shares: the operating-system services, the
// settings record, the checksum worker, the action log and the scan session.

#include <memory>
#include <string>

#include "actionlog/action_log.h"
#include "engine/scan_session.h"
#include "engine/scan_thread.h"
#include "results/network_paths.h"
#include "platform/file_system.h"
#include "platform/locale_format.h"
#include "platform/process.h"
#include "platform/progress_sink.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "settings/program_settings.h"

namespace tallowin::ui {

struct AppServices {
  platform::FileSystem& fs;
  platform::Prompts& prompts;
  platform::Shell& shell;
  platform::Process& process;
  const platform::LocaleFormat& locale;
};

// Hands a long job's texts to whichever window shows them at the moment.
class ProgressRelay final : public platform::ProgressSink {
 public:
  void setTarget(platform::ProgressSink* target) { m_target = target ? target : &m_null; }
  void setStatus(std::string_view t) override { m_target->setStatus(t); }
  void setCounts(std::string_view t) override { m_target->setCounts(t); }
  void setModeText(std::string_view t) override { m_target->setModeText(t); }
  void setPercent(int p) override { m_target->setPercent(p); }

 private:
  platform::NullProgressSink m_null;
  platform::ProgressSink* m_target = &m_null;
};

struct AppPaths {
  std::string settingsFile;
  std::string logFolder;
};

class AppContext final {
 public:
  AppContext(AppServices services, AppPaths paths);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  AppServices services;
  AppPaths paths;
  settings::ProgramSettings settings;
  engine::CrcRequest crcRequest;
  ProgressRelay progress;
  actionlog::ActionLog actionLog;
  engine::ScanSession scanSession;
  // Which paths are on network file systems (no Trash for them).
  results::NetworkPaths network;

  // Reads the settings file (the main window's creation) and the category lists
  // (about a second later); both keep the log switch and the settings in step.
  void readSettings(std::int32_t nowDosTime);
  void loadCategories();
  // Writes the settings file at a confirmed exit; errors are swallowed.
  void saveSettings();

  void startWorker();
  // Cancels any request and waits for the worker to end.
  void stopWorker();

 private:
  std::unique_ptr<engine::TScanThread> m_worker;
};

}  // namespace tallowin::ui
