/*
 * Drives one scan from the folder dialog to the result panel: OKBtnClick checks the folder list,
 * runScan turns the panel's choices into scan options, and the session's run sits between
 * beforeWalk and afterWalk. afterWalk undoes beforeWalk's button and progress changes and hands
 * the session's result to the result panel. A one-second timer, started just before the run and
 * stopped first in afterWalk, calls the session's tickSecond.
 */
#include "ui/scan_run.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "engine/scan_options_from_settings.h"
#include "ui/AddFile.h"
#include "ui/SearchResult.h"
#include "ui/Searching.h"
#include "ui/main.h"

namespace tallowin::ui {

ScanRun::ScanRun(AppContext& ctx, TMainForm& main, TAddFileForm& addFile, TSearchResultForm& result,
                 TSearchingForm& searching, std::function<bool()> excludeHidden)
    : m_ctx(ctx),
      m_main(main),
      m_addFile(addFile),
      m_result(result),
      m_searching(searching),
      m_excludeHidden(std::move(excludeHidden)) {
  m_timer1.setInterval(1000);
  connect(&m_timer1, &QTimer::timeout, this, [this] { m_ctx.scanSession.tickSecond(); });
}

void ScanRun::OKBtnClick() {
  if (m_addFile.panel()->folders().empty()) {
    m_ctx.services.prompts.message("Please select folders to scan.");
    return;
  }
  // runScan returns only after afterWalk, so the hint and the hiding below follow the finished
  // scan.
  m_addFile.close();
  runScan();
  m_result.showSearchHint();
  m_searching.hide();
}

void ScanRun::beforeWalk() {
  m_result.clearForScan();
  m_main.setStatusText(QString());
  m_addFile.panel()->setScanning(true);
  m_main.selectButton()->setEnabled(false);
  m_main.solveButton()->setEnabled(false);
  m_ctx.progress.setTarget(&m_searching);
  m_searching.show();
  m_searching.raise();
}

void ScanRun::afterWalk() {
  m_timer1.stop();
  m_ctx.progress.setTarget(nullptr);
  m_main.selectButton()->setEnabled(true);
  m_main.solveButton()->setEnabled(true);
  m_addFile.panel()->setScanning(false);
  m_result.showScanResult(std::move(m_ctx.scanSession.result()), m_ctx.scanSession.summary());
  // A scan whose totals count 12 duplicates shows "12 Objects".
  m_main.setStatusText(QString::number(m_ctx.scanSession.totals().duplicateCount) + QStringLiteral(" Objects"));
  m_main.showNormal();
  m_main.raise();
  m_main.activateWindow();
  m_result.selectAllInSpecifiedFolder(m_addFile.panel()->folders());
}

void ScanRun::runScan() {
  TSelectFolderForm& panel = *m_addFile.panel();
  if (panel.folders().empty()) {
    m_main.setStatusText(QStringLiteral("Please Select Folders!"));
    return;
  }
  if (m_ctx.scanSession.running()) return;  // a Scan let in by the event loop
  const bool excludeHidden = m_excludeHidden();
  // Stored in the settings before makeScanOptions reads them, so the settings handed over agree
  // with choices.excludeHidden.
  m_ctx.settings.DoNotSearchHiddenFiles = excludeHidden;
  engine::PanelChoices choices;
  choices.folders = panel.folders();
  // The mode box's index is one below the enum value, so index 0 gives CompareMode 1.
  choices.compareMode = static_cast<engine::CompareMode>(panel.modeBox()->currentIndex() + 1);
  choices.speed = static_cast<engine::ScanSpeed>(panel.speedBar()->value());
  choices.categoryIndex = panel.categoryIndex();
  choices.excludeHidden = excludeHidden;
  const engine::ScanOptions options = engine::makeScanOptions(m_ctx.settings, choices);
  beforeWalk();
  m_timer1.start();
  m_ctx.scanSession.runScan(options);
  afterWalk();
  emit finished();
}

}  // namespace tallowin::ui
