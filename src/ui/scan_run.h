#pragma once
// The Scan command across the windows it touches: the panel's buttons, the progress
// window, the result panel's labels and the main window's status, around one run of
// the scan session.

#include <QObject>
#include <QTimer>

#include "ui/app_context.h"

namespace tallowin::ui {

class TMainForm;
class TAddFileForm;
class TSearchResultForm;
class TSearchingForm;

class ScanRun final : public QObject {
  Q_OBJECT
 public:
  // `excludeHidden` reads the settings dialog's "Exclude hidden files" box as it is now.
  ScanRun(AppContext& ctx, TMainForm& main, TAddFileForm& addFile, TSearchResultForm& result,
          TSearchingForm& searching, std::function<bool()> excludeHidden);

  // The Scan button: refuses an empty folder list, closes the host dialog and scans.
  void OKBtnClick();
  // The scan itself, after the checks of OKBtnClick.
  void runScan();

 signals:
  // After a scan finished, with its totals (the charts take them).
  void finished();

 private:
  void beforeWalk();
  void afterWalk();

  AppContext& m_ctx;
  TMainForm& m_main;
  TAddFileForm& m_addFile;
  TSearchResultForm& m_result;
  TSearchingForm& m_searching;
  std::function<bool()> m_excludeHidden;
  QTimer m_timer1;  // the elapsed-time timer
};

}  // namespace tallowin::ui
