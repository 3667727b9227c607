// The desktop program's entry point: the start sequence.

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "actionlog/log_path.h"
#include "common/dos_time.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/ntfs_volume.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_services.h"
#include "settings/program_settings.h"
#include "ui/icons.h"
#include "ui/main.h"

namespace {

// The folder of the running executable, in the platform's path form; the settings and log
// locations are derived from it.
std::string executableDir() {
  return tallowin::platform::pathFromQt(QCoreApplication::applicationDirPath());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallowin"));
  tallowin::ui::useIconTheme();

  tallowin::platform::LinuxFileSystem fs;
  tallowin::platform::QtPrompts prompts;
  tallowin::platform::QtShell shell;
  tallowin::platform::QtProcess process;
  tallowin::platform::QtLocaleFormat locale;
  const std::string exeDir = executableDir();
  tallowin::ui::AppPaths paths;
  // The settings path depends on whether the executable's folder is writable and on
  // TALLOWIN_SETTINGS, XDG_CONFIG_HOME and HOME; getenv gives null for an unset variable.
  paths.settingsFile = tallowin::settings::settingsFilePath(exeDir, access(exeDir.c_str(), W_OK) == 0,
                                                            std::getenv("TALLOWIN_SETTINGS"),
                                                            std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  paths.logFolder = tallowin::actionlog::getLogPath(tallowin::actionlog::logPathFactsFromEnvironment(exeDir));
  tallowin::platform::NtfsVolumes volumes;
  // The platform objects are declared before the context and the window, so they are destroyed
  // after everything that refers to them.
  tallowin::ui::AppContext ctx({fs, prompts, shell, process, locale}, paths);
  ctx.network = tallowin::results::NetworkPaths(volumes.mountTable());
  // Settings are read before the main window is built, since its constructor creates every window
  // from the context.
  ctx.readSettings(tallowin::dosTimeFromUnix(std::time(nullptr)));

  tallowin::ui::TMainForm mainForm(ctx);
  mainForm.show();
  // The category lists and the log switch arrive a moment after start.
  QTimer::singleShot(1000, &mainForm, [&ctx] { ctx.loadCategories(); });
  return QApplication::exec();
}
