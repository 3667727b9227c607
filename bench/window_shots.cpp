// Saves a picture of every duplicate-finder window with real content, for looking at
// them: window_shots TREE OUTDIR. Scans TREE in CRC mode through the windows first.

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

#include "platform/fake/fake_prompts.h"
#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_services.h"
#include "ui/About.h"
#include "ui/AddFile.h"
#include "ui/BatchSolve.h"
#include "ui/Log.h"
#include "ui/RenameFiles.h"
#include "ui/SearchResult.h"
#include "ui/Searching.h"
#include "ui/SelectSpecifiedFolder.h"
#include "ui/Setting.h"
#include "ui/Solve.h"
#include "ui/icons.h"
#include "ui/main.h"

namespace {

// Shows the widget and lets pending events run so it is laid out and painted, then writes
// DIR/name.png; a second save under the same name overwrites the first.
void save(QWidget* w, const QString& dir, const char* name) {
  w->show();
  QApplication::processEvents();
  w->grab().save(dir + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tallowin");
  tallowin::ui::useIconTheme();
  // Checked after QApplication is built; with too few arguments the program exits with 2 and
  // prints nothing.
  if (argc < 3) return 2;
  const QString out = argv[2];
  using namespace tallowin;
  platform::LinuxFileSystem fs;
  // Prompts are answered from a scripted list, filled later for the delete, so no dialog waits for
  // a user.
  platform::ScriptedPrompts prompts;
  platform::QtShell shell;
  platform::QtProcess process;
  platform::QtLocaleFormat locale;
  ui::AppContext ctx({fs, prompts, shell, process, locale}, {"/tmp/window-shots.ini", "/tmp/window-shots-log"});
  ctx.readSettings(0);
  ctx.loadCategories();
  ctx.settings.DoNotSearchHiddenFiles = false;
  ui::TMainForm mainForm(ctx);
  mainForm.resize(1100, 640);
  auto& panel = *mainForm.addFileForm()->panel();
  panel.dropPaths({argv[1]});
  // Index 3 is the compare mode the header calls CRC; window_scan's MODE argument is this index
  // plus one.
  panel.modeBox()->setCurrentIndex(3);
  save(mainForm.addFileForm(), out, "addfile");
  // The progress window as the scan leaves it.
  QTimer::singleShot(0, [&] { save(mainForm.searchingForm(), out, "searching"); });
  panel.scanButton()->click();
  // Fixed texts replace what the scan left, so this picture of the progress window, saved under
  // the same name, is the same on every run.
  mainForm.searchingForm()->setStatus(" Scanning: /home/ann/Pictures/2019/holiday/IMG_2041.JPG");
  mainForm.searchingForm()->setCounts("1204 Files Scanned   96 Files Duplicate     0:00:03");
  mainForm.searchingForm()->setModeText("Compare Mode : CRC    Scan Speed : Fast");
  mainForm.searchingForm()->setPercent(40);
  save(mainForm.searchingForm(), out, "searching");
  mainForm.searchingForm()->hide();
  // The main window is pictured after the select menu's first action has run.
  mainForm.solveForm()->selectMenu()->actions().at(0)->trigger();
  save(&mainForm, out, "main");
  save(mainForm.settingForm(), out, "setting");
  // One Yes answer, taken by the prompt the delete below raises.
  prompts.answers = {platform::Answer::kYes};
  mainForm.resultForm()->selectRow(1);
  mainForm.resultForm()->Delete1Click();
  // Every entry handed to the log's writer thread is on disk before Timer1Timer refreshes the log
  // window.
  ctx.actionLog.waitForWriter();
  mainForm.logForm()->show();
  mainForm.logForm()->Timer1Timer();
  save(mainForm.logForm(), out, "log");
  save(mainForm.aboutForm(), out, "about");
  // Child windows without an accessor are found by type among the main form's children; the result
  // is used without a null check.
  auto* batch = mainForm.findChild<ui::TBatchSolveForm*>();
  batch->showCurrentState(3);
  save(batch, out, "batchsolve");
  save(mainForm.findChild<ui::TRenameFilesForm*>(), out, "renamefiles");
  auto* folders = mainForm.findChild<ui::TSelectSpecifiedFolderForm*>();
  folders->tree()->expandAll();
  save(folders, out, "selectspecifiedfolder");
  // Each menu is popped up at (0, 0) so that it is shown and laid out before it is grabbed.
  mainForm.resultForm()->rowMenu()->popup(QPoint(0, 0));
  save(mainForm.resultForm()->rowMenu(), out, "rowmenu");
  mainForm.solveForm()->resolveMenu()->popup(QPoint(0, 0));
  save(mainForm.solveForm()->resolveMenu(), out, "resolvemenu");
  mainForm.solveForm()->selectMenu()->popup(QPoint(0, 0));
  save(mainForm.solveForm()->selectMenu(), out, "selectmenu");
  std::printf("saved to %s\n", argv[2]);
  return 0;
}
