/*
 * Builds the state shared by every window and manages the checksum worker's lifetime and the
 * settings round trip. Reading the settings or loading the categories pushes the log-file switch
 * from the settings into the action log. Saving pulls the switch back from the action log before
 * writing the file.
 */
#include "ui/app_context.h"

namespace tallowin::ui {

// The initializers rely on declaration order: paths, crcRequest and progress are declared before
// actionLog and scanSession, so both receive members that are already built.
AppContext::AppContext(AppServices s, AppPaths p)
    : services(s),
      paths(std::move(p)),
      actionLog(s.fs, s.locale, paths.logFolder),
      scanSession({s.fs, s.process, progress, s.locale, crcRequest}) {}

// The worker is stopped while crcRequest, which it was built with, still exists.
AppContext::~AppContext() { stopWorker(); }

void AppContext::readSettings(std::int32_t nowDosTime) {
  settings = settings::readIni(services.fs, paths.settingsFile, nowDosTime);
  actionLog.setLogFileResolve(settings.logFileResolve);
}

void AppContext::loadCategories() {
  settings::loadCategories(services.fs, paths.settingsFile, settings);
  actionLog.setLogFileResolve(settings.logFileResolve);
}

void AppContext::saveSettings() {
  settings.logFileResolve = actionLog.logFileResolve();
  (void)settings::writeIni(services.fs, paths.settingsFile, settings);
}

void AppContext::startWorker() {
  if (m_worker) return;
  m_worker = std::make_unique<engine::TScanThread>(services.fs, crcRequest);
  m_worker->start();
}

void AppContext::stopWorker() {
  if (!m_worker) return;
  engine::cancelCrcRequest(crcRequest);
  m_worker->terminate();
  m_worker.reset();
}

}  // namespace tallowin::ui
