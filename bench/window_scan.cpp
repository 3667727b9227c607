// Times a scan run through the desktop program's windows (offscreen), the way the
// Scan button runs it: events handled at every yield, the progress window updating.
//   window_scan MODE FOLDER...     MODE is the compare-mode index 1..7
// Prints the wall-clock seconds of the scan and the summary line.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_services.h"
#include "ui/AddFile.h"
#include "ui/SearchResult.h"
#include "ui/main.h"

#include <QLabel>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fputs("usage: window_scan MODE FOLDER...\n", stderr);
    return 2;
  }
  using namespace tallowin;
  platform::LinuxFileSystem fs;
  platform::QtPrompts prompts;
  platform::QtShell shell;
  platform::QtProcess process;
  platform::QtLocaleFormat locale;
  ui::AppContext ctx({fs, prompts, shell, process, locale}, {"/dev/null", "/tmp/tallowin-bench-log"});
  ctx.readSettings(0);
  ctx.settings.DoNotSearchSys = false;
  ctx.settings.DoNotSearchHiddenFiles = false;
  ui::TMainForm mainForm(ctx);
  mainForm.show();
  auto& panel = *mainForm.addFileForm()->panel();
  std::vector<std::string> folders;
  for (int i = 2; i < argc; ++i) folders.push_back(argv[i]);
  panel.dropPaths(folders);
  panel.modeBox()->setCurrentIndex(std::atoi(argv[1]) - 1);
  QElapsedTimer timer;
  timer.start();
  panel.scanButton()->click();
  std::printf("%.3f s\n%s\n", timer.elapsed() / 1000.0, mainForm.resultForm()->summaryLabel()->text().toUtf8().constData());
  return 0;
}
