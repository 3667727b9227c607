// Where the settings file lives. Beside the executable keeps a copied program folder
// portable; an installed program (folder not writable) keeps its file per user.

#include "settings/program_settings.h"

namespace tallowin::settings {

namespace {

constexpr const char* kFileName = "programSet.ini";

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string joinPath(std::string folder, const std::string& name) {
  if (folder.empty()) return name;  // the current folder
  if (folder.back() != '/') folder += '/';
  return folder + name;
}

}  // namespace

std::string settingsFilePath(const std::string& executableDir, bool executableDirWritable,
                             const char* envSettings, const char* xdgConfigHome,
                             const char* home) {
  if (isSet(envSettings)) return envSettings;
  if (executableDirWritable && !executableDir.empty()) return joinPath(executableDir, kFileName);
  // A relative XDG_CONFIG_HOME is invalid and is ignored.
  if (isSet(xdgConfigHome) && xdgConfigHome[0] == '/') {
    return joinPath(joinPath(xdgConfigHome, "Tallowin"), kFileName);
  }
  if (isSet(home)) return joinPath(joinPath(home, ".config/Tallowin"), kFileName);
  return joinPath(executableDir, kFileName);
}

}  // namespace tallowin::settings
