/*
 * Gathers process facts for the command-line tool on Linux: the executable's folder through
 * /proc/self/exe, the settings file location, the current DOS time, and absolute folder entries
 * built from the working folder.
 */
#include "cli/cli_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "common/dos_time.h"
#include "engine/scan_options_from_settings.h"
#include "settings/program_settings.h"

namespace tallowin::cli {

std::string executableDir() {
  std::vector<char> buf(4096);
  // One byte is held back so the buffer is never completely filled; when the read fails, "." is
  // returned instead.
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), std::size_t(n));
  const auto slash = path.rfind('/');
  // Without this case an executable that sits directly under "/" would give an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string defaultSettingsPath() {
  const std::string dir = executableDir();
  return settings::settingsFilePath(dir, access(dir.c_str(), W_OK) == 0, std::getenv("TALLOWIN_SETTINGS"),
                                    std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::int32_t nowDosTime() { return dosTimeFromUnix(std::time(nullptr)); }

std::string absoluteFolder(const std::string& path) {
  if (!path.empty() && path[0] == '/') return engine::folderEntry(path);
  std::vector<char> buf(4096);
  const std::string cwd = getcwd(buf.data(), buf.size()) ? buf.data() : ".";
  std::string rel = path;
  while (rel.rfind("./", 0) == 0) rel.erase(0, 2);
  if (rel.empty() || rel == ".") return engine::folderEntry(cwd);
  return engine::folderEntry(cwd == "/" ? "/" + rel : cwd + "/" + rel);
}

}  // namespace tallowin::cli
